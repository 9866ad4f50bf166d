#pragma once
// A lock over a menu entry that takes itself away once the player has come far enough: when
// it is enabled it deactivates its own object at the first of these that holds, in this order:
// "Level-3" above 0, "Level-C3", "Level-I3" or "Level-CM" above Level, "HigherScore" above
// Score, or the start time "tolvarinerun_starttime" (ticks, decimal) plus 10,600 s earlier
// than now. A start time that is not a whole number from 0 to the largest tick counts as false.
//
//   onEnable()  the tests
#include <string_view>

#include "engine/core/Component.hpp"

class UnLock : public engine::Component {
 public:
  int Level = 1;
  int Score = 1500;

  static constexpr long long kWaitTicks = 106'000'000'000;  // 10,600 s

  // Whether the lock should go now.
  bool unlocked() const;
  // Whether the stored start time lies more than the wait before `nowTicks`.
  static bool waitedSince(std::string_view startTicks, long long nowTicks);
  // Bound to the lock in the scene: the lock only catches the press.
  void Click() {}

  void onEnable() override;
};
