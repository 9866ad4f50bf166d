#include "menus/ScreenTools.hpp"

#include "engine/core/App.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Time.hpp"
#include "runner/MyCharacter.hpp"

namespace screens {

void load(std::string_view scene) { engine::App::current().scenes().loadScene(scene); }

bool giftEarned() {
  constexpr double kLongRun = 25;
  const MyCharacter* mc = MyCharacter::Instance.get();
  return mc && (mc->GiftCount >= 1 || engine::Time::time() - mc->gameStartTime > kLongRun);
}

}  // namespace screens
