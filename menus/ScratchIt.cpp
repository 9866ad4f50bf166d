/*
 * Turns pointer movement into transparent pixels on a private copy of the object's texture. Each
 * frame update() tests the touches or the mouse with hitOwn(), converts the hit to texture pixels
 * and hands them to the stamp methods, which change the copy's pixels; updatePercentage() then
 * measures them and apply() uploads them. oldPosition carries the path from one refresh to the
 * next, and timer spaces the refreshes. Until Setup() has made the copy, tex is null and stamping
 * and measuring do nothing.
 */
#include "menus/ScratchIt.hpp"

#include <algorithm>
#include <span>

#include <glm/geometric.hpp>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/Screen.hpp"
#include "engine/render/Texture.hpp"
#include "menus/InnerUI.hpp"
#include "menus/ScreenTools.hpp"

void ScratchIt::start() { startRoutine(Setup()); }

engine::Routine ScratchIt::Setup() {
  co_await engine::waitSeconds(0.5f);
  oldPosition = {0, 0};
  timer = 0;
  auto* renderer = getComponent<engine::MeshRenderer>();
  current = renderer ? renderer->material()->getTexture("_MainTex") : nullptr;
  if (!current || current->empty()) co_return;
  ResetCovering();
  brush.assign(size_t(current->width()) * size_t(current->height()), engine::Color32{0, 0, 0, 0});
}

// Copies from current, the texture read in Setup(), not from the scratched copy, so a later call
// brings the covering back. While current is still null it does nothing.
void ScratchIt::ResetCovering() {
  if (!current) return;
  data = current->pixels();
  tex = std::make_shared<engine::Texture>(current->width(), current->height(), data);
  tex->setWrapMode(engine::TextureWrap::Clamp);
  tex->name = current->name + " (scratched)";
  if (auto* renderer = getComponent<engine::MeshRenderer>()) renderer->material()->setTexture("_MainTex", tex);
  tex->apply();
  updatePercentage();
}

// Adds up the alpha of the pixels alphaCheckPrecision apart; a step below 1 counts as 1, or the
// loop would not advance. With 10000 pixels and step 5, 2000 are sampled; if 500 of them are clear
// and the rest opaque, the result is (1 - 0.75) * 1.8 = 0.45.
void ScratchIt::updatePercentage() {
  if (!tex || tex->empty()) return;
  const std::vector<engine::Color32>& pixels = tex->pixels();
  const size_t step = size_t(std::max(1, alphaCheckPrecision));
  long long sum = 0, sampled = 0;
  for (size_t i = 0; i < pixels.size(); i += step, ++sampled) sum += pixels[i].a;
  // Measured against what the sampled pixels hold when fully covering, whatever the step.
  scratchCompleted = (1.0f - float(double(sum) / (double(sampled) * 255.0))) * 1.8f;
}

void ScratchIt::scratch(engine::Vec2 position) {
  if (interpolateMovement)
    interpolatedStamp(position);
  else
    pointStamp(position);
}

void ScratchIt::scratch(engine::Vec3 position) { scratch(engine::Vec2(float(int(position.x)), float(int(position.y)))); }

// Stamps at one-pixel steps from oldPosition towards p and stops within 2 pixels of it: from (0,0)
// to (10,0) it stamps x = 0 to 7. A move of 2 pixels or less stamps nothing and keeps oldPosition,
// so slow movement adds up until it counts. A jump longer than maxCycleByInterpolation is not
// drawn; the path starts again at p.
void ScratchIt::interpolatedStamp(engine::Vec2 p) {
  if (engine::Input::mouseButtonPressed(0)) oldPosition = p;
  engine::Vec2 w = oldPosition;
  const engine::Vec2 path = p - oldPosition;
  const float length = glm::length(path);
  const engine::Vec2 step = length > 0 ? path / length : engine::Vec2(0, 0);
  if (length > float(maxCycleByInterpolation)) {
    oldPosition = p;
    return;
  }
  for (int i = 0; i <= maxCycleByInterpolation; ++i) {
    if (glm::length(w - p) <= 2.0f) break;
    oldPosition = p;
    pointStamp(w);
    w += step;
  }
}

