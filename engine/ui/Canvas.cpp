/*
 * Works out a canvas's scale and size from the current screen, and lists the canvas with the UI
 * system while it is enabled.
 */
#include "engine/ui/Canvas.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.hpp"
#include "engine/render/Screen.hpp"
#include "engine/ui/Gui.hpp"
#include "engine/ui/GraphicRaycaster.hpp"
#include "engine/ui/UiSystem.hpp"

namespace engine {

namespace {
std::uint64_t g_enableCounter = 0;
}

float Canvas::effectiveScaleFactor() const {
  if (scaleMode == CanvasScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1.0f;
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1.0f;
  const float w = float(Screen::width()) / referenceResolution.x;
  const float h = float(Screen::height()) / referenceResolution.y;
  const float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  // Blends the ratios as powers of two: with ratios 2 and 1 and a match of 0.5, the factor is
  // about 1.41, not 1.5.
  return std::exp2(std::log2(w) * (1 - m) + std::log2(h) * m);
}

UiSpace Canvas::screenSpace(float f) {
  UiSpace s;
  s.scale = {f, f};
  s.size = {float(Screen::width()) / f, float(Screen::height()) / f};
  return s;
}

UiSpace Canvas::rootSpace() const { return screenSpace(effectiveScaleFactor()); }

void Canvas::awake() {
  if (!obj().getComponent<GraphicRaycaster>()) obj().addComponent<GraphicRaycaster>();
}

void Canvas::onEnable() {
  // Counts up before use, so 0 means never enabled; enabling again moves the canvas behind its
  // equals.
  enableOrder_ = ++g_enableCounter;
  Gui::get().ui().add(this);
}

void Canvas::onDisable() {
  // During shutdown the app or the GUI may already be gone.
  if (App::exists())
    if (Gui* g = App::current().findService<Gui>()) g->ui().remove(this);
}

}  // namespace engine
