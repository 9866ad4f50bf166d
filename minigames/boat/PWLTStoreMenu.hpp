#pragma once
// The credits store screen: the player's credit total over the rows of items.
//
//   awake()  the screen's wake step, then finds its "CreditText"
//   Show()   writes the credit total, then shows as any screen
#include "minigames/boat/PWLTMenuScreen.hpp"

namespace engine {
class Text;
}

class PWLTStoreMenu : public PWLTMenuScreen {
 public:
  engine::Handle<engine::Text> availableFunds;

  void awake() override;
  void Show(float fade, TransitionDirection direction, std::function<void()> callback = {}) override;

  // The credit total again and every active row's status (after a press).
  void RefreshItemStatus();
  // Bound to the store's exit button: back to the screen that opened the store.
  void ExitStore();

 private:
  void showFunds();
};