// Clips the square to the texture before writing: a brush of 30 at (10,50) on a 256 x 256 texture
// starts at x = -5, so columns 0 to 24 and rows 35 to 64 are cleared. The brush holds only
// transparent pixels, so its first count entries fit a rectangle of whatever shape.
void ScratchIt::pointStamp(engine::Vec2 p) {
  if (!tex || tex->empty() || brushSize <= 0) return;
  const int half = brushSize / 2;
  const int x0 = int(p.x - float(half)), y0 = int(p.y - float(half));
  const int left = std::max(0, x0), bottom = std::max(0, y0);
  const int right = std::min(tex->width(), x0 + brushSize), top = std::min(tex->height(), y0 + brushSize);
  if (right <= left || top <= bottom) return;
  const size_t count = size_t(right - left) * size_t(top - bottom);
  if (brush.size() < count) brush.resize(count, engine::Color32{0, 0, 0, 0});
  tex->setPixels(left, bottom, right - left, top - bottom, std::span<const engine::Color32>(brush.data(), count));
}

bool ScratchIt::hitOwn(engine::Vec2 pointer, engine::RaycastHit& hit) const {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return false;
  // The ray needs y counted from the opposite edge: 100 on a screen 1920 high becomes 1820.
  const engine::Vec3 screen(pointer.x, float(engine::Screen::height()) - pointer.y, 0.0f);
  if (!engine::Physics::raycast(camera->screenPointToRay(screen), &hit, engine::kInfinity, Mask)) return false;
  return hit.collider && &hit.collider->obj() == object();
}

engine::Vec2 ScratchIt::texturePosition(const engine::RaycastHit& hit) const {
  return {hit.textureCoord.x * float(tex ? tex->width() : 0), hit.textureCoord.y * float(tex ? tex->height() : 0)};
}

void ScratchIt::showEffect(const engine::Vec3& at) {
  engine::Object* effect = Effect.get();
  if (!effect) return;
  if (!effect->activeSelf()) effect->setActive(true);
  effect->setPosition(at);
}

void ScratchIt::playClip() {
  auto* source = getComponent<engine::AudioSource>();
  if (Clips.empty() || !source || source->isPlaying()) return;
  source->setClip(Clips[size_t(screens::random().range(0, int(Clips.size())))]);
  source->play();
}

void ScratchIt::update() {
  if (const ::InnerUI* ui = InnerUI.get(); ui && ui->RubToturial && ui->RubToturial->activeSelf()) return;
  timer += engine::Time::deltaTime();
  const float step = 1.0f / float(int(refreshRate));
  const std::vector<engine::Touch>& touches = engine::Input::touches();
  // Touches the mouse makes go the mouse's way below.
  const bool fingers = std::any_of(touches.begin(), touches.end(), [](const engine::Touch& t) { return !t.fromMouse; });
  engine::RaycastHit hit;
  if (fingers) {
    // A finger that just went down starts its own path.
    for (const engine::Touch& t : touches)
      if (!t.fromMouse && t.phase == engine::TouchPhase::Began && hitOwn(t.position, hit))
        oldPosition = texturePosition(hit);
    // timer goes back to 0 only after a stamp, so a finger that reaches the layer after a pause is
    // served at once.
    if (timer <= step) return;
    for (const engine::Touch& t : touches) {
      if (t.fromMouse || !hitOwn(t.position, hit)) continue;
      showEffect(hit.point);
      scratch(texturePosition(hit));
      playClip();
      updatePercentage();
      if (tex) tex->apply();
      timer = 0;
    }
    return;
  }
  if (engine::Input::mouseButtonDown(0)) {
    if (!hitOwn(engine::Input::mousePosition(), hit)) return;
    const engine::Vec2 at = texturePosition(hit);
    showEffect(hit.point);
    // Set here as well because a press may fall between two refreshes, when interpolatedStamp()
    // does not run; the path would otherwise start where the last stroke ended.
    if (engine::Input::mouseButtonPressed(0)) oldPosition = at;
    if (!interpolateMovement) pointStamp(at);
    if (timer > step) {
      if (interpolateMovement) interpolatedStamp(at);
      updatePercentage();
      if (tex) tex->apply();
      timer = 0;
      playClip();
    }
    return;
  }
  if (engine::Object* effect = Effect.get(); effect && effect->activeSelf()) effect->setActive(false);
  if (auto* source = getComponent<engine::AudioSource>(); source && source->isPlaying()) source->stop();
}

void ScratchIt::onDestroy() {
  if (engine::Object* effect = Effect.get()) effect->setActive(false);
}
