/*
 * Draws the app spot as a button that grows in, can pulse and opens a link when tapped. The shared
 * load routine calls showPicture(), which sets the flags onGUI() works from. Each pass of a shown
 * spot computes the resting rectangle anew, then lets growth or pulse alter it. A tap starts
 * getRedirect(), whose reply comes back through answered().
 */
#include "promotion/appSpot.hpp"

#include "engine/core/App.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Time.hpp"
#include "engine/platform/Analytics.hpp"
#include "engine/platform/Device.hpp"
#include "engine/platform/UrlOpener.hpp"
#include "engine/render/Screen.hpp"
#include "engine/render/Texture.hpp"
#include "engine/ui/Gui.hpp"
#include "launch/GlobalVariables.hpp"
#include "launch/TextEdit.hpp"
#include "promotion/IconLayout.hpp"

using engine::Gui;

const SpotKind appSpot::kKind{"Appspot: ",
                              "/android/ad/appspot/appspot_list.pl",
                              "/android/ad/appspot/",
                              "/android/ad/appspot/redirect.pl",
                              "appspot",
                              "_QuorzelBasic/as/",
                              &GlobalVariables::appSpotlistArrayAndroid,
                              &GlobalVariables::appSpotNumberAndroid,
                              &GlobalVariables::appSpotsImgAndroid};

void appSpot::awake() {
  tempImage = std::make_shared<engine::Texture>(128, 128);
  wakeFromSettings();
}

bool appSpot::platformActive() const {
  const std::string& name = obj().name();
  // The exclusions are tested first, so a name that also contains "Android" still stays inactive.
  if (contains(name, "IOS Premium") || contains(name, "IOS Free") || contains(name, "Windows Phone")) return false;
  return contains(name, "Android");
}

bool appSpot::premiumSpot() const {
  const std::string& name = obj().name();
  return contains(name, "IOS Premium") || contains(name, "WP Premium") || contains(name, "Android Premium");
}

void appSpot::addListFields(engine::HttpForm& form) const {
  if (premiumSpot()) form.add("spottype", "p");
  form.add("pl", "y");
  form.add("version", "2");
}

void appSpot::addRedirectFields(engine::HttpForm& form, const std::string& query) const {
  if (premiumSpot()) form.add("spottype", "p");
  form.add("pl", "y");
  form.add("redirect_id", query);
}

void appSpot::showPicture() {
  std::string name = myPictureName;
  if (name.ends_with(".png")) name.resize(name.size() - 4);
  engine::app().service<engine::Analytics>().logEvent("appspot", "appspot_click", name);
  placeImage();
  appSpotShow = true;
  // Each new picture grows in again; the previous growth left IconGrowLoad at 0.
  IconGrowLoadON = true;
}

void appSpot::answered(const std::string& reply) {
  engine::app().service<engine::Analytics>().logEvent("appspot", "appspot_click",
                                                      replaceAll(reply, "market://details/?", ""));
  engine::openURL(replaceAll(reply, "/?", "?"));
}

void appSpot::placeImage() {
  const float W = float(engine::Screen::width()), H = float(engine::Screen::height());
  const bool unscaled = SimulatePhoneInEditor &&
                        engine::app().service<engine::Device>().platform() == engine::PlatformKind::WindowsEditor;
  const float d = iconlayout::side(iconSize, W, H, engine::Screen::dpi(), inch, unscaled);
  const engine::Texture* picture = tempImage.get();
  if (!picture || picture->empty()) {
    debug("No Icon there - something wrong on the server?");
    return;
  }
  // The largest scale at which the whole picture fits the screen: 128 by 128 on 1080 by 1920 gives
  // min(15, 8.4375) = 8.4375.
  myProportion = std::min(H / float(picture->height()), W / float(picture->width()));
  const iconlayout::Anchors anchors{LeftTop,  MiddleTop,  RightTop,     LeftMiddle, Middle,
                                    RightMiddle, LeftBottom, MiddleBottom, RightBottom};
  iconlayout::corner(anchors, {marginOverall, marginLeft, marginRight, marginTop, marginBottom}, W, H, myProportion, d,
                     true, adX, adY);
  const float s = d * myProportion;
  rectIcon = {adX, adY, s, s};
  // A pulsing icon is laid out four times too large and drawn through a matrix that scales by a
  // quarter. A side of 100 becomes 400 and shows as 100, while a pulse step of 1 shows as a
  // quarter of a pixel.
  if (IconPulseON) rectIcon = {adX * 4, adY * 4, s * 4, s * 4};
  rectIconSize = rectIcon.width;
  rectIconX = rectIcon.x;
  rectIconY = rectIcon.y;
}

