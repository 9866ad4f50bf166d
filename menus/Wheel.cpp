/*
 * Turns a swipe or button press into a slowing spin and books the stopped segment's prize. Input
 * reaches spin(), whose routine turns the wheel and ends in payPrize(); that pays the wallet and
 * counts the gain in the matching EarnGifts record, which bankrupt() later uses to take it back.
 * Two flags gate input: isStartRotating covers the spin, and isWheelActive covers the time the
 * prize display is open, until setWheelActive() brings it back.
 */
#include "menus/Wheel.hpp"

#include <cmath>
#include <string>

#include "engine/anim/Animation.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Message.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"
#include "menus/ScreenTools.hpp"
#include "menus/WheelGIfts.hpp"
#include "runner/ShopData.hpp"

namespace {

using S = enumWheelSelection;

// What a paying segment pays into, under which key, how much, and the display's picture.
struct Prize {
  S record;
  std::int32_t* amount;
  const char* key;
  int gain;
  bool coins;
  int picture;
};

// The gain column decides the payment, not the name: C10000 pays 2000. Pictures are the numbers
// WheelGIfts::WitOutCharacter() understands, so both tables must change together.
const Prize kPrizes[] = {
    {S::C1000, &ShopData::CoinsInHand, "CoinsInHand", 1000, true, 0},
    {S::C500, &ShopData::CoinsInHand, "CoinsInHand", 500, true, 1},
    {S::C200, &ShopData::CoinsInHand, "CoinsInHand", 200, true, 2},
    {S::C100, &ShopData::CoinsInHand, "CoinsInHand", 100, true, 3},
    {S::C10000, &ShopData::CoinsInHand, "CoinsInHand", 2000, true, 4},
    {S::Magnet, &ShopData::MagnetInHjand, "MagnetInHjand", 1, false, 5},
    {S::StreeingWheel, &ShopData::KartInHand, "KartInHand", 1, false, 6},
    {S::SupperPower, &ShopData::ShieldLevel, "ShieldLevel", 1, false, 7},
    {S::Shoue, &ShopData::JumpShoueInHand, "JumpShoueInHand", 1, false, 9},
    {S::Life, &ShopData::KeyInHand, "KeyInHand", 1, false, 11},
};

// The question mark's ten prizes, by draw.
constexpr S kQuestion[10] = {S::C100,  S::C1000, S::C10000, S::C200,          S::C500,
                             S::Life, S::Magnet, S::Shoue,  S::StreeingWheel, S::SupperPower};

constexpr int kBankruptPicture = 10;

const Prize* prizeOf(S selection) {
  for (const Prize& p : kPrizes)
    if (p.record == selection) return &p;
  return nullptr;
}

}  // namespace

void Wheel::start() {
  EarnGifts = WheelGifts;
  refreshCounters();
  isWheelActive = true;
}

void Wheel::update() {
  if (isStartRotating || !isWheelActive) return;
  if (engine::Input::keyReleased(engine::Key::Escape)) {
    LoadMainmenue();
    return;
  }
  const engine::Pointer p = engine::Input::pointer();
  // The release is judged before y takes a new press, so one frame holding both compares with the
  // earlier press. Pressed at 300, a release at 301 or 299 spins and one at 300.5 does not.
  if (p.released && std::abs(p.releasePosition.y - y) >= 1) spin(screens::random().range(SpinMinSpeed, SpinMaxSpeed));
  if (p.pressed) y = p.position.y;
}

void Wheel::SpeeinWHeel() { spin(screens::random().range(SpinMinSpeed, SpinMaxSpeed)); }

bool Wheel::spin(float speed) {
  if (isStartRotating || !isWheelActive) return false;
  // Set before the routine starts, so a second request in the same frame is refused.
  isStartRotating = true;
  startRoutine(Spin(speed));
  return true;
}

