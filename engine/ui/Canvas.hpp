#pragma once
// A screen-space canvas: the root of a retained-UI tree, covering the whole screen. Canvases are
// painted in ascending sortOrder (equal orders in the order they were enabled), all of them
// behind the immediate-mode GUI, except those set inFrontOfGui: they are painted after the GUI
// (among themselves by sortOrder) and stand in front of every other canvas for presses, and a
// press one of them takes reaches no GUI control. A canvas below another canvas is painted as part of the top
// one (its own sortOrder is not used).
//
// Scaling (what a canvas scaler does): with ScaleWithScreenSize the canvas is laid out at the
// reference resolution's scale: the factor is the screen/reference ratio of the width
// (matchWidthOrHeight 0) or of the height (1), blended in between on a logarithmic scale; with
// ConstantPixelSize it is `scaleFactor`. Canvas units times the factor are screen pixels.
//
// When it wakes a canvas adds a GraphicRaycaster to its object if there is none (switch that
// off to let presses through the canvas).
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class Canvas : public Component {
 public:
  int sortOrder = 0;
  bool inFrontOfGui = false;
  CanvasScaleMode scaleMode = CanvasScaleMode::ConstantPixelSize;
  float scaleFactor = 1.0f;
  Vec2 referenceResolution{800, 600};
  float matchWidthOrHeight = 0.0f;

  // The factor from canvas units to screen pixels, for the current screen.
  float effectiveScaleFactor() const;
  // The canvas's own rectangle: the whole screen, in canvas units.
  UiSpace rootSpace() const;
  static UiSpace screenSpace(float factor);

  // Enabled order, for ties in sortOrder.
  std::uint64_t enableOrder() const { return enableOrder_; }

  void awake() override;
  void onEnable() override;
  void onDisable() override;

 private:
  std::uint64_t enableOrder_ = 0;
};

}  // namespace engine
