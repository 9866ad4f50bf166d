#pragma once
// A simple navigation agent: walks its object in a straight line over the ground plane (x and
// z; its height y is kept) towards a destination, at `speed` units per second of game time,
// and stops `stoppingDistance` short of it. There is no path mesh: nothing is avoided.
//
// Per-frame call: moves by at most speed x the frame's game time, never past the point at
// the stopping distance; while stopped, at the destination or without one it stands still.
// With `updateRotation` it turns (about y) to face where it walks.
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace engine {

class NavAgent : public Component {
 public:
  // Scene settings.
  float speed = 3.5f;             // units per second
  float stoppingDistance = 0.0f;  // stops when this close (on the ground plane)
  bool updateRotation = true;

  // Sets where to walk (its y is ignored); always accepted.
  bool setDestination(const Vec3& target);
  const Vec3& destination() const { return destination_; }
  bool hasPath() const { return hasPath_; }
  void resetPath();
  // Puts the agent somewhere else at once; its destination stays.
  void warp(const Vec3& position);

  bool isStopped() const { return stopped_; }
  void setStopped(bool stopped);

  // Ground-plane distance to the destination; 0 without one.
  float remainingDistance() const;
  // True once it stands within the stopping distance of its destination.
  bool arrived() const;
  // The last frame's movement per second (y 0); zero while standing.
  const Vec3& velocity() const { return velocity_; }

  void update() override;

 private:
  Vec3 destination_{0, 0, 0};
  Vec3 velocity_{0, 0, 0};
  bool hasPath_ = false;
  bool stopped_ = false;
};

}  // namespace engine
