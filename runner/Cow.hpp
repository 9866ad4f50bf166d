#pragma once
// An animal by the street: a sound once when the runner first comes near (once in the
// object's life, reuse or not), and one each time the runner runs into it.
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/physics/ContactListener.hpp"
#include "runner/clsAudio.hpp"

class MyCharacter;

class Cow : public engine::Component, public engine::ContactListener {
 public:
  clsAudio CowIdelSound;
  clsAudio CowCollistionSound;
  float StartAudioAt = 0;
  engine::Handle<MyCharacter> MC;
  bool isPLayed = false;

  void start() override;
  void update() override;
  void onCollisionEnter(const engine::Collision& collision) override;
};
