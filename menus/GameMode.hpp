#pragma once
// The difficulty choice of the menu: four toggles, values 0 to 3 (easy, medium, crazy, super
// hero), stored under "selectedGameMode". A device with two processors or fewer hides the last
// two. Restoring the stored choice turns the toggle on with the fourth scene listener of every
// toggle off (the one that should only answer the player), then turns those back on.
//
//   start()     hides crazy and superHero on small devices
//   onEnable()  restores the stored choice
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/ui/Toggle.hpp"

class GameMode : public engine::Component {
 public:
  engine::Handle<engine::Toggle> easy;
  engine::Handle<engine::Toggle> medium;
  engine::Handle<engine::Toggle> crazy;
  engine::Handle<engine::Toggle> superHero;

  // The scene listener that restoring leaves out.
  static constexpr int kQuietListener = 3;

  void saveGameMode(int mode);

  void start() override;
  void onEnable() override;
};
