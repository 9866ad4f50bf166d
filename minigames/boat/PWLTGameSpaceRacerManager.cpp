/*
 * Moves the boat game between menus, play, pause and death while keeping its credits and record.
 * Starting a game and returning to the menus both cover the screen with FadeIn, change state in
 * its completion, and uncover it with FadeOut. A run ends through GameOver or Continue, which
 * bring up the restart screen a second later. The buttons there note their choice in DoAfterAD,
 * and the ad's answer leads back into the ordinary start path, where that string decides what is
 * kept. Credits gather in creditsThisRace until bankCredits moves them to the stored total.
 */
#include "minigames/boat/PWLTGameSpaceRacerManager.hpp"

#include <string>

#include <cmath>
#include <set>

#include "engine/anim/Tween.hpp"
#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"
#include "engine/platform/Device.hpp"
#include "engine/platform/Prefs.hpp"
#include "engine/platform/Random.hpp"
#include "engine/render/Antialiasing.hpp"
#include "engine/render/Blur.hpp"
#include "engine/render/MotionBlur.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Text.hpp"
#include "menus/FullScreenAd.hpp"
#include "minigames/boat/PWLTHUD.hpp"
#include "minigames/boat/PWLTInfoPopup.hpp"
#include "minigames/boat/PWLTLevelXManager.hpp"
#include "minigames/boat/PWLTMenuSystem.hpp"
#include "minigames/boat/PWLTPlayerControl.hpp"
#include "minigames/boat/PWLTPowerupManager.hpp"
#include "minigames/boat/PWLTShopItem.hpp"
#include "minigames/boat/PWLTSoundManager.hpp"

using GameState = PWLTGameSpaceRacerManager::GameState;

// The switch has no default, so a compiler can warn when a new state lacks a name; a value outside
// the enum gives "?".
const char* gameStateName(GameState state) {
  switch (state) {
    case GameState::InMenus: return "InMenus";
    case GameState::Playing: return "Playing";
    case GameState::Paused: return "Paused";
    case GameState::Dead: return "Dead";
  }
  return "?";
}

namespace {

bool mobilePlatform() { return engine::App::current().service<engine::Device>().isMobilePlatform(); }

}  // namespace

// ---- start-up -------------------------------------------------------------------------------

void PWLTGameSpaceRacerManager::start() {
  // Set first, because the statics reach the manager through this handle and do nothing while it
  // is empty.
  instance = this;
  player = engine::findObjectOfType<PWLTPlayerControl>(true);
  levelXManager = engine::findObjectOfType<PWLTLevelXManager>(true);
  menuSystem = engine::findObjectOfType<PWLTMenuSystem>(true);
  infoPopup = engine::findObjectOfType<PWLTInfoPopup>(true);
  motionBlur = engine::findObjectOfType<engine::MotionBlur>(true);
  screenBlur = engine::findObjectOfType<engine::Blur>(true);
  if (PWLTMenuSystem* menus = menuSystem.get()) {
    mainMenu = menus->GetScreen("MainMenu");
    pauseMenu = menus->GetScreen("PauseMenu");
    restartMenu = menus->GetScreen("RestartMenu");
    storeMenu = menus->GetScreen("StoreMenu");
  }
  if (engine::Object* fade = engine::find("ScreenFade")) screenFade = fade->getComponent<engine::CanvasGroup>();

  // Fully covered from the first frame; OnEnterStateMenus at the end of start() fades it away.
  if (screenFade) screenFade->alpha = 1.0f;
  creditMultiplier = 1.0f;

  std::set<std::string> ids;
  // insert() reports false for an ID already in the set, so each repeat logs one error; the items
  // themselves are left as they are.
  for (PWLTShopItem* item : engine::findObjectsOfType<PWLTShopItem>(true))
    if (!ids.insert(item->itemID).second)
      engine::logError("Two Shop Items Have the ID " + item->itemID +
                       ". Please make sure all items have a unique ID string");

  const bool mobile = mobilePlatform();
  if (engine::MotionBlur* blur = motionBlur.get()) {
    blur->preview = true;
    blur->previewScale = {0, 0, 0};
    if (mobile && disableMotionBlurOnMobile) blur->setEnabled(false);
  }
  if (screenBlur && mobile && disableMenuBlurOnMobile) {
    screenBlur->setEnabled(false);
    // Dropping the handle is what keeps the blur off: OnEnterStateMenus enables whatever
    // screenBlur still points to. The motion blur keeps its handle, since UpdateMe only changes
    // its scale and never enables it.
    screenBlur = nullptr;
  }
  if (auto* aa = engine::findObjectOfType<engine::Antialiasing>(true); aa && mobile) aa->setEnabled(false);

  // Last, because it uses the screens, player, track and fader found above.
  OnEnterStateMenus();
}

