/*
 * Makes the dog chase its place beside Target, catch the runner once the run is over, and be
 * thrown when it hits an obstacle. fixedUpdate() does the chase and stands still while Stop
 * (caught) or isHit (being thrown) is set. A catch starts DestroyeDog(), an obstacle starts
 * MoveTowordsCamera(), and the end of the throw clears isHit. The runner's OnReview event clears
 * both flags and shows the dog again, so the chase can resume.
 */
#include "runner/SmoothFollow.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.hpp"
#include "engine/physics/Collider.hpp"
#include "runner/AudioManager.hpp"
#include "runner/MyCharacter.hpp"

using engine::Object;
using engine::Vec3;

namespace {
// Compared with a dot product, which saves a square root; the real distance is about 0.55.
constexpr float kCatchDistance2 = 0.3f;  // squared distance from its place at which the dog catches
constexpr float kThrowRate = 15;
constexpr float kThrowEnd = 3;          // height difference to the throw point that ends the throw
constexpr double kColliderBack = 3;
constexpr double kHideDelay = 0.5;
}  // namespace

// Looks the runner up again while the handle is empty; the result can still be null, so callers
// check it.
MyCharacter* SmoothFollow::runner() {
  if (!MC2) MC2 = MyCharacter::Instance;  // the dog may start before the runner
  return MC2.get();
}

// Without a Target this is Offset measured from the world origin.
Vec3 SmoothFollow::place() const { return (Target ? Target->position() : Vec3(0)) + Offset; }

void SmoothFollow::start() { MC2 = MyCharacter::Instance; }

void SmoothFollow::onEnable() {
  // The flag keeps a repeated enable from adding a second listener.
  if (listening_) return;
  MyCharacter::OnReview.add(this, [this] { HandheldOnreview(); });
  listening_ = true;
}

void SmoothFollow::onDisable() {
  if (!listening_) return;
  MyCharacter::OnReview.remove(this);
  listening_ = false;
}

void SmoothFollow::fixedUpdate() {
  if (Stop || isHit || !Target) return;
  const float dt = engine::Time::fixedDeltaTime();
  const Vec3 goal = place();
  // The step is a share of the remaining gap: 0.02 s at Speed 10 closes a fifth, so a gap of 5
  // shrinks to 4. The cap of 1 keeps a large step from overshooting the goal.
  const float xy = std::min(dt * Speed, 1.0f);
  const float z = std::min(dt * temSpeed, 1.0f);
  Object& self = obj();
  Vec3 p = self.position();
  p.x += (goal.x - p.x) * xy;
  p.y += (goal.y - p.y) * xy;
  p.z += (goal.z - p.z) * z;
  self.setPosition(p);
  const MyCharacter* mc = runner();
  const Vec3 d = goal - p;
  if (mc && mc->isGameOver && glm::dot(d, d) < kCatchDistance2) {
    Object* effect = EffectPartical ? engine::instantiate(EffectPartical, &self) : nullptr;
    if (effect) effect->setActive(true);
    startRoutine(DestroyeDog(effect));
    // Stops later physics steps from catching again and starting a second effect.
    Stop = true;
  }
}

engine::Routine SmoothFollow::DestroyeDog(engine::Handle<Object> effect) {
  co_await engine::waitSeconds(kHideDelay);
  // A revive within the half second keeps both shown.
  MyCharacter* mc = runner();
  // isGameOver is read after the wait, not before it, since the run may have resumed meanwhile.
  if (mc && mc->isGameOver)
    if (engine::Animator* am = mc->Am.get()) am->obj().setActive(false);
  // Detached before Dog is hidden, because a child of a hidden object would disappear with it.
  if (Object* e = effect.get()) e->setParent(nullptr);  // it stays where it is
  if (mc && mc->isGameOver)
    if (Object* dog = Dog.get()) dog->setActive(false);
}

// Gives back, after 3 seconds, the collider that hitObstacle() switched off.
void SmoothFollow::MoveClose() {
  if (obj().activeInHierarchy()) startRoutine(EnableCollider());
}

engine::Routine SmoothFollow::EnableCollider() {
  co_await engine::waitSeconds(kColliderBack);
  if (engine::Collider* c = getComponent<engine::Collider>()) c->setEnabled(true);
}

void SmoothFollow::onTriggerEnter(engine::Collider& other) { hitObstacle(other); }

void SmoothFollow::onCollisionEnter(const engine::Collision& collision) {
  if (collision.collider) hitObstacle(*collision.collider);
}

void SmoothFollow::hitObstacle(engine::Collider& other) {
  if (!other.obj().compareTag("Obstacles")) return;
  if (MyCharacter* mc = runner()) mc->isPoliceIsNear = false;  // the close chase ends early
  // Holds fixedUpdate() off, which would otherwise pull the dog back to its place during the
  // throw.
  isHit = true;
  if (obj().activeInHierarchy()) startRoutine(MoveTowordsCamera());
  if (engine::Collider* c = getComponent<engine::Collider>()) c->setEnabled(false);
}

engine::Routine SmoothFollow::MoveTowordsCamera() {
  AudioManager::PlaySoundFx(DogHitSound);
  while (true) {
    Object& self = obj();
    const Vec3 to = ThrowPoint ? ThrowPoint->position() : self.position();
    // At 0.02 s a frame the share is 0.3, so a height gap of 10 goes 7, 4.9, 3.43, 2.4 and the
    // throw ends on the fourth pass. Without a ThrowPoint the gap is 0 and it ends on the first.
    self.setPosition(glm::mix(self.position(), to, std::min(engine::Time::deltaTime() * kThrowRate, 1.0f)));
    if (std::abs(self.position().y - to.y) < kThrowEnd) {
      isHit = false;
      // Puts the dog straight back at its place, so the chase resumes without a long glide from
      // the throw point.
      self.setPosition(place());
      co_return;
    }
    // The wait hands control back to the engine; without it the loop would run the whole throw at
    // once.
    co_await engine::waitSeconds(engine::Time::deltaTime());
  }
}

void SmoothFollow::HandheldOnreview() {
  isHit = false;
  Stop = false;
  if (Object* dog = Dog.get()) dog->setActive(true);
}
