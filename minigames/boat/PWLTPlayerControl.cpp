/*
 * Turns input into steering and tilt and tests the way ahead for hits; the boat itself is not
 * moved here, as the track reads its speed and steering and scrolls instead. Each update eases the
 * steering towards the input, then sweeps a sphere forward: a pick-up is collected, anything else
 * leads to Crash. Crash switches the boat off and tells the game manager, for a continue or for
 * the end of the game. Reset puts speed and steering back for the next run.
 */
#include "minigames/boat/PWLTPlayerControl.hpp"

#include <algorithm>

#include "engine/anim/Animation.hpp"
#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/LayerMask.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/platform/Device.hpp"
#include "engine/platform/Random.hpp"
#include "engine/render/Screen.hpp"
#include "minigames/boat/PWLTGameSpaceRacerManager.hpp"
#include "minigames/boat/PWLTPowerupCollectable.hpp"
#include "minigames/boat/PWLTRider.hpp"
#include "minigames/boat/PWLTSoundManager.hpp"

namespace {

// The clamp keeps a long frame from overshooting: a step of 1.3 lands on the target, not beyond
// it.
float lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

}  // namespace

void PWLTPlayerControl::awake() {
  powerupLayer = engine::LayerMask::nameToLayer("QZObject1");
  // Has to be stored before Reset below, which copies it back into speed. Speed increases during a
  // game are undone the same way.
  startingSpeed = speed;
  if (!dontsetdefault) SetShipModel(defaultShipPrefab);
  Reset();
}

void PWLTPlayerControl::Reset() {
  steer = 0.0f;
  tilt = 0.0f;
  speedMultiplier = 1.0f;
  crashed = false;
  speed = startingSpeed;
  // Only an active boat starts the routine. Crash switches the boat off, so it must be on again
  // before Reset for its invincibility to run out, half a second later.
  if (obj().activeInHierarchy()) startRoutine(clearInvincibility());
}

engine::Routine PWLTPlayerControl::clearInvincibility() {
  co_await engine::waitSeconds(0.5f);
  isInvincible = false;
}

void PWLTPlayerControl::SetShipModel(const engine::Template& model) {
  if (shipModel) engine::destroy(shipModel.get());
  shipModel = nullptr;
  if (!model) return;
  shipModel = engine::instantiate(model, obj().position(), obj().rotation(), object());
}

float PWLTPlayerControl::GetSteerInput() const {
  if (!engine::App::current().service<engine::Device>().isMobilePlatform()) return engine::Input::axis("Horizontal");
  if (inputMode == MobileInputMode::Accelerometer) return engine::Input::acceleration().x * accelerometerSensitivity;
  if (engine::Input::touchCount() == 0) return 0.0f;
  // On a screen 1000 wide, a touch at 499 steers left (-1) and one at 500 right (+1). Only the
  // first touch counts.
  return engine::Input::touch(0).position.x < float(engine::Screen::width()) / 2.0f ? -1.0f : 1.0f;
}

void PWLTPlayerControl::update() {
  const float dt = engine::Time::deltaTime();
  const float input = aisteer ? aisteering : GetSteerInput();
  // The inner lerp is the mean of the multiplier and 1: at double speed the steering grows only by
  // 1.5.
  steer = lerp(steer, input * steerSpeed * lerp(speedMultiplier, 1.0f, 0.5f), tiltSpeed * dt);
  currentsteervalue = input;
  if (rotateroot) {
    tilt = lerp(tilt, -(input * tiltAngle), tiltSpeed * dt);
    const engine::Vec3 angles = obj().eulerAngles();
    obj().setEulerAngles({angles.x, angles.y, tilt});
  }
  CheckCollision(dt);
}

void PWLTPlayerControl::CheckCollision(float dt) {
  const float v = crashed ? 0.0f : speed * speedMultiplier;
  const engine::Vec3 forward{0.0f, 0.0f, 1.0f};
  // The sweep starts one radius behind the boat, so it includes the boat's own place. With radius
  // 1, v 100 and a frame of 0.02 s it is 2.5 + 2 = 4.5 long and its centre ends 3.5 ahead, further
  // than the 2 units covered in that frame.
  const engine::Vec3 origin = obj().position() - forward * collisionRadius;
  engine::RaycastHit hit;
  if (!engine::Physics::sphereCast(origin, collisionRadius, forward, &hit, v * 1.25f * dt + 2.0f * collisionRadius))
    return;
  engine::Object* other = hit.object();
  if (!other) return;
  // Anything on this layer is harmless, even without the pick-up component, and the return keeps
  // it from reaching Crash.
  if (other->layer() == powerupLayer) {
    if (auto* pickup = other->getComponent<PWLTPowerupCollectable>()) pickup->OnCollected();
    return;
  }
  Crash();
}

void PWLTPlayerControl::MakePickupSpin() {
  if (PickupFX) engine::instantiate(PickupFX, obj().position(), obj().rotation());
  engine::Animation* player = anim.get();
  if (!player || animiation.empty()) {
    engine::logWarning("Boat " + obj().name() + " has no pick-up spin to play");
    return;
  }
  auto& random = engine::App::current().service<engine::RandomService>().random();
  const std::string& clip = animiation[size_t(random.range(0, int(animiation.size())))];
  // Rewound first, so that a clip still playing from the last pick-up starts over.
  player->rewind(clip);
  player->play(clip);
}

void PWLTPlayerControl::Crash() {
  // Also keeps the explosion and the manager calls from repeating while the boat is still touching
  // what it hit.
  if (isInvincible) return;
  if (collisionParticles) {
    if (engine::Object* puff = engine::instantiate(collisionParticles, obj().position())) {
      if (auto* poof = puff->getComponent<PoofTextureSwitch>()) poof->SetTexture(currtenttype);
      engine::destroy(puff, 2.0);
    }
  }
  PWLTSoundManager::PlaySfx("Explosion");
  if (continueamount >= 1) {
    steer = 0.0f;
    tilt = 0.0f;
    speedMultiplier = 1.0f;
    crashed = false;
    speed = 0.0f;
    obj().setActive(false);
    PWLTGameSpaceRacerManager::OnContinue();
    // Set after OnContinue, so the boat leaves this call invincible whatever the manager did;
    // clearInvincibility ends it.
    isInvincible = true;
  } else {
    // Unlike a continue, this leaves crashed set, which makes CheckCollision count the speed as 0
    // until Reset clears it.
    crashed = true;
    steer = 0.0f;
    obj().setActive(false);
    PWLTGameSpaceRacerManager::OnGameOver();
  }
}
