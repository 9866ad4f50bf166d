#pragma once
// The egg scenes' music: one instance lives on across "EggMainmenue" and "GameEgg" and plays
// its audio source unless the music is muted ("playSound" 1); a load of any other scene
// removes it. A second one destroys itself when it starts.
#include "engine/core/Component.hpp"

class EggAudio : public engine::Component {
 public:
  void start() override;
  void onDestroy() override;

 private:
  bool listening_ = false;
};
