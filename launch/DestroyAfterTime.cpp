#include "launch/DestroyAfterTime.hpp"

#include "engine/core/Object.hpp"

void DestroyAfterTime::start() { startRoutine(destroyLater()); }

engine::Routine DestroyAfterTime::destroyLater() {
  co_await engine::waitSeconds(waitTime);
  engine::destroy(object());
}
