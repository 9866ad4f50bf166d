#pragma once
// The inner egg's pop: a pinch in or a simple tap, while the pinch prompt is hidden, pops the
// egg ("isPopUp"), shows Step3 and 1.8 s later the gift box, with the opening screen's own
// object switched off. It listens to the gestures while enabled; its object is shown from the
// split on, since any tap pops it.
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Routine.hpp"
#include "runner/clsAudio.hpp"

class InnerUI;

class InnerEggClick : public engine::Component {
 public:
  engine::Handle<InnerUI> UI;
  clsAudio Supprice;
  engine::Handle<engine::Object> GiftRoot;
  std::vector<engine::Handle<engine::Object>> Step3;

  // A pinch in or a tap.
  void pop();

  void onEnable() override;
  void onDisable() override;

 private:
  engine::Routine ShowGift();
};
