#pragma once
// What every object of the terrain streamer's pools carries: the factory it belongs to (and
// the template it was made from, so a factory without names can make another of it).
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "runner/Abstract.hpp"

class AbstractElementFactory;

class AbstractTag : public Abstract {
 public:
  engine::Handle<AbstractElementFactory> abstractElementFactory;
  const engine::Template* madeFrom = nullptr;

  void addFactory(AbstractElementFactory* factory);
  // Goes back to the owner's free pool, detached from its parent.
  virtual void DeleteFromUsed();
  // Called when the object is taken from a pool again; nothing to do here.
  virtual void ReStart() {}
};
