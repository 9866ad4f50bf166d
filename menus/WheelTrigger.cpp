/*
 * Writes the entered segment's kind to the static Wheel::WheelSelection, so the last segment
 * entered wins; a missing audio source or clip only skips the click.
 */
#include "menus/WheelTrigger.hpp"

#include "engine/core/Object.hpp"
#include "engine/physics/Collider.hpp"
#include "menus/Wheel.hpp"

void WheelTrigger::start() { audio = getComponent<engine::AudioSource>(); }

void WheelTrigger::onTriggerEnter(engine::Collider& other) {
  if (!other.obj().compareTag("WheelArror")) return;
  if (engine::AudioSource* source = audio.get(); source && Clip) source->playOneShot(Clip, 0.5f);
  Wheel::WheelSelection = WheelSelection;
}
