#pragma once
// An immediate-mode back button near the upper right corner that loads a scene by build
// index. Sizes are pixels of a 1920-wide screen, scaled to the screen's width.
//
//   start()  takes the scale from the screen's width
//   onGUI()  draws the button; a press loads HomeLevelNumber
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/render/DrawList2D.hpp"
#include "engine/ui/GuiStyle.hpp"

namespace engine {
class Texture;
}

class IconBackToMenu : public engine::Component {
 public:
  static constexpr float kReferenceWidth = 1920;
  static constexpr float kSize = 122;

  int HomeLevelNumber = 16;
  engine::Vec3 GUIsF{1, 1, 1};
  engine::GuiSkin guiSkin = engine::GuiSkin::standard();
  const engine::Texture* backtomenuTexture = nullptr;
  float guiRatioy = 0, guiRatiox = 0;
  float guiRatio = 1;
  float sWidth = 0;
  float halfwidth = 0;
  int yFactor_iOS = 190, yFactor_Android = 210, yFactor_win = 210;
  int xFactor_iOS = 380, xFactor_Android = 850, xFactor_win = 840;
  int yFactor = 210, xFactor = 380;

  // The button's rectangle for the current screen width (sets the fields a GUI pass sets).
  engine::Rect buttonRect();

  void start() override;
  void onGUI() override;
};
