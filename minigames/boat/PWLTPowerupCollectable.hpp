#pragma once
// A pick-up on the track: a pooled copy carrying a power-up (on its object or below). The boat's
// cast calls OnCollected; the track calls DespawnThis when it returns the block it rides on.
//
//   start()  the first time its object is used: finds its power-up and goes on the pick-up
//            layer "QZObject1"
#include <cstdint>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

class PWLTSpacerRacerPowerup;

class PWLTPowerupCollectable : public engine::Component {
 public:
  engine::Handle<PWLTSpacerRacerPowerup> powerup;
  std::string PoolName = "Rings";

  void start() override;
  // Hands its power-up to the power-up manager and goes back to its pool. Without a power-up it
  // logs and only goes back.
  void OnCollected();
  // Back to its pool (when it is still a spawned copy).
  void DespawnThis();
  // The pool's serial of this copy's current spawn, 0 when not spawned.
  std::uint64_t spawnSerial() const;

 private:
  void findPowerup();
  bool started_ = false;
};
