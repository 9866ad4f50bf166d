#pragma once
// Shaking the device pushes the egg: when the acceleration moves far enough from its low-passed
// value, the reading times `power` goes to the rigid body as an impulse, at most once per
// `nextPushTreshHold` seconds. The low-passed value follows the readings only when a push is
// due.
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

class ShakEgg : public engine::Component {
 public:
  float power = 100;
  float shakeDetectionThreshold = 2;  // squared when the component starts
  float accelerometerUpdateInterval = 0;
  float lowPassKernelWidthInSeconds = 1;
  float nextPushTreshHold = 1;
  float lowPassFilterFactor = 0;
  engine::Vec3 lowPassValue{0, 0, 0};
  engine::Vec3 acceleration{0, 0, 0}, deltaAcceleration{0, 0, 0};
  float nextPush = 0;
  bool isShake = true;

  void start() override;
  void update() override;
};
