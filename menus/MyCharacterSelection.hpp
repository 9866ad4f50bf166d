#pragma once
// The character shop: one dressed cat of CharacterSelection on show at a time, with its name,
// description, props, effect and a buy, select or selected button with the price in the
// character's currency (teddy bears when it has a teddy price, else potions, else coins).
// Paging as in the kart garage, or by tapping a slot (SelectCharacter). The choice is stored
// as "SelectedCharater", ownership as "isPurchad<id>" (character 0 is always owned).
//
// With isEndLevel set it only dresses a display model with the stored character, one frame
// after it is enabled.
//
//   awake()      becomes instance, owns character 0
//   onEnable()   shows the stored character as selected, follows the wallet, hides the cat
//   update()     the held scroll buttons; lateUpdate() the swipe
//   onDisable()  stops following, shows the cat
#include <string>
#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/ui/Scrollbar.hpp"
#include "engine/ui/Text.hpp"
#include "runner/clsAudio.hpp"
#include "runner/clsCharacterSelection.hpp"

namespace characters {
// The skin material a dressing changes, as the renderer's own copy names it.
inline constexpr const char* kSkinMaterial = "3duToonBabyTex (Instance)";
// Dresses Body with the character's dress and every skin material of Skin with its skin.
void dress(const clsCharacterSelection& c, engine::MeshRenderer* body, engine::MeshRenderer* skin);
// "isPurchad<id>".
std::string ownedKey(int id);
int selected();
}  // namespace characters

class MyCharacterSelection : public engine::Component {
 public:
  using NewCharacterSelectedDelegate = engine::Event<int>::Fn;
  enum class Currency { Robots, Potions, Coins };

  static inline engine::Handle<MyCharacterSelection> instance;
  static inline int CurrentSelectedID = 0;
  static inline engine::Event<int> onNewCharacterSelected;

  std::vector<engine::Handle<engine::Object>> AllPRopes;
  std::vector<clsCharacterSelection> CharacterSelection;
  engine::Handle<engine::Object> BuyButton, SelectButton, Selected;
  engine::Handle<engine::Text> Price;
  engine::Handle<engine::Object> CoinsIcon, RobotIcon, PotionIcon;
  engine::Handle<engine::Text> CharacterName, Descripation;
  engine::Handle<engine::Text> CoinsInHand, RobotsInHand, PotionsInHand;
  engine::Handle<engine::MeshRenderer> Body;
  engine::Handle<engine::MeshRenderer> Skin;
  engine::Handle<engine::Animator> Anm;
  engine::Handle<engine::Scrollbar> SBar;
  engine::Handle<engine::Object> LeftButton, RightButton;
  engine::Handle<engine::Object> NoCoins;
  engine::Handle<engine::Text> NoCoinsText;
  clsAudio BuyButtonSound;
  engine::Handle<engine::Object> cat;
  engine::Handle<engine::Object> UsedEffect;
  bool isEndLevel = false;
  bool FPressed = false, BPressed = false;
  bool isPressed = false;
  engine::Vec3 IniPos{0, 0, 0};
  float SbValue = 0;

  static Currency currencyOf(const clsCharacterSelection& c);
  // The text shown when the currency falls short.
  static const char* shortText(Currency currency);

  void ChangeCharacter(int id);
  void BuyCharacter();
  void SelectCharacter();
  void PressedF() { FPressed = true; }
  void FReleced() { FPressed = false; }
  void PressedB() { BPressed = true; }
  void BReleced() { BPressed = false; }

  void awake() override;
  void onEnable() override;
  void update() override;
  void lateUpdate() override;
  void onDisable() override;

 private:
  const clsCharacterSelection* find(int id) const;
  void showSelected(bool withCoins);  // the stored choice, shown as selected
  void showProps(const clsCharacterSelection* c);
  void showAmount(const clsCharacterSelection& c);
  void animate();
  engine::Routine dressLater();
};

// A slot of the shop's strip: its lock shows while the character is not owned, its mark while
// it is the stored choice; a tap shows the character in the shop.
class SelectCharacter : public engine::Component {
 public:
  int CharacterID = 0;
  engine::Handle<engine::Object> SelectedObject;
  engine::Handle<engine::Object> LOckedImage;
  std::vector<engine::Handle<engine::Object>> PreDeactivateCurrency;
  engine::Handle<engine::Object> ShowCurrency;

  void ButtonClick();
  void onEnable() override;
  void onDisable() override;
};

// Dresses an intro scene's cat with the stored character when enabled.
class IntroCharacterChange : public engine::Component {
 public:
  std::vector<clsCharacterSelection> CharacterSelection;
  engine::Handle<engine::MeshRenderer> Skin;  // may be empty

  void onEnable() override;
};
