/*
 * Forces a scene upright as it wakes; a screen already in portrait keeps its rotation settings and
 * resolution.
 */
#include "menus/PortraitOrientation.hpp"

#include "engine/render/Screen.hpp"

void PortraitOrientation::awake() {
  using engine::Screen;
  if (Screen::orientation() == engine::ScreenOrientation::Portrait) return;
  Screen::setOrientation(engine::ScreenOrientation::Portrait);
  Screen::setAutorotateToLandscapeLeft(false);
  Screen::setAutorotateToLandscapeRight(false);
  Screen::setAutorotateToPortrait(false);
  Screen::setAutorotateToPortraitUpsideDown(false);
  // Height goes in as the width: a screen reporting 1920 by 1080 is set to 1080 by 1920.
  Screen::setResolution(Screen::height(), Screen::width(), true);
}
