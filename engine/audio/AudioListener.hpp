#pragma once
// The ears of the scene (usually on the main camera), and the global sound switches: pause
// stops the playback of every source (except those that ignore it) where it stands, and the
// volume scales everything that plays. Both are process-wide settings of the current app's
// mixer; the component itself only marks where the listener is.
#include "engine/core/Component.hpp"

namespace engine {

class AudioListener : public Component {
 public:
  static bool pause();
  static void setPause(bool paused);
  static float volume();
  static void setVolume(float volume);  // 0..1
};

}  // namespace engine
