#include "launch/LandscapeOrientation.hpp"

#include "engine/render/Screen.hpp"

void LandscapeOrientation::awake() {
  using engine::Screen;
  if (Screen::orientation() == engine::ScreenOrientation::LandscapeLeft) return;
  Screen::setOrientation(engine::ScreenOrientation::LandscapeLeft);
  Screen::setAutorotateToLandscapeLeft(false);
  Screen::setAutorotateToLandscapeRight(false);
  Screen::setAutorotateToPortrait(false);
  Screen::setAutorotateToPortraitUpsideDown(false);
  // A screen already wider than high is landscape in size; swapping it would stand it upright.
  if (Screen::height() > Screen::width()) Screen::setResolution(Screen::height(), Screen::width(), true);
}
