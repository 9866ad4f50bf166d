#include "launch/DestroyOnFadeCompletion.hpp"

#include "engine/core/Object.hpp"

void DestroyOnFadeCompletion::FadeCompleted() { engine::destroy(object()); }

bool DestroyOnFadeCompletion::onMessage(const engine::Message& message) {
  return message.route("FadeCompleted", this, &DestroyOnFadeCompletion::FadeCompleted);
}
