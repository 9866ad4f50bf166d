#pragma once
// The run scene's intro: the runner stands still and the screen canvas is hidden while the
// intro plays; then, in endless mode after the play-mode panel has shown for a while, the run
// starts: the runner is released and the intro's objects give way to the play objects.
//
//   onEnable()  reads the mode and starts the intro and its opening sound
// Both routines wait in game time, so a paused game holds the intro.
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Routine.hpp"
#include "runner/MyCharacter.hpp"
#include "runner/clsAudio.hpp"

class LoadMainScene : public engine::Component {
 public:
  float WaitTime = 20;                  // seconds before the run may start
  bool isLoadMainMenue = false;         // the run has started
  bool _InfinityMode = false;           // endless mode
  engine::Handle<MyCharacter> MC;
  std::vector<engine::Handle<engine::Object>> EnableObjects;  // switched on at the start
  std::vector<engine::Handle<engine::Object>> DisableObject;  // then these switched off
  engine::Handle<engine::Object> root;      // the intro, destroyed at the start
  engine::Handle<engine::Object> playMode;  // the play-mode panel of endless runs
  engine::Handle<engine::Object> canvas;    // the run's screen canvas
  float WaitTimePlayMode = 0;               // seconds the play-mode panel stays
  clsAudio BabySitterSound;                 // played as the intro begins

  // Starts the run.
  void proceedWithGameLoad();

  engine::Routine Intro();
  engine::Routine PlaySound();

  void onEnable() override;
};