// ---- states ---------------------------------------------------------------------------------

void PWLTGameSpaceRacerManager::OnEnterStateMenus() {
  // Runs at start-up and under the covered screen after OnShowMainMenu, so the player and track
  // can be reset out of sight. Credits of the last game are not banked here; they wait for the
  // store, the next fresh game or the app's pause or exit.
  if (menuSystem) menuSystem->ShowScreen(mainMenu.get(), 0.5f);
  if (player) player->obj().setActive(false);
  if (levelXManager) levelXManager->Reset();
  creditMultiplier = 1.0f;
  state = GameState::InMenus;
  if (screenBlur) screenBlur->setEnabled(true);
  PWLTSoundManager::PlayMusic("IntroLoop");
  FadeOut(1.0f);
}

void PWLTGameSpaceRacerManager::OnStartGamePressed() {
  PWLTSoundManager::PlaySfx("ButtonPress");
  if (menuSystem) menuSystem->ExitAll(0.5f);
  // The game is set up only once the screen is covered; until then the state stays what it was.
  FadeIn(0.8f, [this] { OnEnterStateGame(); });
}

// Sets up play behind the covered screen. DoAfterAD separates the two ways in: "continue" keeps
// the track, credits, multiplier and record target and uses up one continue, while any other
// value, including the empty one before the first ad, starts afresh.
void PWLTGameSpaceRacerManager::OnEnterStateGame() {
  if (menuSystem && menuSystem->HUD()) menuSystem->HUD()->Show();
  if (screenBlur) screenBlur->setEnabled(false);
  PWLTPlayerControl* boat = player.get();
  if (boat) {
    boat->obj().setActive(true);
    boat->Reset();
  }
  if (DoAfterAD != "continue") {
    // A fresh game: the credits of the previous one are banked now.
    bankCredits();
    // Back to 1 before the items hear of the new game, so an item that sets the multiplier from
    // OnGameStarted keeps its effect.
    creditMultiplier = 1.0f;
    for (PWLTShopItem* item : engine::findObjectsOfType<PWLTShopItem>(true)) item->OnGameStarted();
    // The record as it stood at the start stays the mark for the whole game, although UpdateMe
    // overwrites the stored one. With no record yet (0) brokenRecord starts true, so a first game
    // raises no "NEW RECORD!" message.
    targetDistance = RecordDistance();
    brokenRecord = targetDistance == 0.0f;
    if (levelXManager) levelXManager->StartGame();
    if (boat) boat->continueamount = 1;
    continueamount = 1;
  } else {
    // The manager and the boat each hold a count of continues, and both must change together, here
    // and in ApplyLife.
    continueamount -= 1;
    if (boat) boat->continueamount -= 1;
  }
  state = GameState::Playing;
  if (!gameclips.empty()) {
    auto& random = engine::App::current().service<engine::RandomService>().random();
    PWLTSoundManager::PlayMusic(gameclips[size_t(random.range(0, int(gameclips.size())))]);
  }
  FadeOut(0.4f);
}

