#pragma once
// The garage's showcase camera: it circles one object of CarList at 10 degrees per second,
// starting at -45 degrees, 10 units away at a height of 1.5, looking at the object's foot
// (0.25 up). Two buttons at the bottom middle step through the list; F12 saves a picture of
// the screen as "car<showNo>.png" in the data folder.
//
//   lateUpdate()  after every other per-frame call: F12, then the orbit (game time)
//   onGUI()       the ">" (previous entry) and "<" (next entry) buttons, 100 x 50 pixels
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

class CamSmoothFollow : public engine::Component {
 public:
  std::vector<engine::Handle<engine::Object>> CarList;
  int showNo = 0;
  engine::Handle<engine::Object> target;
  float distance = 10;
  float heightDamping = 2;
  float rot = 0;
  float wantedRotationAngle = 0;

  void lateUpdate() override;
  void onGUI() override;
};
