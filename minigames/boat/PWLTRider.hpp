#pragma once
// The rider and the model parts of a boat:
//
//   PWLTHeroColorSetup  start(): the rider's colours (or belt texture) and its hero type on the
//                       boat, which picks the crash puff's texture
//   PWLTHeroIK          the rider's hands, feet and look-at goals, set in the animator's IK pass
//                       (OnAnimatorIK), and the head turning with the steering (UpdateMe)
//   SpaceCarWheels      update(): the wheels of an amphibious car roll with the speed and turn
//                       with the steering
//   PoofTextureSwitch   the crash puff's texture by hero type
//   PWLTRespawnPoint    a marker
// Ids outside the texture lists are skipped with a log.
#include <memory>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "runner/OverridableBehaviour.hpp"

namespace engine {
class Animator;
class Material;
class Texture;
}  // namespace engine
class PWLTPlayerControl;

class PWLTHeroColorSetup : public engine::Component {
 public:
  std::shared_ptr<engine::Material> SlipMaterial, DressMaterial, BeltMaterial;
  engine::Color SlipColor = engine::Color::white();
  engine::Color DressColor = engine::Color::white();
  engine::Color BeltColor = engine::Color::white();
  std::vector<std::shared_ptr<engine::Texture>> cattextures;
  int ID = 0;
  bool changetexture = false;
  bool dontuseplayercontrol = false;

  void start() override;
};

class PWLTHeroIK : public OverridableBehaviour {
 public:
  bool IKActive = true;
  engine::Handle<engine::Object> LHandTarget, RHandTarget, LFootTarget, RFootTarget, lookObj, lookattrotator;
  engine::Handle<engine::Animator> animator;
  engine::Handle<PWLTPlayerControl> playercontrol;
  bool dontUsePlayerControl = false;
  float multiplier = 1.0f;

  void start() override;
  void UpdateMe() override;
  // The animator's IK pass, after the pose of this frame.
  void OnAnimatorIK();
  bool onMessage(const engine::Message& m) override;
};

class SpaceCarWheels : public engine::Component {
 public:
  std::vector<engine::Handle<engine::Object>> LeftWheels, RightWheels;
  engine::Handle<PWLTPlayerControl> playercontrol;

  void start() override;
  void update() override;
};

class PoofTextureSwitch : public engine::Component {
 public:
  std::vector<std::shared_ptr<engine::Texture>> PoofTextures;
  std::shared_ptr<engine::Material> poofmat;

  void SetTexture(int id);
};

class PWLTRespawnPoint : public engine::Component {
 public:
  engine::Handle<engine::Object> RespawnPosition;
};
