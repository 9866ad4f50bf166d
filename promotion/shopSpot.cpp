/*
 * Puts the shop spot's current picture on a retained-UI button and opens the promoted link on a
 * click. awake() hides the button, and showPicture() marks a new picture as waiting. The next
 * onGUI() pass moves it onto the button once, then keeps the reload and the spinner going. click()
 * starts the redirect request, whose reply is handled in answered().
 */
#include "promotion/shopSpot.hpp"

#include "engine/core/App.hpp"
#include "engine/core/Object.hpp"
#include "engine/platform/Analytics.hpp"
#include "engine/platform/UrlOpener.hpp"
#include "engine/render/Texture.hpp"
#include "engine/ui/Image.hpp"
#include "launch/GlobalVariables.hpp"
#include "launch/TextEdit.hpp"

// Entries are matched by position, so their order must follow SpotKind. The last three point to
// members of GlobalVariables, which lets the shared base work on this spot's own list, number and
// pictures.
const SpotKind shopSpot::kKind{"Shopspot: ",
                               "/android/ad/shopspot/shopspot_list.pl",
                               "/android/ad/shopspot/",
                               "/android/ad/shopspot/redirect.pl",
                               "shopspot",
                               "_QuorzelBasic/sh/",
                               &GlobalVariables::shopSpotlistArrayAndroid,
                               &GlobalVariables::shopSpotNumberAndroid,
                               &GlobalVariables::shopSpotsImgAndroid};

void shopSpot::awake() {
  color.a = 0;
  if (engine::Image* button = shopSpotButton.get()) {
    button->color = color;
    button->obj().setActive(false);
  }
  tempImage = std::make_shared<engine::Texture>(128, 128);
  wakeFromSettings();
}

// The exclusions come first: "Shop Spot Android" is active, but a name that holds both "Android"
// and "Windows" is not, nor is one that names no platform.
bool shopSpot::platformActive() const {
  const std::string& name = obj().name();
  if (contains(name, "IOS") || contains(name, "Windows")) return false;
  return contains(name, "Android");
}

void shopSpot::addListFields(engine::HttpForm& form) const {
  form.add("pl", "y");
  form.add("version", "2");
}

void shopSpot::addRedirectFields(engine::HttpForm& form, const std::string& query) const {
  form.add("pl", "y");
  form.add("redirect_id", query);
}

void shopSpot::afterFirstWait() { engine::app().service<engine::Analytics>().logEvent("shopspot", "shopspot", "show"); }

// Clearing setShopSpot makes onGUI() touch the button again; otherwise a reload would leave the
// old picture on it.
void shopSpot::showPicture() {
  shopSpotShow = true;
  setShopSpot = false;
}

void shopSpot::answered(const std::string& reply) {
  engine::app().service<engine::Analytics>().logEvent("shopspot", "shopspot_click", reply);
  engine::openURL(reply);
}

void shopSpot::buttonShown(bool on) {
  if (engine::Image* button = shopSpotButton.get()) button->obj().setActive(on);
}

void shopSpot::click() {
  loading = true;
  deltaTimeStamp = 0;
  startRoutine(getRedirect(myRedirectURL, myPictureName));
}

void shopSpot::onGUI() {
  // Acts only when the edition changes. On the change to premium the running load is stopped too,
  // so it cannot show the spot again afterwards.
  if (GlobalVariables* g = premiumCheck.get(); g && g->premiumApp != premiumApp) {
    premiumApp = g->premiumApp;
    if (premiumApp) {
      shopSpotActive = false;
      shopSpotShow = false;
      stopRoutine(load_);
      buttonShown(false);
    }
  }
  if (shopSpotShow && !premiumApp) {
    if (!setShopSpot) {
      buttonShown(true);
      if (engine::Image* button = shopSpotButton.get()) {
        // The button holds a bare pointer, so onButton_ shares ownership of the texture. If
        // tempImage is pointed at a new one, the picture on display stays alive.
        onButton_ = tempImage;
        button->texture = onButton_.get();
        color.a = 1;
        button->color = color;
      }
      setShopSpot = true;
    }
    reloadWhenDue();
  }
  spinnerPass();
}
