/*
 * Keeps the shared list of coins in step with activation, and flies a coin to the runner's magnet
 * point on request. onEnable() and onDisable() maintain Coins, start() takes the runner that fly()
 * depends on, and StartMoving() launches the flight. The flight has no end of its own; it goes on
 * until the routine is stopped from outside.
 */
#include "runner/MagnetMovement.hpp"

#include <algorithm>

#include "engine/anim/Animation.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/Collider.hpp"
#include "runner/MyCharacter.hpp"

std::vector<engine::Handle<engine::Object>> MagnetMovement::Coins;

void MagnetMovement::onEnable() {
  isMovementStarted = false;
  isStartR = false;
  Coins.push_back(&obj());
}

void MagnetMovement::onDisable() {
  const engine::Object* me = &obj();
  const auto it = std::find_if(Coins.begin(), Coins.end(), [me](const engine::Handle<engine::Object>& h) {
    return h.get() == me;
  });
  if (it != Coins.end()) Coins.erase(it);
}

void MagnetMovement::start() {
  MC = MyCharacter::Instance;
  startRoutine(spin());
}

engine::Routine MagnetMovement::spin() {
  co_await engine::waitSeconds(delay);
  if (engine::Object* child = Child.get())
    if (engine::Animation* clip = child->getComponent<engine::Animation>()) clip->play();
}

void MagnetMovement::StartMoving() { startRoutine(fly()); }

engine::Routine MagnetMovement::fly() {
  engine::Collider* own = getComponent<engine::Collider>();
  if (own) own->setEnabled(false);  // the runner's body can no longer touch it
  const MyCharacter* runner = MC.get();
  // Taken once, so later changes of the runner's speed do not affect this flight. The second term
  // adds 100 percent: 12 becomes 24. Without a runner it is 0.
  const float speed = runner ? runner->CurrentSpeed + runner->CurrentSpeed * 100 / 100 : 0;
  while (true) {
    MyCharacter* mc = MC.get();
    engine::Object* magnet = mc ? mc->MagnetObj.get() : nullptr;
    if (magnet) {
      engine::Object& self = obj();
      const engine::Vec3 to = magnet->position();
      self.setPosition(engine::moveTowards(self.position(), to, speed * engine::Time::deltaTime()));
      const engine::Vec3 left = to - self.position();
      // This compares the squared distance, so the coin counts as caught within about 2.24 units,
      // measured after this frame's step.
      if (glm::dot(left, left) < 5 && own) mc->HandelOnCollistion(*own, false);
    }
    co_await engine::nextFrame();
  }
}
