#pragma once
// The run scene's pools: switched-off block copies ready for the endless street (`Pool`), and
// the obstacle cars and pickups waiting to be placed again (`CarsPools`). Both hold weak
// handles: an entry whose object was destroyed reads as empty and is skipped.
//
//   awake()  endless runs: three switched-off copies of every endless block, named as their
//            template; in every run the children of CarsRoot go into CarsPools
//   start()  becomes Instance
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

class BlockList;

class OBjectPooling : public engine::Component {
 public:
  static inline engine::Handle<OBjectPooling> Instance;

  std::vector<engine::Handle<engine::Object>> Pool;
  engine::Handle<::BlockList> BlockList;
  engine::Handle<engine::Object> CarsRoot;
  std::vector<engine::Handle<engine::Object>> CarsPools;

  void awake() override;
  void start() override;

  // Takes the first pooled block named `name` out of Pool; null when none waits there.
  engine::Object* TakeBlock(const std::string& name);

  // Puts an object made from `tpl` on `point`: the first car or pickup of the template's exact
  // name out of CarsPools, else a new copy (an obstacle's copy is named as its template, a
  // pickup's keeps the copy name). An obstacle takes the template's rotation, a pickup keeps
  // its own; either becomes an active child of the point, keeping its place in the world.
  static engine::Object* TakeObject(const engine::Template& tpl, engine::Object& point, bool obstacle);
  // Removes `object` from CarsPools, when it is listed there.
  static void Forget(const engine::Object* object);
};
