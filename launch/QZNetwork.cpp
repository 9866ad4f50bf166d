/*
 * Answers whether the internet can be reached from one cached platform read, kept in static fields
 * that all callers share.
 */
#include "launch/QZNetwork.hpp"

#include <algorithm>

#include "engine/core/Time.hpp"
#include "engine/platform/Reachability.hpp"

float QZNetwork::QZNetworkTime = 0.0f;
bool QZNetwork::QZNetworkStatus = true;
float QZNetwork::QZNetworkTimeRecheck = 0.0f;
std::int32_t QZNetwork::lastTimeValueForCheck = 0;
bool QZNetwork::readOnce_ = false;

bool QZNetwork::QZOnline() {
  const float now = float(engine::Time::realtimeSinceStartup());
  // The flag forces the first read, which the time alone would not: at 0 s the test 0 > 0 fails. A
  // read at 12 s then stands through 17 s.
  if (!readOnce_ || now > QZNetworkTimeRecheck) {
    readOnce_ = true;
    QZNetworkStatus = engine::Reachability::internetReachable();
    QZNetworkTimeRecheck = now + kRecheckSeconds;
    return QZNetworkStatus;
  }
  return QZNetworkStatus;
}

void QZNetwork::QZOffline() {
  const float now = float(engine::Time::realtimeSinceStartup());
  QZNetworkTime = std::max(QZNetworkTime, now + kOfflineSeconds);
}

void QZNetwork::resetForNewRun() {
  QZNetworkTime = 0.0f;
  QZNetworkStatus = true;
  QZNetworkTimeRecheck = 0.0f;
  lastTimeValueForCheck = 0;
  readOnce_ = false;
}
