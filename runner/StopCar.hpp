#pragma once
// The front sensor of a vehicle (a trigger child of it): the vehicle waits while the sensor
// touches an "Obstacles" collider (other vehicles carry that tag too) or a "Ramp", and drives
// on once the contact ends.
//
//   start()   makes its collider a trigger and tags its vehicle "Obstacles"
//   contacts  begin (collision or trigger): hold; end: release
#include "engine/core/Component.hpp"
#include "engine/physics/ContactListener.hpp"

class MovingForward;

class StopCar : public engine::Component, public engine::ContactListener {
 public:
  void start() override;

  void onTriggerEnter(engine::Collider& other) override { contact(other, true); }
  void onTriggerExit(engine::Collider& other) override { contact(other, false); }
  void onCollisionEnter(const engine::Collision& collision) override;
  void onCollisionExit(const engine::Collision& collision) override;

  // Whether `other` stops a vehicle: tagged "Obstacles" or an extra tag "Ramp".
  static bool stops(const engine::Collider& other);

 private:
  void contact(engine::Collider& other, bool begins);
  MovingForward* vehicle() const;
};
