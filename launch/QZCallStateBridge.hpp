#pragma once
// Pauses all sound while a phone call rings or runs. The phone platform delivers the call
// state by method name ("OnCallStateChange", text "0" idle, "1" ringing, "2" in a call) to the
// object that carries this component (the shared settings object, kept for the whole run).
#include <string>

#include "engine/core/Component.hpp"

class QZCallStateBridge : public engine::Component {
 public:
  // "1" or "2" pause all audio; "0", or any other text, releases the pause.
  void OnCallStateChange(std::string state);

  bool onMessage(const engine::Message& message) override;
};
