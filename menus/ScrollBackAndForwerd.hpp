#pragma once
// The arrow beside the menu's entry strip: each press moves the strip's horizontal scroll bar
// one step (0.1) on; the bar keeps its value within 0..1.
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/ui/ScrollRect.hpp"

class ScrollBackAndForwerd : public engine::Component {
 public:
  engine::Handle<engine::ScrollRect> SRec;

  static constexpr float kStep = 0.1f;

  void Scroll();
};
