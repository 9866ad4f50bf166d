#include "menus/ScreenTools.hpp"

#include <cmath>

#include "engine/core/App.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Time.hpp"
#include "engine/platform/Random.hpp"
#include "menus/CharacterSelectionPopup.hpp"
#include "runner/MyCharacter.hpp"

namespace screens {

void load(std::string_view scene) { engine::App::current().scenes().loadScene(scene); }

bool giftEarned() {
  constexpr double kLongRun = 25;
  const MyCharacter* mc = MyCharacter::Instance.get();
  return mc && (mc->GiftCount >= 1 || engine::Time::time() - mc->gameStartTime > kLongRun);
}

void offerOne(const engine::Handle<CharacterSelectionPopup>& characters,
              const engine::Handle<CharacterSelectionPopup>& karts) {
  const bool kartsFirst = engine::app().service<engine::RandomService>().random().range(0, 2) == 1;
  CharacterSelectionPopup* first = (kartsFirst ? karts : characters).get();
  CharacterSelectionPopup* second = (kartsFirst ? characters : karts).get();
  if (first && first->CheckIfHaveMOneyToBuyCoins()) return;
  if (second) second->CheckIfHaveMOneyToBuyCoins();
}

long long metresRun() { return (long long)std::floor(MyCharacter::MetersRun); }

}  // namespace screens
