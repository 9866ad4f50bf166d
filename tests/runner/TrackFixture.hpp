#pragma once
// Small streets for the track tests: blocks 50 long ("BP" at the block's origin, "FP" 50
// ahead), a runner that the test moves by hand, the block list, the pools and the track
// builder, in endless or level mode. Copies made of each template are counted by name.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/platform/Prefs.hpp"
#include "engine/testing/HeadlessApp.hpp"
#include "runner/BlockList.hpp"
#include "runner/GroupItemPoint.hpp"
#include "runner/GroupPoint.hpp"
#include "runner/LevelManager.hpp"
#include "runner/MyCharacter.hpp"
#include "runner/OBjectPooling.hpp"

namespace track {

using engine::Object;
using engine::Vec3;

inline std::map<std::string, int>& made() {
  static std::map<std::string, int> counts;
  return counts;
}

inline engine::Template counted(const std::string& name, std::function<void(Object&)> extra = {}) {
  return {name, [name, extra](Object& o) {
            ++made()[name];
            if (extra) extra(o);
          }};
}

// A block template: "BP" at its origin, "FP" 50 ahead, then whatever `extra` adds.
inline engine::Template block(const std::string& name, std::function<void(Object&)> extra = {}) {
  return counted(name, [extra](Object& o) {
    Object::create("BP", &o);
    Object::create("FP", &o)->setLocalPosition(Vec3(0, 0, 50));
    if (extra) extra(o);
  });
}

inline int totalMade() {
  int n = 0;
  for (const auto& [name, count] : made()) n += count;
  return n;
}

inline std::vector<std::string> blockNames() {
  std::vector<std::string> out;
  for (const auto& h : LevelManager::BlocksInScene) out.push_back(h ? h->name() : "<gone>");
  return out;
}

struct Street {
  engine::testing::HeadlessApp app;
  MyCharacter* runner = nullptr;
  Object* dog = nullptr;
  Object* camera = nullptr;
  Object* cameraRig = nullptr;
  BlockList* list = nullptr;
  OBjectPooling* pools = nullptr;
  LevelManager* lm = nullptr;
  Object* carsRoot = nullptr;

  // `fill` sets the block list and the builder's records before the pools wake and the
  // builder starts; the first frame then runs the start-up.
  Street(bool endless, int city, const std::function<void(Street&)>& fill, bool runFirstFrame = true) {
    made().clear();
    engine::prefs().setInt("IsInfinity", endless ? 1 : 0);
    engine::prefs().setInt("CityID", city);
    auto* r = Object::create("Player");
    r->setTag("Player");
    r->setPosition(Vec3(0, 1, 10));
    runner = r->addComponent<MyCharacter>();
    dog = Object::create("Dog");
    dog->setPosition(Vec3(0, 1, 6));
    cameraRig = Object::create("CameraRig");
    camera = Object::create("Main Camera", cameraRig);
    camera->setPosition(Vec3(0, 4, 3));
    runner->SubObject = dog;
    runner->MainCamera = camera;
    carsRoot = Object::create("Cars");

    list = Object::create("BlockList")->addComponent<BlockList>();
    auto* builder = Object::create("LevelManager");
    builder->setActive(false);
    lm = builder->addComponent<LevelManager>();
    lm->Mc = runner;
    lm->_BlockList = list;
    lm->GiftBox = counted("GiftBox");
    lm->Robot = counted("Robot");
    lm->Potion = counted("Potion");
    fill(*this);
    auto* poolObj = Object::create("Pools");
    poolObj->setActive(false);
    pools = poolObj->addComponent<OBjectPooling>();
    pools->BlockList = list;
    pools->CarsRoot = carsRoot;
    lm->_ObjectPooling = pools;
    poolObj->setActive(true);
    builder->setActive(true);
    if (runFirstFrame) app.step();
  }

  Object* first() const { return LevelManager::BlocksInScene.front().get(); }
  float firstFrontZ() const { return first()->findChild("FP")->position().z; }
  void setRunnerZ(float z) {
    Vec3 p = runner->obj().position();
    p.z = z;
    runner->obj().setPosition(p);
  }
  // Puts the runner `past` beyond the oldest block's front point and runs a frame.
  void advance(float past = 31, int idleFrames = 0) {
    setRunnerZ(firstFrontZ() + past);
    app.step();
    app.steps(idleFrames);
  }
};

// An endless level record: one speed stage and an item stage with an empty table.
inline clsLevelManager stage(int meters, float speed) {
  clsLevelManager s;
  s.LevelNo = meters;
  s.Speed = speed;
  return s;
}

}  // namespace track
