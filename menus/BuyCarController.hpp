#pragma once
// The kart garage: one kart of `Cars` on show at a time, with its armour and jump levels as two
// rows of five markers and a buy, select or selected button. The player pages with the two held
// scroll buttons, by swiping, or by tapping a thumbnail (CarSelectionClick). Bought karts are
// stored as "Kart-<id>" = 1; the chosen one as "CurrentCar" with its levels in "KartJump" and
// "KartShield", which the run reads.
//
//   onEnable()    hides the menu cat, shows the stored current kart
//   start()       becomes Instance and puts SelectedID back to 0 (after the first opening the
//                 current kart is on show while SelectedID says 0 until a kart is shown again)
//   update()      the held scroll buttons and their visibility
//   lateUpdate()  the swipe
//   onDisable()   shows the cat again
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Scrollbar.hpp"
#include "engine/ui/Text.hpp"

// One kart of the garage list; the list holds ids 0 to count - 1 in order.
struct clsBuyCar {
  int CarID = 0;
  int Coins = 0;  // price
  int Amor = 1;   // armour level, 1 to 5
  int Jump = 1;   // jump level, 1 to 5
  engine::Handle<engine::Object> MainObject;  // the model on show
};

class BuyCarController : public engine::Component {
 public:
  static inline engine::Handle<BuyCarController> Instance;

  std::vector<clsBuyCar> Cars;
  engine::Handle<engine::Object> BuyButton, SelectBtton, SelectedButton;
  engine::Handle<engine::Text> Price;
  engine::Handle<engine::Text> CoinsLeft;
  engine::Handle<engine::Scrollbar> SBar;
  engine::Handle<engine::Object> LeftButton, RightButton;
  engine::Handle<engine::Object> NotHaveMoney;
  engine::Handle<engine::Object> ALevel1A, ALevel2A, ALevel3A, ALevel4A, ALevel5A;
  engine::Handle<engine::Object> SLevel1A, SLevel2A, SLevel3A, SLevel4A, SLevel5A;
  engine::Handle<engine::Object> cat;

  int SelectedID = 0;
  bool FPressed = false, BPressed = false;
  bool isPressed = false;
  engine::Vec3 IniPos{0, 0, 0};
  float SbValue = 0;

  // Shows kart `ID`: its model, its button, its price, its markers.
  void SelectCar(int ID);
  void SetAmorAndJump();
  void BuyCar();
  void Select();
  void PressedF() { FPressed = true; }
  void FReleced() { FPressed = false; }
  void PressedB() { BPressed = true; }
  void BReleced() { BPressed = false; }

  // "Kart-<id>", the key that marks a kart as owned.
  static std::string ownedKey(int id);
  static bool owned(int id);

  void onEnable() override;
  void start() override;
  void update() override;
  void lateUpdate() override;
  void onDisable() override;

 private:
  const clsBuyCar* find(int id) const;
  void storeCurrent(const clsBuyCar* car);
};

// A kart thumbnail: shows its kart in the garage; its lock shows while the kart is not owned
// (kart 0 never locks), checked when enabled and on every wallet event.
class CarSelectionClick : public engine::Component {
 public:
  int CarID = 0;
  engine::Handle<engine::Object> Lock;

  void CarClick();
  void refreshLock();
  void onEnable() override;
  void onDisable() override;
};

// Carried by the upgrade panel's garage button; it does nothing.
class BuyUpgrads : public engine::Component {};
