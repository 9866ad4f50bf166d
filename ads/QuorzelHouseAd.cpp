/*
 * Picks a random picture with its app identifier from two parallel lists, draws it as a button and
 * opens the app's store page on a tap. CreateHouseAdBanner makes the pick and decides through
 * showHouseAdBanner whether anything is up; onGUI draws only while that flag is set. A change of
 * screen size leads to a new pick.
 */
#include "ads/QuorzelHouseAd.hpp"

#include <algorithm>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/platform/Device.hpp"
#include "engine/platform/UrlOpener.hpp"
#include "engine/render/Screen.hpp"
#include "engine/render/Texture.hpp"
#include "engine/ui/Gui.hpp"
#include "launch/DebugStreamer.hpp"

using engine::Gui;

void QuorzelHouseAd::debugLine(const std::string& line) const {
  if (!debug) return;
  const std::string text = "Quorzel House Ad - " + line;
  if (printDebugLog) engine::logLine(engine::LogLevel::Info, text);
  if (printDebugStreamer) DebugStreamer::messages.push_back(text);
}

void QuorzelHouseAd::awake() {
  // The pick reads only these working lists, so they must be filled before any banner is created.
  houseAdBanner = bannerAndroid;
  houseAdBannerLink = bannerAndroidLink;
}

void QuorzelHouseAd::start() {
  if (testBannerOnStart) {
    debugLine("Force Create Banner on Start.");
    CreateHouseAdBanner();
  }
  if (!houseAdBanner.empty() && houseAdBanner[0]) {
    imageWidth = float(houseAdBanner[0]->width());
    imageHeight = float(houseAdBanner[0]->height());
  }
}

void QuorzelHouseAd::createBanner() {
  debugLine("Create House Ad Banner");
  CreateHouseAdBanner();
}

void QuorzelHouseAd::CreateHouseAdBanner() {
  // A pick needs a picture and the identifier of its app; without them nothing goes up.
  if (houseAdBanner.empty()) {
    showHouseAdBanner = false;
    return;
  }
  // Both bounds are inclusive, hence size() - 1; the empty list was turned away above because that
  // subtraction would wrap around.
  const size_t index = std::uniform_int_distribution<size_t>(0, houseAdBanner.size() - 1)(random_);
  // Picture and identifier belong together by index. With three pictures and two identifiers, a
  // pick of index 2 takes the banner down and no second pick is tried.
  if (!houseAdBanner[index] || index >= houseAdBannerLink.size() || houseAdBannerLink[index].empty()) {
    showHouseAdBanner = false;
    return;
  }
  singleHouseAdBanner = houseAdBanner[index];
  singleHouseAdBannerLink = houseAdBannerLink[index];
  // The banner can be created before start has measured the pictures, so the size is taken here if
  // still unset. It comes from the first picture, whichever one was picked.
  if (imageWidth <= 0 || imageHeight <= 0) {
    imageWidth = float(houseAdBanner[0] ? houseAdBanner[0]->width() : 0);
    imageHeight = float(houseAdBanner[0] ? houseAdBanner[0]->height() : 0);
  }
  place();
  showHouseAdBanner = true;
}

void QuorzelHouseAd::SetPosition(const std::string& position) {
  // Other text, "nobanner" included, keeps the current placement; hiding the banner is left to
  // showHouseAdBanner.
  if (position == "top") placement = placementList::MiddleTop;
  if (position == "bottom") placement = placementList::MiddleBottom;
}

void QuorzelHouseAd::place() {
  bannerlayout::Input in;
  // The screen size used is remembered so that onGUI can notice a rotation or resize.
  placedWidth_ = engine::Screen::width();
  placedHeight_ = engine::Screen::height();
  in.screenWidth = float(placedWidth_);
  in.screenHeight = float(placedHeight_);
  in.dpi = engine::Screen::dpi();
  in.pictureWidth = imageWidth;
  in.pictureHeight = imageHeight;
  in.bannerWidth = bannerWidth;
  in.bannerHeight = bannerHeight;
  in.margins = {float(marginOverall), float(marginLeft), float(marginRight), float(marginTop), float(marginBottom)};
  in.unscaled = SimulatePhoneInEditor &&
                engine::app().service<engine::Device>().platform() == engine::PlatformKind::WindowsEditor;
  myProportion = bannerlayout::proportion(in);
  // A picture without size yields an empty rectangle, which onGUI checks before drawing the strip
  // and button.
  rectBanner = bannerlayout::place(in, placement);
  adX = rectBanner.x;
  adY = rectBanner.y;
}

void QuorzelHouseAd::onGUI() {
  if (!showHouseAdBanner) return;
  if (engine::Screen::width() != placedWidth_ || engine::Screen::height() != placedHeight_) {
    CreateHouseAdBanner();
    // The new pick may have failed and cleared the flag, in which case nothing may be drawn in
    // this pass.
    if (!showHouseAdBanner) return;
  }
  Gui::setDepth(kDepth);
  // Laying out again on each pass lets changed margins, placement or dpi take effect without a new
  // pick.
  place();
  const int sw = engine::Screen::width(), sh = engine::Screen::height();
  engine::GuiStyle mark = Gui::skin().label;
  mark.fontSize = std::min(sw * 25 / 1000, sh * 25 / 1000);
  mark.normal.textColor = {0.9f, 0.9f, 0.9f, 1};
  Gui::setColor({1, 1, 1, 0.5f});
  if (placement == placementList::MiddleBottom) Gui::label({0, float(sh - mark.fontSize - 1), 200, 20}, "qha", mark);
  if (placement == placementList::MiddleTop) Gui::label({0, 0, 200, 20}, "qha", mark);
  if (rectBanner.width <= 0 || rectBanner.height <= 0) return;  // a picture without size draws nothing
  // The style gets a bare pointer; singleHouseAdBanner keeps the picture alive while it is drawn.
  myGuiStyle.normal.background = singleHouseAdBanner.get();
  Gui::setColor({0, 0, 0, 1});
  Gui::box({-5, rectBanner.y - 2, float(sw) + 10, rectBanner.height + 4}, "");
  Gui::setColor({1, 1, 1, 1});
  // The identifier is appended directly to the store address, so a configured address must end
  // where the identifier begins.
  if (Gui::button(rectBanner, "", myGuiStyle))
    engine::openURL(engine::app().setting("store.detailsUrl", kDefaultDetailsUrl) + singleHouseAdBannerLink);
}
