#pragma once
// The road-crossing game's manager, on the same object as the traffic (CarManager). It runs the
// levels: each level shows one more fish treat to collect (up to ten, then more bombs per throw
// and, past level 10, shorter gaps between cars), the basket appears once all are picked, and
// touching the basket begins the next level with a bonus for what was picked. Game over pays
// the coins earned into the wallet and shows the panel with Restart and Main.
//
//   start()   posts the start record to the level log, then begins level 1
//   update()  the back key (Escape): leaves for the main menu at once, without an ad
// Messages: "NextPick", "PickItem", "GameOver", "QuorzelVideoAdFinished", and the panel's
// buttons "Pause", "Restart", "ToMainMenu".
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Sprite.hpp"

namespace engine {
class AudioClip;
class AudioSource;
class AsyncLoad;
class Image;
class Text;
}  // namespace engine

class CrossGame : public engine::Component {
 public:
  // ---- scene settings ----
  engine::Handle<engine::Object> gameOverPanel;  // inactive until game over
  engine::Template log;                          // the level-log object, made when "LevelLog" is missing
  engine::Handle<engine::Image> pauseButton;     // its picture tells paused from playing
  engine::Sprite pauseSprite;
  engine::Sprite resumeSprite;
  engine::Handle<engine::Text> scoreText;
  engine::Handle<engine::Text> itemsRemainingText;
  engine::Handle<engine::Text> totalItemsText;
  std::vector<engine::Handle<engine::Object>> pickPoints;  // all inactive at the start
  engine::Handle<engine::Object> returnPoint;              // inactive at the start
  std::vector<std::shared_ptr<engine::AudioClip>> gameSounds;  // [0] a pick, [1] a level start

  std::int32_t score = 0;
  std::int32_t scorePerPick = 500;
  std::int32_t level = 0;             // the level being played; 1 once the game has begun
  std::int32_t itemsToPick = 0;       // treats of the current level
  std::int32_t itemsPicked = 0;       // treats collected in the current level
  std::int32_t totalItemsPicked = 0;  // coins earned so far, paid at game over
  std::int32_t maxBombsToInstance = 1;  // bombs per throw (read by CarManager)
  bool restartGame = false;             // which scene the ad's answer loads
  engine::Handle<engine::AudioSource> source;

  void NextPick();
  void PickItem();
  void SetDataText();
  void GameOver();
  void Pause();
  void Restart();
  void ToMainMenu(int unused);
  void QuorzelVideoAdFinished(bool finished);

  bool gameOver() const;

  void start() override;
  void update() override;
  bool onMessage(const engine::Message& message) override;

 private:
  void activatePickPoints();
  void askForAd();
  static void play(engine::AudioSource* on, const std::vector<std::shared_ptr<engine::AudioClip>>& clips, size_t i);
  std::shared_ptr<engine::AsyncLoad> leaving_;  // the back key's load, started once
};