void PWLTGameSpaceRacerManager::UpdateMe() {
  PWLTPlayerControl* boat = player.get();
  if (engine::MotionBlur* blur = motionBlur.get(); blur && boat) {
    engine::Vec3 motion(boat->Steer(), 0.0f, boat->Speed());
    const float length = glm::length(motion);
    // Caps the blur vector at length 10 and keeps its direction: steer 12 and speed 16 have length
    // 20, so both are halved to 6 and 8.
    if (length > 10.0f) motion *= 10.0f / length;
    blur->previewScale = motion;
  }
  if (continueButtonText) continueButtonText->text = std::to_string(continueamount) + "x Continue";

  if (state != GameState::Playing) return;
  const float distance = levelXManager ? levelXManager->TotalDistance() : 0.0f;
  // With an old record of 500, the first frame beyond 500 shows the message once; that frame and
  // each later one store the new distance, so the record survives even if the game never reaches
  // GameOver.
  if (distance > targetDistance) {
    if (!brokenRecord) {
      ShowInfo("NEW RECORD!", 0);
      if (menuSystem && menuSystem->HUD()) menuSystem->HUD()->OnNewRecord();
      brokenRecord = true;
    }
    SetRecordDistance(distance);
  }
  if (engine::Input::keyPressed(engine::Key::Escape)) PauseGame();
}

void PWLTGameSpaceRacerManager::PauseGame() {
  // Only a running game can be paused, so a pause button pressed in the menus or after death does
  // nothing.
  if (state != GameState::Playing) return;
  // Stops game time, which also holds the game-time tweens and delayed calls until ResumeGame sets
  // the scale back to 1.
  engine::Time::setTimeScale(0.0f);
  state = GameState::Paused;
  PWLTSoundManager::PlaySfx("Pause");
  PWLTSoundManager::PauseMusic(0.5f);
  if (pauseMenu) pauseMenu->Show(0.3f, TransitionDirection::Forward);
}

void PWLTGameSpaceRacerManager::ResumeGame() {
  engine::Time::setTimeScale(1.0f);
  state = GameState::Playing;
  PWLTSoundManager::PlaySfx("Pause");
  PWLTSoundManager::UnpauseMusic();
  if (pauseMenu) pauseMenu->Hide(0.3f, TransitionDirection::Back);
}

// The end of a run that may still be continued. The state is not set to Dead, so
// onApplicationPause leaves the credits with the game while the player decides.
void PWLTGameSpaceRacerManager::Continue() {
  if (menuSystem) {
    if (menuSystem->HUD()) menuSystem->HUD()->Hide();
    menuSystem->ShowContinueButton(true);
  }
  PWLTSoundManager::PauseMusic(0.2f);
  invoke("OnEnterStateDeath", 1.0);
}

// The final end of a run: power-ups are cancelled and the continue button is hidden. Setting Dead
// stops the record and Escape handling in UpdateMe and lets onApplicationPause bank the credits.
void PWLTGameSpaceRacerManager::GameOver() {
  const float distance = levelXManager ? levelXManager->TotalDistance() : 0.0f;
  // Compares with the stored record, not targetDistance, so a distance UpdateMe has already saved
  // is not written again.
  if (distance > RecordDistance()) SetRecordDistance(distance);
  PWLTPowerupManager::CancelAllPowerups();
  state = GameState::Dead;
  if (menuSystem) {
    menuSystem->ShowContinueButton(false);
    if (menuSystem->HUD()) menuSystem->HUD()->Hide();
  }
  PWLTSoundManager::PauseMusic(0.2f);
  // The name must match the route in onMessage, or the restart screen would not appear.
  invoke("OnEnterStateDeath", 1.0);
}

void PWLTGameSpaceRacerManager::OnEnterStateDeath() {
  if (menuSystem) menuSystem->ShowScreen(restartMenu.get(), 0.5f);
}

// ---- the restart screen and the ad service --------------------------------------------------

void PWLTGameSpaceRacerManager::OnContinuePressed() {
  // Set before the request, because the answer reads it to learn what was asked for.
  DoAfterAD = "continue";
  askForFullScreenAd(obj(), "QuorzelShowVideoAdInstant");
}

