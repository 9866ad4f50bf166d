/*
 * Gives the screens common access to labels, saved amounts, random choice, scene loading and the
 * results of the run. The run's figures come from MyCharacter, and the offer is delegated to the
 * two popups.
 */
#include "menus/ScreenTools.hpp"

#include <cmath>

#include "engine/core/App.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Time.hpp"
#include "engine/platform/Random.hpp"
#include "menus/CharacterSelectionPopup.hpp"
#include "engine/platform/Prefs.hpp"
#include "runner/MyCharacter.hpp"

namespace screens {

engine::Text* textOf(engine::Object* o) {
  if (!o) return nullptr;
  if (engine::Text* t = o->getComponent<engine::Text>()) return t;
  return o->getComponentInChildren<engine::Text>(true);
}

// amount is the caller's own counter, changed in place, and the new total is what gets saved. A
// negative delta is not checked against the balance.
void pay(std::int32_t& amount, std::string_view key, int delta) {
  amount += delta;
  engine::prefs().setInt(std::string(key), amount);
}

engine::Random& random() { return engine::app().service<engine::RandomService>().random(); }

void load(std::string_view scene) { engine::App::current().scenes().loadScene(scene); }

// Without a character the answer is false. The time limit is strict: with no gift taken, exactly
// 25 s is not enough.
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
  // A true answer ends the search, so the second popup is asked only when the first is unset or
  // returns false.
  if (first && first->CheckIfHaveMOneyToBuyCoins()) return;
  if (second) second->CheckIfHaveMOneyToBuyCoins();
}

long long metresRun() { return (long long)std::floor(MyCharacter::MetersRun); }

}  // namespace screens
