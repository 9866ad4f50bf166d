/*
 * Turns call state texts into the global audio pause; onMessage() routes the named message to
 * OnCallStateChange().
 */
#include "launch/QZCallStateBridge.hpp"

#include "engine/audio/AudioListener.hpp"
#include "engine/core/Message.hpp"

void QZCallStateBridge::OnCallStateChange(std::string state) {
  engine::AudioListener::setPause(state == "1" || state == "2");
}

bool QZCallStateBridge::onMessage(const engine::Message& message) {
  return message.route("OnCallStateChange", this, &QZCallStateBridge::OnCallStateChange);
}
