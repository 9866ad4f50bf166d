/*
 * Passes a scene's banner placement to the providers below the manager object and then has the
 * manager check its banner again. Scene changes and SetPlacement both end in applyPlacement, which
 * looks the manager up afresh on each call and does nothing while that object does not exist.
 */
#include "ads/QuorzelBannerController.hpp"

#include "ads/QuorzelAdMobAndroidIOSAdapter.hpp"
#include "ads/QuorzelAdsManager.hpp"
#include "ads/QuorzelAdxAdapter.hpp"
#include "ads/QuorzelBanner.hpp"
#include "ads/QuorzelHouseAd.hpp"
#include "ads/QuorzelWindowsPhoneAdapter.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Scene.hpp"
#include "launch/GlobalVariables.hpp"

namespace {

template <class T>
void setPosition(engine::Object& root, const std::string& side) {
  for (T* provider : root.getComponentsInChildren<T>(true)) provider->SetPosition(side);
}

}  // namespace

void QuorzelBannerController::awake() {
  // The subscription is keyed by this object and its callback captures it, so onDestroy has to
  // remove it before the object goes.
  engine::app().scenes().activeSceneChanged.add(
      this, [this](const engine::SceneInfo&, const engine::SceneInfo&) { applyPlacement(); });
  GlobalVariables* g = GlobalVariables::find();
  // Only the stored placement changes here; it takes effect at the next scene change or
  // SetPlacement call, and SetPlacement can still replace it.
  if (g && g->familyApp && DeactivateOnFamilyApp) adPlacement = myPlacement::NoBanner;
}

void QuorzelBannerController::onDestroy() { engine::app().scenes().activeSceneChanged.remove(this); }

void QuorzelBannerController::SetPlacement(const std::string& adplace) {
  if (adplace == "top") adPlacement = myPlacement::Top;
  else if (adplace == "bottom") adPlacement = myPlacement::Bottom;
  else if (adplace == "nobanner") adPlacement = myPlacement::NoBanner;
  // Unknown text also gets here and applies the current placement again.
  applyPlacement();
}

void QuorzelBannerController::applyPlacement() {
  engine::Object* root = engine::find(QuorzelAdsManager::kObjectName);
  if (!root) return;
  auto* manager = root->getComponent<QuorzelAdsManager>();
  if (adPlacement != myPlacement::NoBanner) {
    const std::string side = adPlacement == myPlacement::Top ? "top" : "bottom";
    setPosition<QuorzelWindowsPhoneAdapter>(*root, side);
    setPosition<QuorzelAdxAdapter>(*root, side);
    setPosition<QuorzelAdMobAndroidIOSAdapter>(*root, side);
    setPosition<QuorzelHouseAd>(*root, side);
    setPosition<QuorzelBanner>(*root, side);
    // The providers have their side by now even if the object carries no manager component.
    if (!manager) return;
    // The suppress flag is cleared before checkBanner, so that the check already runs with banners
    // allowed.
    manager->dontShowBannerNow = false;
    manager->showHouseAdBanner = false;
    manager->checkBanner();
    return;
  }
  // Set before the check below, so that checkBanner runs with banners suppressed.
  if (manager) manager->dontShowBannerNow = true;
  setPosition<QuorzelWindowsPhoneAdapter>(*root, "nobanner");
  setPosition<QuorzelAdxAdapter>(*root, "nobanner");
  setPosition<QuorzelAdMobAndroidIOSAdapter>(*root, "nobanner");
  setPosition<QuorzelHouseAd>(*root, "nobanner");
  if (!manager) return;
  manager->showHouseAdBanner = false;
  manager->checkBanner();
  manager->levelNoAds = false;
}
