/*
 * Reads the running crossing game and the wallet and formats them as one line of key=value pairs,
 * without changing either.
 */
#include "scenes/crossing/CrossingSummary.hpp"

#include "engine/core/App.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Scene.hpp"
#include "minigames/crossing/CrossGame.hpp"
#include "runner/ShopData.hpp"

namespace scenes::crossing {

std::string summaryLine() {
  if (engine::app().scenes().activeScene().name != "Mewpass") return {};
  const CrossGame* game = engine::findObjectOfType<CrossGame>();
  // The scene can be active without a CrossGame in it; that also gives an empty line instead of
  // reading through null.
  if (!game) return {};
  return "crossing level=" + std::to_string(game->level) + " picked=" + std::to_string(game->itemsPicked) +
         " topick=" + std::to_string(game->itemsToPick) + " score=" + std::to_string(game->score) +
         " coins=" + std::to_string(ShopData::CoinsInHand) + " over=" + (game->gameOver() ? "1" : "0");
}

}  // namespace scenes::crossing
