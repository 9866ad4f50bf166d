#pragma once
// The boat game's manager: its state machine, the continues, the credits of the current game,
// the distance record, the full-screen fader, the full-screen ad requests and the popup
// messages. Every other part of the scene reaches it through its static instance and statics.
//
//   awake()     registers with the scene's UpdateManager (inherited)
//   start()     before the first frame: becomes `instance`, finds its parts, starts black
//               and enters the menus
//   UpdateMe()  once per frame from the central loop, in every state: the motion blur, the
//               continue label and, while playing, the record and the Escape key (game time)
//   onApplicationPause / onApplicationQuit / onDestroy: a finished game's credits are banked
//
// Timed steps run in game time: the fader tweens and the delayed "OnEnterStateDeath" (1 s).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Handle.hpp"
#include "runner/OverridableBehaviour.hpp"

namespace engine {
class Blur;
class CanvasGroup;
class MotionBlur;
class Text;
}  // namespace engine

class PWLTHUD;
class PWLTInfoPopup;
class PWLTLevelXManager;
class PWLTMenuScreen;
class PWLTMenuSystem;
class PWLTPlayerControl;

class PWLTGameSpaceRacerManager : public OverridableBehaviour {
 public:
  enum class GameState { InMenus = 0, Playing = 1, Paused = 2, Dead = 3 };

  static inline engine::Handle<PWLTGameSpaceRacerManager> instance;

  // ---- scene settings ----
  bool disableMenuBlurOnMobile = false;
  bool disableMotionBlurOnMobile = true;
  engine::Handle<engine::Text> continueButtonText;
  std::vector<std::string> gameclips;  // game tunes; one drawn per start

  // ---- state ----
  int continueamount = 1;
  GameState state = GameState::InMenus;
  std::string DoAfterAD;  // "continue", "gameover" or empty
  float creditMultiplier = 1.0f;
  int creditsThisRace = 0;
  float targetDistance = 0.0f;
  bool brokenRecord = false;

  // ---- found at start ----
  engine::Handle<PWLTPlayerControl> player;
  engine::Handle<PWLTLevelXManager> levelXManager;
  engine::Handle<PWLTMenuSystem> menuSystem;
  engine::Handle<PWLTMenuScreen> mainMenu, pauseMenu, restartMenu, storeMenu;
  engine::Handle<PWLTInfoPopup> infoPopup;
  engine::Handle<engine::CanvasGroup> screenFade;
  engine::Handle<engine::MotionBlur> motionBlur;
  engine::Handle<engine::Blur> screenBlur;

  void start() override;
  void UpdateMe() override;
  void onApplicationPause(bool paused) override;
  void onApplicationQuit() override;
  void onDestroy() override;
  bool onMessage(const engine::Message& message) override;

  // ---- bound to the scene's controls ----
  void OnStartGamePressed();
  void OnShowMainMenu();
  void OnContinuePressed();
  void OnReStartGamePressed();
  void QuorzelVideoAdFinished(bool shown);
  void OnShowStorePressed();
  void PauseGame();
  void ResumeGame();
  void ClearInventory();

  void GameOver();
  void Continue();
  void OnEnterStateDeath();

  // ---- statics (without a manager they do nothing; the state reads InMenus) ----
  static void AwardCredits(int credit, int id = 0);
  static void SetCreditMultiplier(float multiplier);
  static void ApplyLife(int amount);
  static void OnGameOver();
  static void OnContinue();
  static void ShowInfo(const std::string& message, int id);
  static void ShowCountdown(const std::string& message, float duration, float fadeTime, int id);

  static int amountContinue();
  static PWLTPlayerControl* Player();
  static PWLTLevelXManager* LevelXManager();
  static PWLTMenuSystem* MenuSystem();
  static GameState CurrentState();
  static int CreditsThisRace();
  // Read from and written to the preference store at every access.
  static int TotalCredits();
  static void SetTotalCredits(int credits);
  static float RecordDistance();
  static void SetRecordDistance(float distance);

  static constexpr const char* kTotalCreditsKey = "PWLTTotalCredits";
  static constexpr const char* kRecordDistanceKey = "PWLTRecordDistance";

 private:
  void OnEnterStateMenus();
  void OnEnterStateGame();
  void FadeIn(float time, std::function<void()> completion);
  void FadeOut(float time);
  void bankCredits();
};

const char* gameStateName(PWLTGameSpaceRacerManager::GameState state);
