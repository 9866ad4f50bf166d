/*
 * Plays the end of a level in two stages. The player's touch triggers the house's closing; the
 * "DoorClosed" message then hides the runner, moves the camera and starts a routine that raises
 * the cat, notifies the ads object, writes the log and finishes the level.
 */
#include "runner/EndAnimationEvents.hpp"

#include "engine/core/Message.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/Collider.hpp"
#include "launch/QuorzelLevelLogs.hpp"
#include "runner/LevelManager.hpp"
#include "runner/MyCharacter.hpp"
#include "runner/SmoothFollow2.hpp"

bool EndAnimationEvents::onMessage(const engine::Message& message) {
  return message.route("DoorClosed", this, &EndAnimationEvents::DoorClosed);
}

void EndAnimationEvents::onTriggerEnter(engine::Collider& other) { reached(other); }

void EndAnimationEvents::onCollisionEnter(const engine::Collision& collision) {
  if (collision.collider) reached(*collision.collider);
}

void EndAnimationEvents::reached(const engine::Collider& other) {
  // Other objects touching the house must not close it.
  if (!other.obj().compareTag("Player")) return;
  if (engine::Animator* house = House.get()) house->setTrigger("Close");
}

void EndAnimationEvents::DoorClosed() {
  // The house's own "Close" may play the closing again: the level ends only once.
  if (finished_) return;
  finished_ = true;
  if (engine::Animator* house = House.get()) house->setTrigger("Close");
  if (MyCharacter* runner = MyCharacter::Instance.get()) runner->obj().setActive(false);
  startRoutine(EndRoutine());
  // The camera moves only when both it and the target point exist; the routine already started
  // goes on either way.
  if (SmoothFollow2* camera = SmoothFollow2::Instance.get())
    if (const engine::Object* point = CamerMOvePoint.get()) camera->MoveToCat(point->position());
}

engine::Routine EndAnimationEvents::EndRoutine() {
  co_await engine::waitSeconds(kCatDelay);
  if (engine::Object* cat = Cat.get()) {
    cat->setActive(true);
    // Cat is looked up again on each pass, because the object may be destroyed while the routine
    // is suspended between frames.
    while (Cat && Cat->localPosition().y < kCatHeight) {
      engine::Vec3 at = Cat->localPosition();
      // Scaling by frame time makes the rise take equally long at any frame rate; the last step
      // may end slightly above kCatHeight.
      at.y += kCatRiseSpeed * engine::Time::deltaTime();
      Cat->setLocalPosition(at);
      co_await engine::nextFrame();
    }
  }
  if (engine::Object* ads = engine::find("QuorzelVideoAds"))
    ads->sendMessage("RestartAllInterstitial", engine::Handle<engine::Object>(object()));
  co_await engine::waitSeconds(kLogDelay);
  if (QuorzelLevelLogs* logs = QuorzelLevelLogs::findOrCreate(log)) {
    const LevelManager* track = LevelManager::Instance.get();
    // The logged number is one higher than CurrentLevelNo: 4 is logged as 5, and without a track
    // the log gets 1.
    logs->makeLog((track ? track->CurrentLevelNo : 0) + 1, 0, "1");
  }
  // Finishing comes last, after both waits and the cat's rise, and happens even when there is no
  // cat, ads object or log.
  if (MyCharacter* runner = MyCharacter::Instance.get()) runner->FinishTheLevelBased();
}
