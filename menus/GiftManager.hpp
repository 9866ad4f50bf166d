#pragma once
// The gift box after a run: for now only its button on to the prize wheel.
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

class GiftManager : public engine::Component {
 public:
  engine::Handle<engine::Object> GiftRoot;   // the gift box screen
  engine::Handle<engine::Object> WheelRoot;  // the prize wheel

  // Shows the wheel and hides the gift box.
  void BackClick();

  bool onMessage(const engine::Message& message) override;
};
