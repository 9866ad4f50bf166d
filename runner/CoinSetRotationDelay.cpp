/*
 * Restores a coin row at each activation from positions recorded at the first one, then repeats
 * the activation shortly afterwards in a routine.
 */
#include "runner/CoinSetRotationDelay.hpp"

void CoinSetRotationDelay::onEnable() {
  // Recording only once matters: a later activation would store wherever the coins had moved to.
  if (OriginalPos.empty()) {
    OriginalPos.reserve(Coins.size());
    for (const auto& coin : Coins) OriginalPos.push_back(coin ? coin->localPosition() : engine::Vec3(0, 0, 0));
  }
  for (std::size_t i = 0; i < Coins.size(); ++i) {
    engine::Object* coin = Coins[i].get();
    if (!coin) continue;
    coin->setActive(true);
    if (engine::Collider* c = coin->getComponent<engine::Collider>()) c->setEnabled(true);
    // Coins added after the recording have no entry and stay where they are.
    if (i < OriginalPos.size()) coin->setLocalPosition(OriginalPos[i]);
  }
  for (const auto& c : CoinsCollider)
    if (engine::Collider* col = c.get()) col->setEnabled(true);
  startRoutine(activateAgain());
}

engine::Routine CoinSetRotationDelay::activateAgain() {
  co_await engine::waitSeconds(0.1);
  for (const auto& coin : Coins)
    if (engine::Object* o = coin.get()) o->setActive(true);
}
