/*
 * Runs two countdowns in update(), one to the next strike and one to the end of the white sky.
 * CreateNewLighting() places the flash, starts both clips and sets both timers again, so each
 * strike schedules the one after it. The sky goes back to a fixed grey, not to the tint it had
 * before.
 */
#include "runner/LightningStrike.hpp"

#include "engine/anim/Animation.hpp"
#include "engine/core/Time.hpp"
#include "engine/platform/Random.hpp"
#include "engine/render/RenderSettings.hpp"

namespace {
engine::Random& rng() { return engine::app().service<engine::RandomService>().random(); }

void tintSky(const engine::Color& c) {
  if (auto& sky = engine::RenderSettings::get().skybox) sky->setColor("_Tint", c);
}

void replay(engine::Object* o, const char* clip) {
  if (!o) return;
  if (auto* anim = o->getComponent<engine::Animation>()) {
    anim->rewind(clip);
    anim->play(clip);
  }
}
}  // namespace

void LightningStrike::start() { nextStrikeTimer = rng().range(2.0f, 5.0f); }

void LightningStrike::update() {
  const float dt = engine::Time::deltaTime();
  if (nextStrikeTimer > 0) {
    nextStrikeTimer -= dt;
    if (nextStrikeTimer <= 0) CreateNewLighting();
  }
  if (skyboxLightTimer > 0) {
    skyboxLightTimer -= dt;
    if (skyboxLightTimer <= 0) {
      skyboxLightTimer = 0;
      tintSky({0.5f, 0.5f, 0.5f, 1});
    }
  }
}

void LightningStrike::CreateNewLighting() {
  // Without a player the strike still happens, at the spot the flash already has.
  if (engine::Object* player = playerObj.get()) {
    const float h = float(rng().range(20, 30));
    const float d = float(rng().range(50, 80));
    const float s = float(rng().range(-20, 20));
    obj().setRotation(player->rotation());
    obj().setPosition(player->position() + engine::Vec3(0, h, 0) + player->forward() * d + player->right() * s);
  }
  replay(mainLight.get(), "light_intensity");
  replay(object(), "lighting");
  // A strike from update() loses that frame's time at once: with a dt of 0.02 the timer stands at
  // 0.08 when update() returns.
  skyboxLightTimer = 0.1f;
  tintSky({1, 1, 1, 1});
  if (rng().range(0, 100) < 50)
    nextStrikeTimer = rng().range(0.1f, 0.3f);
  else
    nextStrikeTimer = rng().range(3.0f, 6.0f);
}
