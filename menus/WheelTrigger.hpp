#pragma once
// One segment of the prize wheel: a trigger collider that reports itself as the segment under
// the pointer (the object tagged "WheelArror") when the pointer enters it, with a click.
//
//   start()                 takes the segment's audio source
//   onTriggerEnter(other)   physics step: the pointer entered this segment
#include <memory>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/physics/ContactListener.hpp"
#include "menus/enumWheelSelection.hpp"

class WheelTrigger : public engine::Component, public engine::ContactListener {
 public:
  enumWheelSelection WheelSelection = enumWheelSelection::Qustion;
  std::shared_ptr<engine::AudioClip> Clip;
  engine::Handle<engine::AudioSource> audio;

  void start() override;
  void onTriggerEnter(engine::Collider& other) override;
};
