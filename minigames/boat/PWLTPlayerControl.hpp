#pragma once
// The boat. It stays where the scene put it: each frame it turns the player's input into a
// steering value, which the track turns into sideways movement, and tilts into the turn. Its
// model is a copy of a template (the default ship or the active ship skin).
//
//   awake()   remembers its starting speed, takes the default model and resets
//   update()  the engine's per-frame call: steering, tilt and the collision cast (game time)
// The cast sweeps a sphere from one radius behind the boat forward over the distance the track
// moves this frame (with a margin); only the nearest hit counts. A pick-up (layer "QZObject1")
// is collected, anything else is a crash: a continue left stops the boat and offers the
// continue, else the game is over. A crash leaves a puff that goes after 2 s.
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

namespace engine {
class Animation;
}

class PWLTPlayerControl : public engine::Component {
 public:
  enum class MobileInputMode { Touch = 0, Accelerometer = 1 };

  // ---- scene settings ----
  engine::Handle<engine::Animation> anim;
  std::vector<std::string> animiation;  // pick-up spin clips
  engine::Template PickupFX;
  int currtenttype = 0;
  float speed = 80.0f;
  float steerSpeed = 8.0f;
  float tiltAngle = 30.0f;
  float tiltSpeed = 10.0f;
  float collisionRadius = 0.5f;
  engine::Template collisionParticles;
  engine::Template defaultShipPrefab;
  bool dontsetdefault = false;
  MobileInputMode inputMode = MobileInputMode::Accelerometer;
  float accelerometerSensitivity = 4.0f;
  bool aisteer = false;
  float aisteering = 0.0f;
  bool rotateroot = false;

  // ---- state ----
  bool isInvincible = false;
  float steer = 0.0f;
  float tilt = 0.0f;
  float speedMultiplier = 1.0f;
  bool crashed = false;
  float startingSpeed = 80.0f;
  engine::Handle<engine::Object> shipModel;
  int powerupLayer = 0;
  int continueamount = 1;
  float currentsteervalue = 0.0f;

  void awake() override;
  void update() override;

  float Steer() const { return steer; }
  // The effective speed: 0 while crashed, else speed times the speed factor.
  float Speed() const { return crashed ? 0.0f : speed * speedMultiplier; }
  float SpeedMultiplier() const { return speedMultiplier; }
  void SpeedMultiplier(float factor) { speedMultiplier = factor; }

  void Reset();
  void SetShipModel(const engine::Template& model);
  float GetSteerInput() const;
  void Crash();
  void CheckCollision(float dt);
  // The pick-up effect at the boat and one spin clip drawn from `animiation`.
  void MakePickupSpin();

 private:
  engine::Routine clearInvincibility();
};
