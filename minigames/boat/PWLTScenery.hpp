#pragma once
// The boat game's scenery: it makes the world move without game logic.
//
//   PWLTCaustics              start(): on capable devices (more than 2 processors and enough
//                             graphics memory) the high quality level and animated caustic light
//                             ("_ShadowTex" of a material, `fps` frames a second, game time);
//                             elsewhere the low level and the effect switched off
//   PWLTFISHSpawnManager      on "FishSpawnManager": after a random whole-second wait, fish may
//                             appear (for the rest of the scene)
//   PWLTFISHSpawner           once fish may appear: one fish from a pool at a random marker
//   PWLTMoveFish              swims along its own up axis at a random whole speed
//   PWLTRandomColor/Object/Scaler   start(): a random colour, child object or size
//   PWLTSlideMotion           update(): bobs along `offset` by a curve, paced by the boat's
//                             speed factor (never faster than normal)
//   PWLTAutoRotate            turns about its own axes
//   PWLTAutoDestructShuriken  a particle effect that removes (or switches off) itself once no
//                             particle of it or its children is left, checked every 0.5 s
// The fish trio and the rotator take their per-frame call from the UpdateManager (also while
// their object is inactive). Empty lists and caustics without frames do nothing, with a log.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "runner/OverridableBehaviour.hpp"

namespace engine {
class Material;
class Texture;
}  // namespace engine

class PWLTCaustics : public engine::Component {
 public:
  std::shared_ptr<engine::Material> MaterialToAffect;
  std::vector<std::shared_ptr<engine::Texture>> CookieBatch;
  int BatchNr = 0;
  float fps = 3.0f;
  int memorylimit = 0;
  int LowLevelID = 0;
  int HighLevelID = 0;

  void start() override;
  // Shows the next frame; false when there is nothing to show.
  bool Step();

 private:
  engine::Routine animate();
};

class PWLTFISHSpawnManager : public OverridableBehaviour {
 public:
  int minumumwaittime = 3;
  int maximalwaittime = 6;
  float currentwaittime = 0.0f;
  bool canspawn = false;

  void start() override;
  void UpdateMe() override;
};

class PWLTFISHSpawner : public OverridableBehaviour {
 public:
  std::vector<engine::Template> FishPrefabs;
  std::vector<engine::Handle<engine::Object>> SpawnPositions;
  std::string PoolName = "Fish";
  engine::Handle<PWLTFISHSpawnManager> spawnmanager;
  bool haspawned = false;

  void UpdateMe() override;
};

class PWLTMoveFish : public OverridableBehaviour {
 public:
  int minspeed = 2;
  int maxspeed = 5;
  float movespeed = 0.0f;

  void start() override;
  void UpdateMe() override;
};

class PWLTRandomColor : public engine::Component {
 public:
  std::vector<engine::Color> Colors;
  void start() override;
};

class PWLTRandomObject : public engine::Component {
 public:
  std::vector<engine::Handle<engine::Object>> Obj;
  int randomchoose = 0;
  void start() override;
};

class PWLTRandomScaler : public engine::Component {
 public:
  engine::Vec3 minScale{1, 1, 1};
  engine::Vec3 maxScale{1, 1, 1};
  void start() override;
};

class PWLTSlideMotion : public engine::Component {
 public:
  engine::Vec3 offset{0, 1, 0};
  float cycleTime = 4.0f;
  engine::AnimationCurve motionCurve{{{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}}, engine::Interpolation::Smooth};
  engine::Vec3 startPos{0, 0, 0};
  float phase = 0.0f;

  void awake() override;
  void update() override;
};

class PWLTAutoRotate : public OverridableBehaviour {
 public:
  engine::Vec3 speed{0, 40, 0};
  void UpdateMe() override;
};

class PWLTAutoDestructShuriken : public engine::Component {
 public:
  bool OnlyDeactivate = false;
  void onEnable() override;

 private:
  engine::Routine check();
};
