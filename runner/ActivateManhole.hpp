#pragma once
// A manhole that opens when the runner comes within Distance (along the street): once per
// activation it fires "Play" on its state machine with its sound, shows its objects, plays
// its particle systems and its animation player. With isRandomize it opens only on a 1-in-2
// draw, drawn again at each activation.
//
//   onEnable()  armed again: the runner taken, particles and animation stopped
//   update()    per frame until it has had its turn
#include <vector>

#include "engine/anim/Animation.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "runner/clsAudio.hpp"

class MyCharacter;

class ActivateManhole : public engine::Component {
 public:
  float Distance = 5;
  std::vector<engine::Handle<engine::Object>> EnableObjects;
  bool isRandomize = false;
  clsAudio Sound;
  engine::Handle<engine::Animation> am;
  std::vector<engine::Handle<engine::ParticleSystem>> _ps;
  engine::Handle<MyCharacter> MC;
  bool isFinishAction = false;

  void onEnable() override;
  void update() override;

 private:
  void act();
};