void appSpot::onGUI() {
  // Read in each pass, so a switch to premium during the run hides the spot at once.
  if (GlobalVariables* g = premiumCheck.get()) premiumApp = g->premiumApp;
  if (appSpotShow && !premiumApp) {
    Gui::setDepth(setToFront);
    placeImage();
    const glm::mat3 saved = Gui::matrix();
    const float X = rectIconX, Y = rectIconY, S = rectIconSize;
    float& g = iconGrow;
    const glm::mat3 quarter = glm::mat3(glm::vec3(0.25f, 0, 0), glm::vec3(0, 0.25f, 0), glm::vec3(0, 0, 1));
    if (IconPulseON && !IconGrowLoadON) {
      // Half the change goes to the position, which keeps the centre in place: S = 400 and g = 20
      // give a side of 380, moved by 10. A negative g enlarges the icon.
      rectIcon = {X + g * 0.5f, Y + g * 0.5f, S - g, S - g};
      const double now = engine::Time::realtimeSinceStartup();
      // The clock paces the pulse: one step at most per PulseChangeTime, however often the pass
      // runs.
      if (now > myPulseTime) {
        const float C = IconPulseSize * myProportion;
        // The direction turns at the bounds before the step is added, so g passes C by less than
        // one step.
        if (g >= C) minusState = true;
        if (g <= -C) minusState = false;
        g += minusState ? -float(growPerFrame) : float(growPerFrame);
        myPulseTime = now + PulseChangeTime;
      }
      Gui::setMatrix(quarter);
    }
    if (IconGrowLoadON) {
      const float w = IconGrowLoad;
      // The side grows from the middle by 350 units a second, so S = 700 takes two seconds. A
      // pulsing icon has a fourfold S and takes four times as long.
      if (w < S) {
        rectIcon = {X + S * 0.5f - w * 0.5f, Y + S * 0.5f - w * 0.5f, w, w};
        IconGrowLoad += engine::Time::deltaTime() * 350;
      } else {
        // The pass that ends the growth already uses the pulse's rectangle, so the change to
        // pulsing makes no jump.
        rectIcon = {X + g * 0.5f, Y + g * 0.5f, S - g, S - g};
        IconGrowLoad = 0;
        IconGrowLoadON = false;
      }
      // The pulse block is skipped during growth, so the quarter scale has to be set here.
      if (IconPulseON) Gui::setMatrix(quarter);
    }
    const engine::Texture* picture = tempImage.get();
    myGuiStyle.normal.background = picture;
    // A picture without size draws nothing and takes no tap.
    if (picture && !picture->empty() && rectIcon.width > 0 && Gui::button(rectIcon, "", myGuiStyle)) {
      // spinnerPass() below sees the flag in this same pass, and the reload is held back; the
      // zeroed time gives the spinner its full five seconds.
      loading = true;
      deltaTimeStamp = 0;
      startRoutine(getRedirect(myRedirectURL, myPictureName));
    }
    // Has to come before spinnerPass(), which works in full screen coordinates and would otherwise
    // draw at a quarter of the size.
    if (IconPulseON) Gui::setMatrix(saved);
    reloadWhenDue();
  }
  spinnerPass();
}
