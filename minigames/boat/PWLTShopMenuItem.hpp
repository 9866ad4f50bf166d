#pragma once
// One row of the credits store. It makes its own copy of the item template when it wakes, shows
// whether the item is owned, affordable or too dear, and buys it when pressed.
//
//   awake()     copies `itemPrefab` into the scene and finds the row's texts and overlay
//   onEnable()  UpdateStatus
// A row whose template carries no store item logs it, shows its overlay and refuses presses.
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"

namespace engine {
class Text;
}
class PWLTShopItem;

class PWLTShopMenuItem : public engine::Component {
 public:
  engine::Template itemPrefab;
  engine::Handle<PWLTShopItem> item;
  engine::Handle<engine::Text> statusText, costText, costNumText;
  engine::Handle<engine::Object> disabledOverlay;

  static constexpr engine::Color greenText{0.06f, 0.4f, 0.16f, 1.0f};
  static constexpr engine::Color blueText{0.25f, 0.25f, 0.37f, 1.0f};
  static constexpr engine::Color redText{0.75f, 0.11f, 0.11f, 1.0f};
  static constexpr engine::Color greyText{0.2f, 0.2f, 0.2f, 1.0f};

  void awake() override;
  void onEnable() override { UpdateStatus(); }
  virtual void UpdateStatus();
  virtual void OnPressed();

 protected:
  void setStatus(const char* text, engine::Color color);
};
