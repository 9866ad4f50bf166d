/*
 * Tests stored progress once at each enable and switches the lock's object off when one test
 * passes; nothing is tested while it stays up.
 */
#include "menus/UnLock.hpp"

#include "engine/core/Object.hpp"
#include "engine/platform/DateTime.hpp"
#include "engine/platform/Prefs.hpp"

bool UnLock::waitedSince(std::string_view startTicks, long long nowTicks) {
  // Only plain digits within the tick range; then the sum cannot overflow.
  const std::optional<engine::DateTime> start = engine::DateTime::fromTicksText(startTicks);
  // Strictly more than the wait: with a start of 0, a now of 106,000,000,000 ticks is still false
  // and one tick more is true.
  return start && start->ticks() + kWaitTicks < nowTicks;
}

bool UnLock::unlocked() const {
  const engine::Prefs& p = engine::prefs();
  return p.getInt("Level-3", 0) > 0 || p.getInt("Level-C3", 0) > Level || p.getInt("Level-I3", 0) > Level ||
         p.getInt("Level-CM", 0) > Level || p.getInt("HigherScore", 0) > Score ||
         waitedSince(p.getString("tolvarinerun_starttime", ""), engine::DateTime::now().ticks());
}

void UnLock::onEnable() {
  if (unlocked()) obj().setActive(false);
}
