#pragma once
// One egg of the egg menu. It starts dressed in the skin of its slot (hidden when that skin
// was opened); a press on its collider asks for an instant full-screen ad, and the answer
// opens the egg in "GameEgg".
//
//   start()        LoadEgg
//   onMouseDown()  the ad request
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

class LoadSurpriseEgg;

class EggSelection : public engine::Component {
 public:
  int index = 0;  // the slot, then the skin id once dressed
  engine::Handle<LoadSurpriseEgg> LSE;

  // Dresses the egg in its slot's skin (a slot without a known skin keeps its look) and hides
  // it when that skin was opened.
  void LoadEgg();
  // The ad service's answer (the bool is not read): opens this egg.
  void QuorzelVideoAdFinished(bool shown);

  void start() override { LoadEgg(); }
  void onMouseDown() override;
  bool onMessage(const engine::Message& message) override;
};
