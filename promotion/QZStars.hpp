#pragma once
// The row of five stars of the star popup: a tap on a star lights it and the ones before it,
// stores the stars given ("qzstars", 1..5) and offers the rate button for five stars, the OK
// button for fewer.
#include <array>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"

class QZStars : public engine::Component {
 public:
  // The colour of a star not given: a faint red.
  static constexpr engine::Color kUnlit{1.0f, 0.0f, 0.0f, 55.0f / 255.0f};

  // Star 0..4 was tapped.
  void click(int star);

  std::array<engine::Handle<engine::Object>, 5> starImages;  // (scene) objects with a UI image each
  engine::Handle<engine::Object> buttonRate, buttonOK;      // (scene)
};
