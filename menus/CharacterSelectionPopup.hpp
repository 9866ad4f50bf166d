#pragma once
// The game-over offer: one random character or kart that the player does not own yet and can
// pay with fewer coins than the wallet holds. The end screens hold one popup of characters and
// one of karts (isKartOffer) and ask them in a coin-flip order until one shows.
//
//   start()  becomes Instance (the last one to start)
// Ownership: characters by "isPurchad" + id, karts by "Kart-" + id; id 0 (the cat and the kart
// every player starts with) always counts as owned. Buying a character stores it, selects it,
// charges and plays the buy sound; buying a kart stores it with its jump and armour levels and
// makes it the current kart, silently. Both then open the confirmation, which calls CallBack
// when it is closed.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "menus/clsPopPu.hpp"
#include "runner/clsAudio.hpp"

class CharacterSelectionPopup : public engine::Component {
 public:
  static inline engine::Handle<CharacterSelectionPopup> Instance;

  std::vector<clsPopPu> PoPup;
  bool isKartOffer = false;  // scene setting: the offers are karts
  engine::Handle<engine::Text> CatName;
  engine::Handle<engine::Image> CatPic;
  engine::Handle<engine::Text> Price;
  engine::Handle<engine::Object> PopUpRoot;
  clsAudio BuySound;
  std::optional<clsPopPu> CurrentCharacter;
  int selectedID = 0;
  engine::Logger debugLog{"Offer: "};

  static constexpr const char* kNewCat = "You have a new baby!";
  static constexpr const char* kNewKart = "You own a new car!";

  // Whether offer `o` is owned, by the key of this popup's kind.
  bool owned(const clsPopPu& o) const;
  // The offers not owned and strictly cheaper than the coins in hand, in list order.
  std::vector<const clsPopPu*> eligible() const;
  // Picks one eligible offer uniformly (the game's seeded random), shows it, returns true;
  // false, showing nothing, when there is none.
  bool CheckIfHaveMOneyToBuyCoins();
  void BuyCat();
  void BuyCar();
  // The confirmation was closed.
  void CallBack();
  // Shows the offer again (nothing changes while it shows).
  void Close();
  // "No thanks": hides the offer.
  void Decline();

  void start() override;
  bool onMessage(const engine::Message& message) override;

 private:
  void charge();
  void confirm(const char* text);
};
