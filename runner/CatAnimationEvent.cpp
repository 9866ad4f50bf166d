/*
 * Matches animation messages by name to two handlers, which pass each step on to the runner. With
 * an empty runner handle the step has no effect.
 */
#include "runner/CatAnimationEvent.hpp"

#include "engine/core/Message.hpp"
#include "runner/MyCharacter.hpp"

void CatAnimationEvent::LeftStep() {
  if (MyCharacter* mc = myCharacter.get()) mc->SpawnLShouePartical();
}

void CatAnimationEvent::RightStep() {
  if (MyCharacter* mc = myCharacter.get()) mc->SpawnRShouePartical();
}

bool CatAnimationEvent::onMessage(const engine::Message& message) {
  // The second name is tried only when the first route returns false.
  return message.route("LeftStep", this, &CatAnimationEvent::LeftStep) ||
         message.route("RightStep", this, &CatAnimationEvent::RightStep);
}
