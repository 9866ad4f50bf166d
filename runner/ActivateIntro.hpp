#pragma once
// Shows the intro object of the city the run takes place in: the stored "CityID" (0, 1, 2);
// for the mixed cities (-1), one frame time later, the city the track builder drew (none in
// level mode, where the builder keeps -1).
//
//   onEnable()  hides all three, then shows the one (a game-time wait for the mixed cities)
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Routine.hpp"

class ActivateIntro : public engine::Component {
 public:
  engine::Handle<engine::Object> NormalIntro;
  engine::Handle<engine::Object> ChinaIntro;
  engine::Handle<engine::Object> ItalyIntro;

  void onEnable() override;
  engine::Routine ShowDrawnCity();

 private:
  void show(int city);
};
