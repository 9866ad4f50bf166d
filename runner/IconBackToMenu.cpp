/*
 * Draws the back button and loads the chosen scene when it is pressed. start() must run first,
 * since buttonRect uses the scale it stored while reading the width anew.
 */
#include "runner/IconBackToMenu.hpp"

#include "engine/core/App.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/Screen.hpp"
#include "engine/ui/Gui.hpp"

void IconBackToMenu::start() {
  const int w = engine::Screen::width();
  guiRatio = float(w) / kReferenceWidth;
  GUIsF = engine::Vec3(guiRatio, guiRatio, 1);
  halfwidth = float(w / 2 - 10);
}

engine::Rect IconBackToMenu::buttonRect() {
  const int w = engine::Screen::width();
  sWidth = float(w);
  halfwidth = float(w / 2 - 10);
  guiRatio = sWidth / kReferenceWidth;
  yFactor = yFactor_Android;
  xFactor = xFactor_Android;
  // At width 1920 the scale is 1 and the left edge is 950 + 850 = 1800.
  return {halfwidth + float(xFactor) * GUIsF.x, float(yFactor) * GUIsF.y, kSize * GUIsF.x, kSize * GUIsF.y};
}

void IconBackToMenu::onGUI() {
  if (engine::Gui::button(buttonRect(), backtomenuTexture, guiSkin.button))
    engine::App::current().scenes().loadScene(HomeLevelNumber);
}
