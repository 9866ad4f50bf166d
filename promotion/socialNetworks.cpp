/*
 * Runs the social-network menu, which opens when other code sets socialActive. update() notices
 * the opening, raises the input blocker and arms the time stop; onGUI() then draws the picture
 * with invisible buttons over it and stops time. Every way out goes through resumeAgain(): at once
 * for the buttons that lead to a page, after a short delay for cancel and Escape.
 */
#include "promotion/socialNetworks.hpp"

#include "engine/core/App.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"
#include "engine/platform/Analytics.hpp"
#include "engine/platform/HttpForm.hpp"
#include "engine/platform/UrlOpener.hpp"
#include "engine/ui/Gui.hpp"
#include "launch/GlobalVariables.hpp"
#include "launch/QZWebRequest.hpp"
#include "launch/QueryForm.hpp"
#include "launch/ServerConfig.hpp"
#include "launch/TextEdit.hpp"
#include "promotion/MoreAppsPage.hpp"
#include "promotion/OverlayLayout.hpp"

using engine::Gui;

namespace {

// The menu's step table on the screen's diagonal; nothing below 250 mm.
constexpr bannerlayout::Step kMenuSteps[] = {{800, 2.5f}, {600, 2.2f}, {500, 2.0f},
                                             {400, 1.9f}, {300, 1.8f}, {250, 1.7f}};

void logNetwork(std::string_view name) {
  engine::app().service<engine::Analytics>().logEvent("socialnetwork", "socialnetwork", name);
}

}  // namespace

// An empty setting gives the fallback. The result is an own string, so it does not depend on the
// lifetime of the views passed in.
std::string socialNetworks::page(std::string_view setting, std::string_view fallback) {
  const std::string value = engine::App::current().setting(std::string(setting));
  return value.empty() ? std::string(fallback) : value;
}

void socialNetworks::awake() {
  sWidth = float(engine::Screen::width());
  sHeigth = float(engine::Screen::height());
  placingx = sWidth * 0.5f;
  placingy = sHeigth * 0.5f;
  imageSize = sWidth > sHeigth ? imageSizeLandscape : imageSizePortrait;
}

void socialNetworks::start() { createImage(); }

// The layout works on this object's own fields, which pictureRect() and buttonRect() read
// afterwards; they are only meaningful after a call.
void socialNetworks::createImage() { laidOut_ = overlaylayout::layOut(*this, imageBackground.get(), kMenuSteps); }

engine::Rect socialNetworks::pictureRect() const {
  return {adX, adY, imageSizeX * myProportion, imageSizeY * myProportion};
}

engine::Rect socialNetworks::buttonRect(const engine::Rect& units) const {
  return bannerlayout::inPicture({adX, adY}, myProportion * imageSize, units);
}

void socialNetworks::RayBanObject() { RayBan::RayBanObject(kBlockerName, obj().position(), raybanDistance); }

void socialNetworks::update() {
  if (socialActive) {
    // fistTime makes the opening steps run once per opening. Whoever opens the menu sets only
    // socialActive, so the blocker and the time stop depend on this step.
    if (!fistTime) {
      if (rayban) RayBanObject();
      if (timeFreeze) setTimeFreeze = true;
      fistTime = true;
    }
    // Further releases are ignored while a delayed close is already running.
    if (engine::Input::keyReleased(engine::Key::Escape) && !closing_.running()) resumeAgain(true);
  }
  if (amActive) faceCamera();
}

void socialNetworks::onGUI() {
  if (!socialActive) return;
  createImage();
  Gui::setDepth(setToFront);
  if (laidOut_) Gui::drawTexture(pictureRect(), imageBackground.get());
  Gui::setColor({1, 1, 1, 0});
  // Without a picture there are no buttons and time is not stopped here; Escape in update() still
  // closes the menu.
  if (!laidOut_) return;
  if (Gui::button(buttonRect(kFacebookButton), "facebook")) {
    // Closing comes first, so the game's state is given back before the app is left for the page.
    resumeAgain(false);
    logNetwork("facebook");
    engine::openURL(page(kFacebookPageSetting, kDefaultFacebookPage));
  }
  if (Gui::button(buttonRect(kTwitterButton), "twitter")) {
    resumeAgain(false);
    logNetwork("twitter");
    engine::openURL(page(kTwitterPageSetting, kDefaultTwitterPage));
  }
  if (Gui::button(buttonRect(kYoutubeButton), "youtube")) {
    resumeAgain(false);
    engine::openURL(page(kYoutubePageSetting, kDefaultYoutubePage));
  }
  if (Gui::button(buttonRect(kMoreButton), "more")) {
    resumeAgain(false);
    logNetwork("more");
    startRoutine(getRedirect(ServerConfig::url(kMoreAppsPath)));
  }
  if (Gui::button(buttonRect(kCancelButton), "cancel")) {
    resumeAgain(true);
    return;
  }
  // A menu closed by a button in this pass, or one waiting out its closing delay, must not stop
  // time again. The scale is saved only while above 0: at 1, the first pass saves 1 and sets 0,
  // and later passes leave the saved 1 alone.
  if (engine::Time::timeScale() > 0 && socialActive && !closing_.running()) {
    savedTimeScale = engine::Time::timeScale();
    if (setTimeFreeze) engine::Time::setTimeScale(0);
  }
}

void socialNetworks::resumeAgain(bool delayed) {
  overlaylayout::giveBack(*this);
  // During the delay socialActive stays set, so the back key that closed this menu does not also
  // open the quit dialog, which checks that flag.
  if (delayed) {
    if (!closing_.running()) closing_ = startRoutine(doSocialActive());
    return;
  }
  // A delayed close still pending would otherwise fire later and shut a menu that had been opened
  // again in the meantime.
  stopRoutine(closing_);
  socialActive = false;
  fistTime = false;
}

engine::Routine socialNetworks::doSocialActive() {
  // Real time: a menu opened over a frozen game must close all the same.
  co_await engine::waitRealSeconds(kCloseDelay);
  // Both flags go together: with fistTime left set, the next opening would get neither blocker nor
  // time stop.
  socialActive = false;
  fistTime = false;
}

engine::Routine socialNetworks::getRedirect(std::string url) { co_await openMoreAppsPage(std::move(url)); }