void PWLTGameSpaceRacerManager::OnReStartGamePressed() {
  DoAfterAD = "gameover";
  askForFullScreenAd(obj(), "QuorzelShowVideoAd");
}

// Both choices take the same start path, and the result of the ad makes no difference. An answer
// that arrives before any choice was made is ignored.
void PWLTGameSpaceRacerManager::QuorzelVideoAdFinished(bool /*shown*/) {
  // Left as it is: entering the game reads it to tell a continued game from a fresh one.
  if (DoAfterAD == "gameover" || DoAfterAD == "continue") OnStartGamePressed();
}

void PWLTGameSpaceRacerManager::OnShowMainMenu() {
  // Clears an earlier "continue"; otherwise the next start from the main menu would resume the old
  // run and use up a continue.
  DoAfterAD = "gameover";
  PWLTSoundManager::PlaySfx("ButtonPress");
  if (menuSystem) menuSystem->ExitAll(0.5f);
  FadeIn(0.8f, [this] { OnEnterStateMenus(); });
}

void PWLTGameSpaceRacerManager::OnShowStorePressed() {
  // Banked before the store opens, so TotalCredits() already includes the last game's earnings.
  bankCredits();
  PWLTSoundManager::PlaySfx("ButtonPress");
  if (menuSystem) menuSystem->ShowScreen(storeMenu.get(), 0.5f);
}

void PWLTGameSpaceRacerManager::ClearInventory() {
  for (PWLTShopItem* item : engine::findObjectsOfType<PWLTShopItem>(true)) item->Count(0);
}

// Receives by name the ad's answer and the delayed call from GameOver and Continue; renaming
// either method means changing these strings and their senders too.
bool PWLTGameSpaceRacerManager::onMessage(const engine::Message& m) {
  return m.route("QuorzelVideoAdFinished", this, &PWLTGameSpaceRacerManager::QuorzelVideoAdFinished) ||
         m.route("OnEnterStateDeath", this, &PWLTGameSpaceRacerManager::OnEnterStateDeath);
}

// ---- banking --------------------------------------------------------------------------------

void PWLTGameSpaceRacerManager::bankCredits() {
  if (creditsThisRace == 0) return;
  SetTotalCredits(TotalCredits() + creditsThisRace);
  creditsThisRace = 0;
}

// While a game runs (or waits for its continue) its credits stay with it; once it has ended they
// are banked before the app may go away.
void PWLTGameSpaceRacerManager::onApplicationPause(bool paused) {
  if (paused && (state == GameState::Dead || state == GameState::InMenus)) bankCredits();
}

void PWLTGameSpaceRacerManager::onApplicationQuit() { bankCredits(); }
void PWLTGameSpaceRacerManager::onDestroy() { bankCredits(); }

// ---- the fader ------------------------------------------------------------------------------

void PWLTGameSpaceRacerManager::FadeIn(float time, std::function<void()> completion) {
  engine::CanvasGroup* fader = screenFade.get();
  if (!fader) {
    if (completion) completion();
    return;
  }
  fader->obj().setActive(true);
  fader->alpha = 0.0f;
  // The tween's callbacks hold a handle and test it at each step, since the fader may be gone
  // before the tween ends.
  engine::Handle<engine::CanvasGroup> group = fader;
  auto tween = engine::Tween::current().floatTo([group] { return group ? group->alpha : 0.0f; },
                                                [group](float a) {
                                                  if (group) group->alpha = a;
                                                },
                                                1.0f, time);
  tween.setOwner(object());
  if (completion) tween.setOnComplete(std::move(completion));
}

void PWLTGameSpaceRacerManager::FadeOut(float time) {
  engine::CanvasGroup* fader = screenFade.get();
  // An inactive fader is already out of the way, so there is nothing to uncover.
  if (!fader || !fader->obj().activeInHierarchy()) return;
  engine::Handle<engine::CanvasGroup> group = fader;
  engine::Tween::current()
      .floatTo([group] { return group ? group->alpha : 0.0f; },
               [group](float a) {
                 if (group) group->alpha = a;
               },
               0.0f, time)
      .setOwner(object())
      .setOnComplete([group] {
        // Switched off once transparent; FadeIn switches it on again.
        if (group) group->obj().setActive(false);
      });
}

