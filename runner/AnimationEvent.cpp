/*
 * Turns named messages from animation clips into calls on this component.
 */
#include "runner/AnimationEvent.hpp"

#include "engine/core/Message.hpp"
#include "engine/render/ParticleSystem.hpp"

void AnimationEvent::DisableMe() { obj().setActive(false); }

void AnimationEvent::Activate() {
  if (engine::Object* o = ActivateObject.get())
    if (engine::ParticleSystem* p = o->getComponent<engine::ParticleSystem>()) p->play();
}

// The strings have to match the event names used in the clips; the second route is tried only if
// the first declines.
bool AnimationEvent::onMessage(const engine::Message& message) {
  return message.route("DisableMe", this, &AnimationEvent::DisableMe) ||
         message.route("Activate", this, &AnimationEvent::Activate);
}
