#include "launch/DebugText.hpp"

#include "engine/core/Object.hpp"
#include "engine/render/Screen.hpp"

engine::Vec2 DebugText::screenPoint(int screenWidth, int screenHeight) const {
  const engine::Vec3 p = obj().position();
  const float x = p.x * float(screenWidth) + pixelOffset.x;
  const float yUp = p.y * float(screenHeight) + pixelOffset.y;
  return {x, float(screenHeight) - yUp};
}

void DebugText::onGUI() {
  // Drawn through the immediate-mode GUI once it offers labels.
}
