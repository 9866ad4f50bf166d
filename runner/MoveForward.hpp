#pragma once
// The traveller of the terrain streamer: it moves 20 units per second of game time along the
// world's z and asks the streamer for a new piece whenever it is 20 units past the far end of
// the current one. It waits while the streamer has no current piece.
//
//   start()   without a streamer set, takes the one on the top-level object "/WorldFactory"
//   update()  moves, then lays a piece when due
#include "engine/core/Handle.hpp"
#include "runner/Abstract.hpp"

class WorldFactoryForward;

class MoveForward : public Abstract {
 public:
  engine::Handle<WorldFactoryForward> worldFactoryScript;

  void start() override;
  void update() override;
};
