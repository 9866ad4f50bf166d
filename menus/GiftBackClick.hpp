#pragma once
// The gift screen's back button: on to the prize wheel.
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

class GiftBackClick : public engine::Component {
 public:
  engine::Handle<engine::Object> GiftRoot;
  engine::Handle<engine::Object> WheelRoot;
  engine::Handle<engine::Object> GameOverRoot, GameWinRoot;  // not used by the code

  // Shows the wheel and hides the gift screen.
  void BackClick();

  bool onMessage(const engine::Message& message) override;
};
