#pragma once
// The pause screen, on the run's pause root (the display shows it and stops time): resume, the
// sound switch (music and effects together) and back to the menu through a full-screen ad.
//
//   onEnable()  shows the switch that fits the music's state
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

class UIPauseMenue : public engine::Component {
 public:
  engine::Handle<engine::Object> Mute;    // switches sound off; shown while the music plays
  engine::Handle<engine::Object> UnMute;  // switches it on; shown while the music is muted
  engine::Handle<engine::Object> CountDownValue;  // carried, not used

  // Hides the screen and lets time run again.
  void Resume();
  void MainMenue();
  void MuteSound();    // music, then effects
  void UnMuteSound();  // music (the sources restart), then effects
  // The ad service's answer (the bool is not read): time runs again, the menu loads.
  void QuorzelVideoAdFinished(bool finished);

  void onEnable() override;
  bool onMessage(const engine::Message& message) override;
};
