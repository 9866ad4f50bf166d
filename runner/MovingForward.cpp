/*
 * Runs a vehicle through one activation: onEnable() resets it, update() watches the runner's
 * distance, and Drive() moves it until it is pooled or destroyed. The flags cleared by
 * clearFlags() connect these steps, and onCollisionEnter() halts the motion by setting one that
 * Drive() reads.
 */
#include "runner/MovingForward.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/Collider.hpp"
#include "runner/AudioManager.hpp"
#include "runner/MyCharacter.hpp"
#include "runner/OBjectPooling.hpp"
#include "runner/RunnerNearness.hpp"

namespace {
// Keep this longer than kForgetContactsAfter. Otherwise ResetFlags() could clear isMoveStarted
// after a drive had begun, and update() would start a second Drive() on the same vehicle.
constexpr float kWaitAfterActivation = 0.5f;
constexpr float kForgetContactsAfter = 0.1f;
}  // namespace

void MovingForward::clearFlags() {
  isMoveStarted = false;
  stopMove = false;
  isAudioPlay = false;
  isStopMovment = false;
}

void MovingForward::stopSound() {
  if (engine::AudioSource* source = getComponent<engine::AudioSource>()) source->stop();
}

void MovingForward::onEnable() {
  clearFlags();
  MC = MyCharacter::Instance;
  StartAfter = float(engine::Time::time()) + kWaitAfterActivation;
  startRoutine(ResetFlags());
  if (DontPool) {
    if (!isSpawnOnes) {
      // The first activation records the place; later ones return to it, since a DontPool vehicle
      // is never parked by Drive().
      localPos = obj().localPosition();
      isSpawnOnes = true;
    } else {
      obj().setLocalPosition(localPos);
    }
  }
  // A parked look for some vehicles; the reset below lets them drive all the same.
  if (isRandomizeMove && sceneRandom().range(0, 3) == 0) stopMove = true;
}

engine::Routine MovingForward::ResetFlags() {
  co_await engine::waitSeconds(kForgetContactsAfter);
  clearFlags();
}

void MovingForward::update() {
  if (isDebug) engine::logLine(engine::LogLevel::Info, "isDebug");
  const MyCharacter* mc = MC.get();
  if (!mc) return;
  if (mc->isGameOver && isAudioPlay) stopSound();
  if (!mc->StartMovingFromIntro || engine::Time::time() < StartAfter) return;
  const float distance = runnerDistanceZ(*mc, obj());
  if (!isAudioPlay && distance < StartAudioAt) {
    // Set before the mute check, so a muted vehicle uses up its one attempt and stays silent if
    // sound is switched on later in this activation.
    isAudioPlay = true;
    engine::AudioSource* source = getComponent<engine::AudioSource>();
    const AudioManager* sound = AudioManager::Instance.get();
    if (source && sound && sound->isMuteSound == 0) {
      source->setClip(Audio.Clip);
      source->play();
    }
  }
  if (!isMoveStarted && !stopMove && distance < StartAt) {
    isMoveStarted = true;
    startRoutine(Drive());
  }
}

engine::Routine MovingForward::Drive() {
  while (true) {
    const MyCharacter* mc = MC.get();
    const float dt = engine::Time::deltaTime();
    // Being held or game over skips only the translation; the loop goes on, so the distance check
    // below can still park a blocked vehicle.
    if (!(mc && mc->isGameOver) && !isStopMovment) {
      const engine::Vec3 along = isMoveXDirection ? engine::Vec3(-1, 0, 0) : engine::Vec3(0, 0, -1);
      obj().translate(along * (dt * Speed), false);
    }
    if (mc && runnerDistanceZ(*mc, obj()) > StartAt && !DontPool) {
      stopSound();
      engine::Object& self = obj();
      self.setActive(false);  // ends this routine once the step is done
      if (OBjectPooling* pools = OBjectPooling::Instance.get()) pools->CarsPools.emplace_back(&self);
      self.setParent(nullptr);
      co_return;
    }
    co_await engine::waitSeconds(dt);
  }
}

void MovingForward::onCollisionEnter(const engine::Collision& collision) {
  if (collision.collider && collision.collider->obj().compareTag("Obstacles")) isStopMovment = true;
}

// Without this the pool could keep an entry for a vehicle that is gone.
void MovingForward::onDestroy() { OBjectPooling::Forget(object()); }
