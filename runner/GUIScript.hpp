#pragma once
// The run's heads-up display: the texts, icons, timer rings and tutorial hands that the runner
// and its power-ups write to, the lives shown every frame, the five power-up buttons refreshed
// from the wallet's stocks, pause and restart, and the root of the level-won screen.
//
//   start()   becomes Instance (each run scene has its own display; it is not cleared) and
//             refreshes the buttons once, at the end of its first frame
//   update()  per frame: the lives text
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Routine.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Sprite.hpp"
#include "engine/ui/Text.hpp"

class GUIScript : public engine::Component {
 public:
  static inline engine::Handle<GUIScript> Instance;

  engine::Handle<engine::Object> GameWin;   // root of the level-won screen
  engine::Handle<engine::Text> Score;       // run distance, written by the runner every step
  engine::Handle<engine::Text> Coins;       // coins of this run, written on each coin
  engine::Handle<engine::Text> Keys;        // lives held, written here every frame
  engine::Handle<engine::Object> WhiteFlash;
  engine::Handle<engine::Object> PaueRoot;  // root of the pause screen

  // The five buttons: timer ring, icon, count badge (its text is a child).
  engine::Handle<engine::Image> SuperPowerTimer, SupperPowerImage, SupperPowerNumber;  // shield
  engine::Handle<engine::Image> SpringShoueTimer, SpringShoueImage, SpringShoueNumber;
  engine::Handle<engine::Image> MagnetTimer, MagnetImage, MagnetNumbrs;
  engine::Handle<engine::Image> JetTimer, JetIMage, JetNumber;
  engine::Handle<engine::Image> kartImagel, kartNumber;  // the kart has no ring
  // Ring and icon of the running vehicle, with the icon's three pictures.
  engine::Handle<engine::Image> TimerVehicale, vehicale;
  engine::Sprite Motor_Bike_Sprite, Jet_Sprite, JumperSprite;
  // Tutorial hands at the shield, shoes, magnet, kart and jet buttons.
  engine::Handle<engine::Object> HandSupperPower, HandShoue, HandMagnet, HandWheel, HandRocket;

  // The hands stop once this many have been shown over the player's runs ("HandShow").
  static constexpr int kLastHand = 4;

  // Writes a whole number into a text, keeping the text's storage (no allocation per frame).
  static void writeNumber(engine::Text* text, long long value);

  // One refresh of the five buttons at the end of the current frame: badges from the stocks,
  // stocked icons opaque, and during the first runs one tutorial hand.
  engine::Routine UpdatePuwerUpas();
  // Shows the pause screen and stops game time.
  void Pause();
  // A fresh run of the same scene.
  void RestartGame();

  void start() override;
  void update() override;
  bool onMessage(const engine::Message& message) override;
};
