#pragma once
// Time values of the current frame, as the game reads them. All are owned by the frame step
// (App::step); game code only reads them and sets the time scale.
#include <cstdint>

namespace engine {

struct TimeState {
  double time = 0.0;                  // game time: sum of scaled frame times
  double unscaledTime = 0.0;          // sum of unscaled (capped) frame times
  double realtimeSinceStartup = 0.0;  // wall-clock (or manual-clock) seconds since the app began
  float deltaTime = 0.0f;             // scaled frame time, capped at maximumDeltaTime * timeScale
  float unscaledDeltaTime = 0.0f;     // frame time before scaling, capped at maximumDeltaTime
  float smoothDeltaTime = 0.0f;       // smoothed scaled frame time
  float timeScale = 1.0f;             // global; 0 stops game time and physics steps
  float fixedDeltaTime = 0.02f;       // physics step length in game time
  float maximumDeltaTime = 1.0f / 3.0f;
  double fixedTime = 0.0;             // game time of the last physics step
  double sceneLoadTime = 0.0;         // game time when the current scene became active
  std::int64_t frameCount = 0;        // frames stepped so far (the current frame's number)
  bool inFixedStep = false;           // true during physics steps (calls, contacts, their routines)
};

// Static access to the current app's time, in the shape the game code uses.
struct Time {
  static float deltaTime();
  static float unscaledDeltaTime();
  static float smoothDeltaTime();
  static float fixedDeltaTime();
  static double time();
  static double unscaledTime();
  static double realtimeSinceStartup();
  // Game time since the current scene became active (0 in the frame it did; frozen while the
  // time scale is 0). A scene load restarts it; objects kept across loads read it too.
  static double timeSinceLevelLoad();
  static std::int64_t frameCount();
  static float timeScale();
  static void setTimeScale(float scale);
};

}  // namespace engine
