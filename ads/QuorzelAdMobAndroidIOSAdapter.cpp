/*
 * Gives the shared network banner its AdMob details: default units, the unit for a new view and
 * the ad request. start() fills the blanks first; unitForView() then chooses among the units and
 * stores the choice in adMobPublisherId, the same field storeUnit() reads as its fallback.
 */
#include "ads/QuorzelAdMobAndroidIOSAdapter.hpp"

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/platform/DateTime.hpp"
#include "engine/platform/Device.hpp"
#include "launch/GlobalVariables.hpp"

namespace {

// A unit that is already set is kept; the warning about a filled one is logged in the editor only.
void fill(std::string& unit, const std::string& fallback, const char* store) {
  if (!unit.empty()) return;
  unit = fallback;
  if (engine::app().service<engine::Device>().platform() == engine::PlatformKind::WindowsEditor)
    engine::logLine(engine::LogLevel::Warning,
                  std::string("NO PUBLISHER ID FOR ADMOB BANNER ") + store + " FOUND!!!! - Setting id to standard id.");
}

}  // namespace

void QuorzelAdMobAndroidIOSAdapter::start() {
  engine::App& app = engine::app();
  const std::string android = app.setting("ads.admob.bannerUnit", "ca-app-pub-quorzel/banner-android");
  fill(adMobPublisherId, android, "ANDROID");
  fill(adMobPublisherIdAmazon, android, "AMAZON ANDROID");
  fill(adMobPublisherIdSamsung, android, "SAMSUNG ANDROID");
  fill(adMobPublisherIdHuawei, android, "HUAWEI ANDROID");
  fill(adMobPublisherIdIOS, app.setting("ads.admob.bannerUnitIOS", "ca-app-pub-quorzel/banner-ios"), "IOS");
}

std::string QuorzelAdMobAndroidIOSAdapter::storeUnit(const std::string& packageId) const {
  std::string unit = adMobPublisherId;
  // The match is a case-sensitive substring search, and an empty store unit never replaces the
  // general one. An id with both "amazon" and "huawei" ends with the Huawei unit if that is set.
  if (!adMobPublisherIdAmazon.empty() && packageId.find("amazon") != std::string::npos) unit = adMobPublisherIdAmazon;
  if (!adMobPublisherIdSamsung.empty() && packageId.find("samsung") != std::string::npos) unit = adMobPublisherIdSamsung;
  if (!adMobPublisherIdHuawei.empty() && packageId.find("huawei") != std::string::npos) unit = adMobPublisherIdHuawei;
  return unit;
}

std::string QuorzelAdMobAndroidIOSAdapter::unitForView() {
  // The choice is written back, so it becomes the fallback of the next call; without
  // GlobalVariables the current unit stays.
  if (const GlobalVariables* g = GlobalVariables::find()) adMobPublisherId = storeUnit(g->global_app_build_id);
  if (engine::app().service<engine::Device>().platform() == engine::PlatformKind::IPhone) return adMobPublisherIdIOS;
  return adMobPublisherId;
}

adsdk::AdRequest QuorzelAdMobAndroidIOSAdapter::makeRequest() {
  adsdk::AdRequestBuilder request;
  if (testAdMob)
    request.addTestDevice(engine::app().setting("ads.admob.testDevice", "quorzel-test-device"));
  else
    setAgePermissions(request, GlobalVariables::find(), engine::DateTime::now().year());
  return request.build();
}