engine::Routine Wheel::Spin(float speed) {
  screens::show(Hand, false);
  if (engine::Object* button = PressButton.get()) {
    if (auto* clip = button->getComponent<engine::Animation>()) clip->stop();
    button->setActive(false);
  }
  constexpr float kDeceleration = 2;
  // Losing 2 per second, a start speed of 30 runs about 15 s and one of 40 about 20 s.
  while (speed >= 0) {
    obj().rotate({0, 0, speed});
    speed -= kDeceleration * float(engine::Time::deltaTime());
    co_await engine::nextFrame();
  }
  // WheelSelection is read only now, once the wheel has stopped, so segments passed on the way do
  // not count.
  payPrize(WheelSelection);
  screens::show(PressButton, true);
  isStartRotating = false;
}

clsWheelGifts* Wheel::record(S selection) const {
  for (const auto& r : EarnGifts)
    if (r && r->selection == selection) return r.get();
  return nullptr;
}

void Wheel::payPrize(S selection, std::optional<int> questionDraw) {
  WheelGIfts* display = wheelGIfts.get();
  // The display's onEnable() hides every picture and stops wheel input, so it is activated before
  // WitOutCharacter() shows one.
  if (display) display->obj().setActive(true);
  int picture = -1;
  if (selection == S::Bankrupt) {
    bankrupt();
    picture = kBankruptPicture;
  } else {
    // The question mark is swapped for an ordinary prize and then paid by the same path: draw 2
    // gives C10000, so 2000 coins and picture 4.
    if (selection == S::Qustion) {
      const int draw = questionDraw ? *questionDraw : screens::random().range(0, 10);
      selection = draw >= 0 && draw < 10 ? kQuestion[draw] : S(-1);
    }
    if (const Prize* prize = prizeOf(selection)) {
      // Without a record Bankrupt could not take the prize back, so nothing is paid.
      if (clsWheelGifts* r = record(prize->record)) {
        screens::pay(*prize->amount, prize->key, prize->gain);
        r->Items += prize->gain;
        if (prize->coins) TotalCoins += prize->gain;
        picture = prize->picture;
      } else {
        engine::logWarning("Wheel: no prize record for segment " + std::to_string(int(prize->record)) + "; nothing paid");
      }
    }
  }
  if (display && picture >= 0) display->WitOutCharacter(picture);
  refreshCounters();
}

// After wins of 1000 and 200 coins and one magnet it takes back 1000, 200 and 1. Zeroing Items
// keeps a second Bankrupt from taking them again.
void Wheel::bankrupt() {
  TotalCoins = 0;
  for (const auto& r : EarnGifts) {
    if (!r) continue;
    if (const Prize* prize = prizeOf(r->selection)) {
      screens::pay(*prize->amount, prize->key, -r->Items);
      r->Items = 0;
    }
  }
}

void Wheel::refreshCounters() {
  screens::write(Coins, TotalCoins);
  for (const auto& r : EarnGifts) {
    if (!r) continue;
    engine::Button* counter = nullptr;
    switch (r->selection) {
      case S::SupperPower: counter = Shield.get(); break;
      case S::Life: counter = Life.get(); break;
      case S::Magnet: counter = Magnet.get(); break;
      case S::StreeingWheel: counter = Kart.get(); break;
      case S::Shoue: counter = Shoue.get(); break;
      default: continue;
    }
    if (!counter) continue;
    counter->interactable = r->Items != 0;
    screens::write(counter->object(), std::to_string(r->Items));
  }
}

float Wheel::angle() const {
  const float z = std::fmod(obj().localEulerAngles().z, 360.0f);
  // fmod keeps the sign, so -30 becomes 330, while 725 becomes 5.
  return z < 0 ? z + 360 : z;
}

void Wheel::setWheelActive() { startRoutine(ReArm()); }

engine::Routine Wheel::ReArm() {
  co_await engine::waitSeconds(0.5);
  isWheelActive = true;
}

void Wheel::LoadMainmenue() { screens::load("MainMenue"); }

bool Wheel::onMessage(const engine::Message& message) {
  return message.route("SpeeinWHeel", this, &Wheel::SpeeinWHeel) ||
         message.route("setWheelActive", this, &Wheel::setWheelActive) ||
         message.route("LoadMainmenue", this, &Wheel::LoadMainmenue);
}
