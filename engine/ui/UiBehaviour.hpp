#pragma once
// The base of the retained UI's layout parts, so the UI pass can tell them apart with one cast
// a component while it walks the canvases every frame.
#include <cstdint>

#include "engine/core/Component.hpp"

namespace engine {

enum class UiRole : std::uint8_t { RectTransform, Graphic, CanvasGroup, Mask };

class UiBehaviour : public Component {
 public:
  virtual UiRole uiRole() const = 0;
};

}  // namespace engine