// ---- statics --------------------------------------------------------------------------------

void PWLTGameSpaceRacerManager::AwardCredits(int credit, int /*id*/) {
  // Rounds each award up separately: 5 credits at 1.5 give 7.5, counted as 8, and two such awards
  // give 16 rather than 15.
  if (auto* m = instance.get()) m->creditsThisRace += int(std::ceil(float(credit) * m->creditMultiplier));
}

void PWLTGameSpaceRacerManager::SetCreditMultiplier(float multiplier) {
  if (auto* m = instance.get()) m->creditMultiplier = multiplier;
}

void PWLTGameSpaceRacerManager::ApplyLife(int amount) {
  auto* m = instance.get();
  if (!m) return;
  m->continueamount += amount;
  if (m->player) m->player->continueamount += amount;
}

void PWLTGameSpaceRacerManager::OnGameOver() {
  if (auto* m = instance.get()) m->GameOver();
}

void PWLTGameSpaceRacerManager::OnContinue() {
  if (auto* m = instance.get()) m->Continue();
}

// Holds the message for 2 s with 0.3 s fades; the id picks the popup's picture, and 0 means none.
void PWLTGameSpaceRacerManager::ShowInfo(const std::string& message, int id) {
  if (auto* m = instance.get(); m && m->infoPopup) m->infoPopup->ShowMessage(message, 2.0f, 0.3f, id);
}

void PWLTGameSpaceRacerManager::ShowCountdown(const std::string& message, float duration, float fadeTime, int id) {
  if (auto* m = instance.get(); m && m->infoPopup) m->infoPopup->ShowCountdown(message, duration, fadeTime, id);
}

int PWLTGameSpaceRacerManager::amountContinue() {
  auto* m = instance.get();
  return m ? m->continueamount : 0;
}

PWLTPlayerControl* PWLTGameSpaceRacerManager::Player() {
  auto* m = instance.get();
  return m ? m->player.get() : nullptr;
}

PWLTLevelXManager* PWLTGameSpaceRacerManager::LevelXManager() {
  auto* m = instance.get();
  return m ? m->levelXManager.get() : nullptr;
}

PWLTMenuSystem* PWLTGameSpaceRacerManager::MenuSystem() {
  auto* m = instance.get();
  return m ? m->menuSystem.get() : nullptr;
}

GameState PWLTGameSpaceRacerManager::CurrentState() {
  auto* m = instance.get();
  return m ? m->state : GameState::InMenus;
}

int PWLTGameSpaceRacerManager::CreditsThisRace() {
  auto* m = instance.get();
  return m ? m->creditsThisRace : 0;
}

// The keys as strings made once: the HUD reads the record and a race past it writes it every
// frame.
namespace {
const std::string& totalCreditsKey() {
  static const std::string key(PWLTGameSpaceRacerManager::kTotalCreditsKey);
  return key;
}
const std::string& recordDistanceKey() {
  static const std::string key(PWLTGameSpaceRacerManager::kRecordDistanceKey);
  return key;
}
}  // namespace

int PWLTGameSpaceRacerManager::TotalCredits() { return engine::prefs().getInt(totalCreditsKey(), 0); }
void PWLTGameSpaceRacerManager::SetTotalCredits(int credits) { engine::prefs().setInt(totalCreditsKey(), credits); }
// Reads 0 when nothing is stored, which OnEnterStateGame takes as having no record yet.
float PWLTGameSpaceRacerManager::RecordDistance() { return engine::prefs().getFloat(recordDistanceKey(), 0.0f); }
void PWLTGameSpaceRacerManager::SetRecordDistance(float distance) {
  engine::prefs().setFloat(recordDistanceKey(), distance);
}
