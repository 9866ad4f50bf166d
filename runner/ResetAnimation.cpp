/*
 * Treats the two animation components independently, so an object with just one of them still gets
 * that one reset.
 */
#include "runner/ResetAnimation.hpp"

#include "engine/anim/Animation.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Object.hpp"

void ResetAnimation::onEnable() {
  if (engine::Animation* player = getComponent<engine::Animation>()) player->stop();
  if (engine::Animator* machine = getComponent<engine::Animator>()) machine->setTrigger("Rest");
}
