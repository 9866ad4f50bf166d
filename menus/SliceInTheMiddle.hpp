#pragma once
// The slice of the opened egg: after the scratch stage, while neither the tap nor the slice
// prompt shows, a release after a vertical drag of more than 150 px splits the egg, and so does
// the release after `numberOfTap` of them. The split shows the inner egg and the pinch prompt
// and hides the shell halves 5 s later. The screen never sleeps while it lives.
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Routine.hpp"
#include "runner/clsAudio.hpp"

class InnerUI;

class SliceInTheMiddle : public engine::Component {
 public:
  int numberOfTap = 5;
  engine::Handle<InnerUI> UI;
  engine::Handle<engine::Object> egg;  // carries the animator and the collider
  engine::Handle<engine::Object> InnerEggShell1, InnerEggShell2, InnerEgg;
  clsAudio SlideCrackSound;
  std::vector<engine::Handle<engine::Object>> Step2;
  int Tap = 0;
  bool isMouseDown = false;
  float mY = 0;
  engine::Vec3 LastPostion{0, 0, 0};
  bool isExplode = false;

  void start() override;
  void update() override;

 private:
  void split();
  engine::Routine HideShells();
};
