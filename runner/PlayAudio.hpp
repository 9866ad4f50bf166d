#pragma once
// Plays a sound each time its object becomes active: through the sound manager, or on the
// object's own audio source (a looping record keeps playing there until the manager stops
// all sound or the object goes). Effects muted by the stored "playFx" = 1 keep the own source
// silent; a restart of all sound replays only a looping own source, and not once the run is
// over.
//
//   onEnable()   joins the manager's stop-all and start-all events, then plays
//   onDisable()  leaves them
#include "engine/core/Component.hpp"
#include "runner/clsAudio.hpp"

class PlayAudio : public engine::Component {
 public:
  clsAudio audioClip;
  bool useSelfAudioSource = false;

  void onEnable() override;
  void onDisable() override;

  void PlayHere();
  void HandleonStartAllAudio();
  void HandleonStopAllAudio();

 private:
  bool joined_ = false;
};
