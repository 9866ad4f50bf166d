#pragma once
// The cached internet-reachability check that gates every web request. The platform is asked
// at most once every 5 s of real time (the first call of the run always asks); in between the
// last answer stands, so a connection lost inside that window still lets requests start.
// Times are real time since the app started (engine::Time::realtimeSinceStartup), unaffected
// by the game's time scale. Main thread only; the fields live for the whole run.
#include <cstdint>

class QZNetwork {
 public:
  static float QZNetworkTime;                // end of an offline period (set by QZOffline, not read by QZOnline)
  static bool QZNetworkStatus;               // last reachability read
  static float QZNetworkTimeRecheck;         // real time from which the platform is asked again
  static std::int32_t lastTimeValueForCheck; // carried, not used

  static constexpr float kRecheckSeconds = 5.0f;
  static constexpr float kOfflineSeconds = 30.0f;

  // Internet reachable (by any network), re-read from the platform at most every 5 s.
  static bool QZOnline();
  // Moves QZNetworkTime to 30 s after now unless it already lies later.
  static void QZOffline();

  // A fresh run: every field back to its start value, and the next QZOnline reads the platform.
  static void resetForNewRun();

 private:
  static bool readOnce_;
};
