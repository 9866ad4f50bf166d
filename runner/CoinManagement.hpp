#pragma once
// One per run scene: while the runner's magnet is on, every frame it starts the flight of each
// listed coin in the 50 m ahead of the runner.
//
//   start()   empties the coin list (it may still hold coins of an earlier scene)
//   update()  the sweep, while the magnet runs
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

class MyCharacter;

class CoinManagement : public engine::Component {
 public:
  static constexpr float kReach = 50;  // metres ahead of the runner that the magnet pulls from

  engine::Handle<MyCharacter> myCharacter;

  void start() override;
  void update() override;

 private:
  std::vector<engine::Object*> pulled_;  // this frame's snapshot; keeps its storage
};
