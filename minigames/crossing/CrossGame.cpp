/*
 * Drives the level cycle through messages: NextPick() closes the finished level and switches on
 * the treats of the next one, PickItem() counts them, and the last pick shows the basket, whose
 * touch sends NextPick again. score, itemsPicked and totalItemsPicked carry the tally between
 * these calls, and SetDataText() copies it to the labels. GameOver() pays the coins and stops game
 * time. Restart() and ToMainMenu() note the choice and ask for an ad; the scene changes when
 * QuorzelVideoAdFinished arrives.
 */
#include "minigames/crossing/CrossGame.hpp"

#include <string>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"
#include "engine/platform/Random.hpp"
#include "engine/platform/Prefs.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "launch/QuorzelLevelLogs.hpp"
#include "menus/FullScreenAd.hpp"
#include "runner/ShopData.hpp"

namespace {
constexpr std::int32_t kMostPickPoints = 10;
constexpr std::int32_t kMostBombs = 5;
constexpr std::int32_t kLevelsBeforeFasterTraffic = 10;
constexpr std::int32_t kCoinsPerPick = 10;

bool sameSprite(const engine::Sprite& a, const engine::Sprite& b) {
  return a.texture == b.texture && a.name == b.name;
}
}  // namespace

void CrossGame::start() {
  if (QuorzelLevelLogs* levelLog = QuorzelLevelLogs::findOrCreate(log)) levelLog->makeLog(level, 1, "0");
  source = getComponent<engine::AudioSource>();
  NextPick();
}

void CrossGame::play(engine::AudioSource* on, const std::vector<std::shared_ptr<engine::AudioClip>>& clips, size_t i) {
  if (on && i < clips.size() && clips[i]) on->playOneShot(clips[i]);
}

void CrossGame::NextPick() {
  ++level;
  play(source.get(), gameSounds, 1);
  // The bonus pays every treat of the finished level once more.
  score += scorePerPick * itemsPicked;
  // A level with 3 treats earned 30 coins while picking and gets another 30 here; both sums need
  // itemsPicked before it is reset. On the first call it is 0, so level 1 starts without a bonus.
  totalItemsPicked += kCoinsPerPick * itemsPicked;
  itemsPicked = 0;
  // From the default 0, level 1 asks for 1 treat and level 10 for 10, given enough free points;
  // from level 11 each level adds a bomb per throw instead, up to 5 at level 14.
  if (itemsToPick < kMostPickPoints)
    ++itemsToPick;
  else if (maxBombsToInstance < kMostBombs)
    ++maxBombsToInstance;
  if (level > kLevelsBeforeFasterTraffic) obj().sendMessage("AddSpawnTime", -0.1f);
  activatePickPoints();
  SetDataText();
}

void CrossGame::activatePickPoints() {
  std::vector<size_t> free;
  for (size_t i = 0; i < pickPoints.size(); ++i)
    if (pickPoints[i] && !pickPoints[i]->activeSelf()) free.push_back(i);
  if (free.size() <= size_t(itemsToPick)) {
    // Fewer free treats than the level asks for: all of them make the level.
    if (free.size() < size_t(itemsToPick)) {
      engine::logWarning("CrossGame: level " + std::to_string(level) + " asks for " + std::to_string(itemsToPick) +
                         " pick points, only " + std::to_string(free.size()) + " are free");
      itemsToPick = std::int32_t(free.size());
    }
    for (size_t i : free) pickPoints[i]->setActive(true);
    if (itemsToPick == 0 && returnPoint) returnPoint->setActive(true);  // nothing to pick: straight to the basket
    return;
  }
  engine::Random& random = engine::app().service<engine::RandomService>().random();
  // More points are free than are asked for, so the redraw loop can find one every time; null
  // handles and points already active, this level's included, are drawn again.
  for (std::int32_t n = 0; n < itemsToPick; ++n) {
    engine::Object* point = nullptr;
    while (!point || point->activeSelf()) point = pickPoints[size_t(random.range(0, int(pickPoints.size())))].get();
    point->setActive(true);
  }
}

void CrossGame::PickItem() {
  play(source.get(), gameSounds, 0);
  score += scorePerPick;
  totalItemsPicked += kCoinsPerPick;
  ++itemsPicked;
  if (itemsPicked == itemsToPick && returnPoint) returnPoint->setActive(true);
  SetDataText();
}

void CrossGame::SetDataText() {
  if (scoreText) scoreText->text = std::to_string(score);
  if (itemsRemainingText) itemsRemainingText->text = std::to_string(itemsPicked) + "/" + std::to_string(itemsToPick);
  if (totalItemsText) totalItemsText->text = std::to_string(totalItemsPicked);
}

// The panel's own active flag is the record of game over: GameOver() and Pause() both turn back
// once it is on.
bool CrossGame::gameOver() const { return gameOverPanel && gameOverPanel->activeSelf(); }

void CrossGame::GameOver() {
  if (gameOver()) return;  // a game pays once
  // Straight into the wallet and its key; the wallet's change event stays quiet.
  ShopData::CoinsInHand += totalItemsPicked;
  engine::prefs().setInt("CoinsInHand", ShopData::CoinsInHand);
  engine::prefs().save();
  engine::Time::setTimeScale(0.0f);
  if (gameOverPanel) gameOverPanel->setActive(true);
}

void CrossGame::Pause() {
  if (gameOver() || !pauseButton) return;
  // The button shows what a tap will do, so the resume picture means the game is stopped; a
  // picture that is neither leaves time alone.
  if (sameSprite(pauseButton->sprite, resumeSprite)) {
    engine::Time::setTimeScale(1.0f);
    pauseButton->sprite = pauseSprite;
  } else if (sameSprite(pauseButton->sprite, pauseSprite)) {
    engine::Time::setTimeScale(0.0f);
    pauseButton->sprite = resumeSprite;
  }
}

void CrossGame::Restart() {
  restartGame = true;
  askForAd();
}

void CrossGame::ToMainMenu(int /*unused*/) {
  restartGame = false;
  askForAd();
}

void CrossGame::askForAd() { askForFullScreenAd(obj(), "QuorzelShowVideoAdInstant"); }

void CrossGame::QuorzelVideoAdFinished(bool /*finished*/) {
  // Pause or game over may have left the time scale at 0, so it goes back to 1 before the next
  // scene; the ad's result makes no difference.
  engine::Time::setTimeScale(1.0f);
  engine::app().scenes().loadScene(restartGame ? "Mewpass" : "MainMenue");
}

void CrossGame::update() {
  if (!engine::Input::keyPressed(engine::Key::Escape) || leaving_) return;
  engine::Time::setTimeScale(1.0f);
  leaving_ = engine::app().scenes().loadSceneAsync("MainMenue");
}

bool CrossGame::onMessage(const engine::Message& m) {
  return m.route("NextPick", this, &CrossGame::NextPick) || m.route("PickItem", this, &CrossGame::PickItem) ||
         m.route("GameOver", this, &CrossGame::GameOver) || m.route("Pause", this, &CrossGame::Pause) ||
         m.route("Restart", this, &CrossGame::Restart) || m.route("ToMainMenu", this, &CrossGame::ToMainMenu) ||
         m.route("SetDataText", this, &CrossGame::SetDataText) ||
         m.route("QuorzelVideoAdFinished", this, &CrossGame::QuorzelVideoAdFinished);
}
