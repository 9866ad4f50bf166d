/*
 * Tracks how far the runner has got beyond this object along z and then hands the object over to
 * the shared pool.
 */
#include "runner/AddToPool.hpp"

#include <string>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Log.hpp"
#include "runner/MyCharacter.hpp"
#include "runner/OBjectPooling.hpp"

void AddToPool::update() {
  const MyCharacter* mc = MyCharacter::Instance.get();
  if (!mc) return;
  engine::Object& self = obj();
  // Negative while the runner is still approaching: a runner at z 30 and an object at z 24 give 6,
  // which exceeds a Distance of 5.
  const float passed = mc->obj().position().z - self.position().z;
  if (isDebug) engine::logLine(engine::LogLevel::Info, std::to_string(passed));
  if (passed <= Distance) return;
  for (const auto& o : EnableObjects)
    if (o) o->setActive(true);
  if (engine::AudioSource* source = getComponent<engine::AudioSource>()) source->stop();
  // Being inactive also ends these updates, so the object is listed once per use.
  self.setActive(false);
  if (OBjectPooling* pools = OBjectPooling::Instance.get()) pools->CarsPools.emplace_back(&self);
  self.setParent(nullptr);
}
