#pragma once
// The prize wheel: a vertical swipe or the spin button sets it turning, it slows by itself, and
// the segment under the pointer when it stops (reported by its WheelTrigger) pays straight
// into the wallet, saving the amount's key at once without the wallet's event. The prize
// display (WheelGIfts) shows the prize; the wheel waits until the display has closed. The
// Bankrupt segment takes back everything this wheel paid since it started.
//
//   start()   copies the records into EarnGifts, fills the counters, accepts input
//   update()  per frame while idle: the back key leaves for "MainMenue"; a release 1 px or more
//             above or below its press starts a spin
// The spin turns speed degrees each frame whatever the frame time and slows by 2 degrees per
// frame for every second of frame time (game time).
#include <optional>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Routine.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "menus/clsWheelGifts.hpp"

class WheelGIfts;

class Wheel : public engine::Component {
 public:
  static inline enumWheelSelection WheelSelection = enumWheelSelection::Qustion;

  WheelGiftList WheelGifts;  // scene: one record per segment kind that pays
  WheelGiftList EarnGifts;   // the same records, taken at start
  engine::Handle<engine::Text> Coins;  // TotalCoins
  // Counters of what was won; each shows its count on its child text.
  engine::Handle<engine::Button> Life, Magnet, Shield, Shoue, Kart;
  engine::Handle<engine::Button> Jet;  // not updated
  engine::Handle<engine::Object> Hand;         // the swipe hint, gone with the first spin
  engine::Handle<engine::Object> PressButton;  // the spin button, hidden during a spin
  float SpinMinSpeed = 30;  // degrees per frame
  float SpinMaxSpeed = 40;
  engine::Handle<WheelGIfts> wheelGIfts;  // the prize display
  int TotalCoins = 0;
  bool isStartRotating = false;
  float y = 0;  // pointer height at the last press, pixels
  bool isWheelActive = true;

  // The spin button: a spin at a random start speed.
  void SpeeinWHeel();
  // After the prize display closed: accept input again in 0.5 s of game time.
  void setWheelActive();
  void LoadMainmenue();

  // A spin at the given start speed (degrees per frame); false when one runs or the wheel is
  // not active.
  bool spin(float speed);
  // Pays the segment's prize; a question draw from 0 to 9 is taken from the random source
  // unless given.
  void payPrize(enumWheelSelection selection, std::optional<int> questionDraw = {});
  void refreshCounters();
  // The wheel's turn about its own z axis, in degrees [0, 360).
  float angle() const;

  void start() override;
  void update() override;
  bool onMessage(const engine::Message& message) override;

 private:
  engine::Routine Spin(float speed);
  engine::Routine ReArm();
  void bankrupt();
  clsWheelGifts* record(enumWheelSelection selection) const;
};
