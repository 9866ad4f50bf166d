/*
 * Moves coins out of the shared MagnetMovement::Coins list as they come into the magnet's reach,
 * then starts their flight. A coin that has left the list is not started again by later sweeps.
 */
#include "runner/CoinManagement.hpp"

#include "runner/MagnetMovement.hpp"
#include "runner/MyCharacter.hpp"

void CoinManagement::start() {
  MagnetMovement::Coins.clear();
  pulled_.reserve(256);
}

void CoinManagement::update() {
  const MyCharacter* runner = myCharacter.get();
  if (!runner || !runner->isMagnetStarted) return;
  const float z = runner->obj().position().z;
  // One pass: the coins in the window go to the snapshot, the rest stay listed in order.
  pulled_.clear();
  auto& coins = MagnetMovement::Coins;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < coins.size(); ++i) {
    engine::Object* coin = coins[i].get();
    // A destroyed coin goes to neither list, so its entry disappears.
    if (!coin) continue;
    const float cz = coin->position().z;
    // Both ends are exclusive: a runner at z = 100 pulls coins between 100 and 150.
    if (cz > z && cz < z + kReach) {
      pulled_.push_back(coin);
      continue;
    }
    if (kept != i) coins[kept] = coins[i];
    ++kept;
  }
  coins.resize(kept);
  // Flights start after the list is compacted, so a change to Coins by StartMoving could not upset
  // the loop above.
  for (engine::Object* coin : pulled_)
    if (MagnetMovement* m = coin->getComponent<MagnetMovement>()) m->StartMoving();
}
