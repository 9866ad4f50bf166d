#pragma once
// The run's heads-up display: the texts, icons and screens the runner writes to.
//
//   start()  becomes Instance (each run scene has its own display; it is not cleared)
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Time.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

class GUIScript : public engine::Component {
 public:
  static inline engine::Handle<GUIScript> Instance;

  engine::Handle<engine::Text> Score;       // run distance, written by the runner every step
  engine::Handle<engine::Text> Coins;       // coins of this run, written on each coin
  engine::Handle<engine::Object> vehicale;  // icon of the vehicle power-up that runs
  engine::Handle<engine::Object> GameWin;   // root of the level-won screen
  engine::Handle<engine::Image> SupperPowerImage;  // the shield's icon
  engine::Handle<engine::Image> SuperPowerTimer;   // the shield's timer ring
  engine::Handle<engine::Object> PaueRoot;         // the pause screen

  // The pause button: shows the pause screen and stops time; the screen lets it run again.
  void Pause() {
    if (engine::Object* o = PaueRoot.get()) o->setActive(true);
    engine::Time::setTimeScale(0);
  }

  void start() override { Instance = this; }
};
