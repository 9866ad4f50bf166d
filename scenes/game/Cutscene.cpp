// The level-start cutscene across the street from the bus stop: a puppy on the pavement opens
// its eyes at a bang, reacts (a wag or a bark, the same pick as the cutscene's own hop or spin)
// and a pow burst follows. Its events run on the cutscene's own timeline.
#include <cmath>
#include <memory>

#include "engine/anim/AnimationClip.hpp"
#include "engine/anim/AnimationCurve.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "runner/EntryAnimation.hpp"
#include "scenes/game/GameParts.hpp"

namespace scenes::game {
namespace {

using engine::AnimationClip;
using engine::AnimationCurve;
using engine::ClipProperty;
using engine::Color;
using engine::Object;
using engine::Vec3;
using P = engine::PrimitiveType;
using T = engine::AnimatorParameterType;

// Two reactions picked by an integer parameter that starts at -1 (nothing picked yet).
std::shared_ptr<engine::AnimatorController> reactions(const char* parameter, std::shared_ptr<AnimationClip> zero,
                                                      std::shared_ptr<AnimationClip> one,
                                                      std::shared_ptr<AnimationClip> wait = nullptr) {
  auto c = std::make_shared<engine::AnimatorController>();
  c->addParameter({.name = parameter, .type = T::Int, .defaultInt = -1});
  // A waiting clip plays to its end before the reaction.
  const bool toTheEnd = bool(wait);
  c->addState({.name = "Wait", .length = wait ? 0.0f : 1.0f, .loop = !wait, .clip = std::move(wait)});
  c->addState({.name = "React0", .loop = true, .clip = std::move(zero)});
  c->addState({.name = "React1", .loop = true, .clip = std::move(one)});
  c->addTransition({.from = "Wait", .to = "React0", .conditions = {{parameter, engine::ConditionMode::Equals, 0}}, .hasExitTime = toTheEnd});
  c->addTransition({.from = "Wait", .to = "React1", .conditions = {{parameter, engine::ConditionMode::Equals, 1}}, .hasExitTime = toTheEnd});
  return c;
}

Object* burst(Object* parent, const char* name, Vec3 at, Color colour) {
  Object* fx = Object::create(name, parent);
  fx->setLocalPosition(at);
  part(fx, "Core", P::Sphere, Vec3(0, 0, 0), Vec3(0.7f, 0.7f, 0.7f), colour);
  for (int i = 0; i < 8; ++i) {
    const float a = float(i) * 0.785f;
    part(fx, "Ray", P::Cube, Vec3(std::cos(a) * 0.7f, std::sin(a) * 0.7f, 0), Vec3(0.5f, 0.14f, 0.14f), colour)
        ->setLocalEulerAngles(Vec3(0, 0, a * 57.3f));
  }
  fx->setActive(false);
  return fx;
}

}  // namespace

std::shared_ptr<AnimationClip> axisClip(const char* name, const char* path, ClipProperty property, int axis,
                                        std::vector<engine::Keyframe> keys) {
  auto clip = std::make_shared<AnimationClip>(name);
  clip->setCurve(path, property, axis, AnimationCurve(std::move(keys)));
  return clip;
}

Object* buildCutscene() {
  const Color fur{0.95f, 0.92f, 0.85f}, patch{0.55f, 0.36f, 0.2f};
  Object* scene = Object::create("EntryCutscene");
  scene->setPosition(Vec3(-7.2f, kRoadTop + 0.1f, 9));  // on the pavement across from the stop
  scene->setEulerAngles(Vec3(0, 150, 0));

  // The puppy, sleepy-eyed until the bang.
  Object* puppy = Object::create("Puppy", scene);
  part(puppy, "Body", P::Capsule, Vec3(0, 0.45f, 0), Vec3(0.5f, 0.38f, 0.5f), fur)->setLocalEulerAngles(Vec3(90, 0, 0));
  Object* head = part(puppy, "Head", P::Sphere, Vec3(0, 0.85f, 0.35f), Vec3(0.48f, 0.45f, 0.45f), fur);
  for (float x : {-0.2f, 0.2f})
    part(head, "Ear", P::Sphere, Vec3(x, 0.05f, -0.05f), Vec3(0.14f, 0.35f, 0.2f), patch);
  part(head, "Snout", P::Sphere, Vec3(0, -0.12f, 0.4f), Vec3(0.28f, 0.22f, 0.3f), {1, 0.97f, 0.92f});
  part(head, "Nose", P::Sphere, Vec3(0, -0.06f, 0.55f), Vec3(0.1f, 0.08f, 0.08f), {0.15f, 0.12f, 0.12f});
  Object* eyes = part(head, "Eyes", P::Cube, Vec3(0, 0.12f, 0.42f), Vec3(0.36f, 0.05f, 0.05f), {0.15f, 0.12f, 0.12f});
  Object* tail = Object::create("Tail", puppy);
  tail->setLocalPosition(Vec3(0, 0.55f, -0.4f));
  part(tail, "TailTip", P::Capsule, Vec3(0, 0.2f, 0), Vec3(0.1f, 0.25f, 0.1f), patch);
  for (float x : {-0.15f, 0.15f})
    for (float z : {-0.22f, 0.22f}) part(puppy, "Leg", P::Capsule, Vec3(x, 0.18f, z), Vec3(0.13f, 0.18f, 0.13f), fur);
  // Its reaction: 0 wags the tail, 1 barks with its head.
  auto* dog = puppy->addComponent<engine::Animator>();
  dog->setController(reactions(
      "Fury", axisClip("Wag", "Tail", ClipProperty::LocalEulerAngles, 2, {{0, -30}, {0.15f, 30}, {0.3f, -30}}),
      axisClip("Bark", "Head", ClipProperty::LocalEulerAngles, 0, {{0, 0}, {0.1f, -25}, {0.25f, 0}})));

  auto* entry = scene->addComponent<EntryAnimation>();
  entry->dogFury = dog;
  entry->bangFx = burst(scene, "Bang", Vec3(0.9f, 1.8f, 0.3f), {1, 0.85f, 0.2f});
  entry->powFx = burst(scene, "Pow", Vec3(-0.9f, 2.2f, 0.3f), {1, 0.45f, 0.65f});
  entry->BangSound = sounds().trashCan;
  entry->DogRactionSound = sounds().bark;
  entry->EyeOpen = eyes->getComponent<engine::MeshRenderer>();
  entry->material = material({0.2f, 0.55f, 0.95f});

  // The cutscene's own timeline carries the events, then hops (0) or spins (1) the puppy.
  auto timeline = std::make_shared<AnimationClip>("Cutscene");
  timeline->setLength(2.2f);
  timeline->addEvent(0.4f, "ActivateBang");
  timeline->addEvent(0.8f, "ChangeAction");
  timeline->addEvent(1.0f, "DogFuryAnim", std::string("Fury"));
  timeline->addEvent(1.6f, "ActivatePow");
  auto* anim = scene->addComponent<engine::Animator>();
  anim->setController(reactions(
      "Action", axisClip("Hop", "Puppy", ClipProperty::LocalPosition, 1, {{0, 0}, {0.2f, 0.5f}, {0.4f, 0}}),
      axisClip("Spin", "Puppy", ClipProperty::LocalEulerAngles, 1, {{0, 0}, {0.6f, 360}}), timeline));
  return scene;
}

}  // namespace scenes::game
