#pragma once
// The main menu's shops, each built into the panel the menu gives it: the upgrade cards and the
// garage they open, the lives purchase, and the character shop with the dressed menu cat.
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"

class BuyLife;

namespace scenes {

// The four upgrade cards on the upgrade panel, and a button there that opens the garage (a
// panel of its own on `canvas`; the kart models stand on `stage`, the menu cat hides).
void buildUpgradeShop(engine::Object* canvas, engine::Object* upgradePanel, engine::Object* stage,
                      engine::Object* cat);
// The lives purchase on the lives panel.
void buildLifeShop(engine::Object* lifePanel);
// A lives purchase button on `card` (centre-anchored at `at`); `parent` hides when the
// confirmation closes.
inline constexpr int kLifePrice = 500;
inline constexpr int kLivesBought = 5;
BuyLife* lifePurchase(engine::Object* card, engine::Object* parent, engine::Vec2 at);
// The character shop on its panel: the menu cat (`cat`'s model) is dressed as the player pages.
void buildCharacterShop(engine::Object* characterPanel, engine::Object* cat);
// Gives the menu cat's figure what the shop dresses: the Body dress material, the Skin
// material and an animator with the shop's poses. Returns the figure's root.
engine::Object* dressableCat(engine::Object* figure);
// The run's cat wears the chosen cat's skin (its intro model).
void wearChosenCat(engine::Object* figure);

}  // namespace scenes
