/*
 * Shows what the player holds and handles pausing and restarting. start() registers the display
 * and launches the routine that sets up the power-up buttons a single time, while update()
 * refreshes the key count. The stocks come from ShopData's shared counters, and onMessage routes
 * the screen buttons to Pause and RestartGame.
 */
#include "runner/GUIScript.hpp"

#include <charconv>
#include <cstdint>

#include "engine/core/App.hpp"
#include "engine/core/Message.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Time.hpp"
#include "engine/platform/Prefs.hpp"
#include "runner/LevelManager.hpp"
#include "runner/ShopData.hpp"

void GUIScript::writeNumber(engine::Text* text, long long value) {
  if (!text) return;
  char digits[24];
  // 24 characters are enough for any 64-bit value, which needs at most 19 digits and a sign.
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  // The text is assigned only when it differs, so update() can call this repeatedly without
  // rewriting the same number.
  if (text->text != std::string_view(digits, std::size_t(end - digits))) text->text.assign(digits, end);
}

void GUIScript::start() {
  Instance = this;
  startRoutine(UpdatePuwerUpas());
}

void GUIScript::update() { writeNumber(Keys.get(), ShopData::KeyInHand); }

engine::Routine GUIScript::UpdatePuwerUpas() {
  co_await engine::endOfFrame();
  const int hands = engine::prefs().getInt("HandShow", 0);
  bool handShown = false;
  struct Button {
    std::int32_t stock;
    engine::Image* badge;
    engine::Image* icon;
    engine::Object* hand;
  };
  const Button buttons[] = {
      {ShopData::SupperPowerInHand, SupperPowerNumber.get(), SupperPowerImage.get(), HandSupperPower.get()},
      {ShopData::JumpShoueInHand, SpringShoueNumber.get(), SpringShoueImage.get(), HandShoue.get()},
      {ShopData::MagnetInHjand, MagnetNumbrs.get(), MagnetImage.get(), HandMagnet.get()},
      {ShopData::KartInHand, kartNumber.get(), kartImagel.get(), HandWheel.get()},
      {ShopData::JetInHand, JetNumber.get(), JetIMage.get(), HandRocket.get()},
  };
  for (const Button& b : buttons) {
    if (b.stock <= 0) {
      if (b.badge) b.badge->obj().setActive(false);
      continue;
    }
    if (b.badge) {
      b.badge->obj().setActive(true);
      writeNumber(b.badge->obj().getComponentInChildren<engine::Text>(true), b.stock);
    }
    if (b.icon) b.icon->color.a = 1;
    // The first button in stock gets the hint hand, and handShown stops the later ones. HandShow
    // counts the runs that gave a hint: a stored 0 becomes 1, and once it is above kLastHand no
    // hand appears.
    if (!handShown && hands <= kLastHand) {
      if (b.hand) b.hand->setActive(true);
      engine::prefs().setInt("HandShow", hands + 1);
      handShown = true;
    }
  }
}

void GUIScript::Pause() {
  if (engine::Object* root = PaueRoot.get()) root->setActive(true);
  engine::Time::setTimeScale(0);
}

void GUIScript::RestartGame() {
  // The list is shared by all runs, so the old street's blocks must leave it before the scene
  // loads again.
  LevelManager::BlocksInScene.clear();
  // The new run's intro waits in game time: from a frozen screen it would never end.
  engine::Time::setTimeScale(1);
  engine::SceneManager& scenes = engine::App::current().scenes();
  scenes.loadScene(scenes.activeScene().name);
}

bool GUIScript::onMessage(const engine::Message& message) {
  return message.route("Pause", this, &GUIScript::Pause) || message.route("RestartGame", this, &GUIScript::RestartGame);
}
