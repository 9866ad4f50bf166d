/*
 * Draws a picture button that opens the social-network menu. start() measures the picture and
 * checks the editions; each onGUI() pass then reads the edition again, repeats the layout and
 * draws the button. A tap only sets socialActive on the menu object found by name, and the menu
 * does the rest in its own update.
 */
#include "promotion/socialNetworksIcon.hpp"

#include "engine/core/App.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Time.hpp"
#include "engine/platform/Device.hpp"
#include "engine/platform/UrlOpener.hpp"
#include "engine/render/Screen.hpp"
#include "engine/render/Texture.hpp"
#include "engine/ui/Gui.hpp"
#include "launch/GlobalVariables.hpp"
#include "promotion/IconLayout.hpp"
#include "promotion/socialNetworks.hpp"

using engine::Gui;

void socialNetworksIcon::start() {
  // The size is read only here. Without a picture both values stay 0, and createIcon() then sets
  // the proportion to 0.
  if (const engine::Texture* icon = facebookIcon.get()) {
    iconHeight = float(icon->height());
    iconWidth = float(icon->width());
  }
  if (GlobalVariables* g = GlobalVariables::find()) {
    premiumCheck = g;
    premiumApp = g->premiumApp;
    // Both the edition and the scene's switch must ask for it; the object is then turned off
    // before any layout.
    if (g->familyApp && DeactivateOnFamilyApp) {
      obj().setActive(false);
      return;
    }
  }
  createIcon();
}

void socialNetworksIcon::createIcon() {
  const float W = float(engine::Screen::width()), H = float(engine::Screen::height());
  const bool unscaled = SimulatePhoneInEditor &&
                        engine::app().service<engine::Device>().platform() == engine::PlatformKind::WindowsEditor;
  side_ = iconlayout::side(iconSize, W, H, engine::Screen::dpi(), 25.4f, unscaled);
  // Also keeps the divisions below from dividing by zero.
  if (iconHeight <= 0 || iconWidth <= 0) {
    myProportion = 0;  // a picture without size draws nothing
    return;
  }
  // The smaller ratio decides. A 128 x 128 picture on a 1920 x 1080 screen gives min(8.4375, 15) =
  // 8.4375, so a side_ of 10 is drawn 84.375 pixels wide.
  myProportion = std::min(H / iconHeight, W / iconWidth);
  const iconlayout::Anchors anchors{LeftTop,     MiddleTop,  RightTop,     LeftMiddle, Middle,
                                    RightMiddle, LeftBottom, MiddleBottom, RightBottom};
  iconlayout::corner(anchors, {marginOverall, marginLeft, marginRight, marginTop, marginBottom}, W, H, myProportion,
                     side_, false, adX, adY);
}

void socialNetworksIcon::onGUI() {
  if (GlobalVariables* g = premiumCheck.get()) premiumApp = g->premiumApp;
  if (premiumApp) return;
  Gui::setDepth(setToFront);
  createIcon();
  // side() is 0 whenever the layout found no picture size, so no invisible button is left to catch
  // taps.
  if (side() <= 0 || !facebookIcon || facebookIcon->empty()) return;
  myGuiStyle.normal.background = facebookIcon.get();
  // A tap does nothing when the scene has no menu object or the object lacks the component; while
  // the menu is open it merely sets the flag again.
  if (Gui::button({adX, adY, side(), side()}, "", myGuiStyle))
    if (engine::Object* menu = engine::find(socialNetworks::kObjectName))
      if (auto* social = menu->getComponent<socialNetworks>()) social->socialActive = true;
}

void socialNetworksIcon::OpenFacebookPage() {
  const double before = engine::Time::timeSinceLevelLoad();
  engine::openURL(socialNetworks::page(socialNetworks::kFacebookAppSetting, socialNetworks::kDefaultFacebookApp));
  if (engine::Time::timeSinceLevelLoad() - before <= 1)
    engine::openURL(socialNetworks::page(socialNetworks::kFacebookPageSetting, socialNetworks::kDefaultFacebookPage));
}
