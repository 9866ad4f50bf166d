#pragma once
// Removes its object once the object's Fade has finished ("FadeCompleted").
#include "engine/core/Component.hpp"

class DestroyOnFadeCompletion : public engine::Component {
 public:
  void FadeCompleted();
  bool onMessage(const engine::Message& message) override;
};
