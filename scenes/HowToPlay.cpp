// The tutorial "howtoplay_run", shown before a player's first run: a demonstration cat runs
// down a short street; at the tutorial trigger a closer camera comes on and a hand swipes left,
// right, up and down on the screen while the cat moves over, back, jumps and slides each time;
// then the run scene "Game" loads (about ten seconds in all).
#include <memory>
#include <string>

#include "engine/anim/Animation.hpp"
#include "engine/anim/AnimationClip.hpp"
#include "engine/anim/AnimationCurve.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/core/Object.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Text.hpp"
#include "runner/Tutorial.hpp"
#include "runner/tutorialScene.hpp"
#include "scenes/BuildList.hpp"
#include "scenes/game/GameParts.hpp"

namespace scenes {
namespace {

using engine::AnimationClip;
using engine::AnimationCurve;
using engine::ClipProperty;
using engine::Color;
using engine::Object;
using engine::Vec3;
using P = engine::PrimitiveType;
using namespace game;

constexpr float kRunSpeed = 5;     // units per second down the street
constexpr float kTriggerZ = 7;     // where the tutorial trigger lies
constexpr float kSwipeGap = 1.6f;  // seconds between the four swipes
constexpr float kSwipeTime = 0.45f;

// A state machine that rests in "Idle" and plays one of `moves` on the trigger of its name.
std::shared_ptr<const engine::AnimatorController> gestures(
    const std::vector<std::pair<std::string, std::shared_ptr<AnimationClip>>>& moves) {
  auto c = std::make_shared<engine::AnimatorController>();
  c->addState({.name = "Idle", .length = 1, .loop = true});
  for (const auto& [name, clip] : moves) {
    c->addParameter({name, engine::AnimatorParameterType::Trigger});
    c->addState({.name = name, .clip = clip});
    c->addAnyStateTransition({.to = name, .conditions = {{name}}});
    c->addTransition({.from = name, .to = "Idle", .hasExitTime = true});
  }
  return c;
}

// Writes what the hand is showing as a big hint on the screen.
class SwipeHint : public engine::Component {
 public:
  engine::Handle<engine::Animator> hand;
  engine::Handle<engine::Text> text;

  void update() override {
    const engine::Animator* a = hand.get();
    engine::Text* t = text.get();
    if (!a || !t) return;
    const std::string state = a->getCurrentStateInfo().name;
    if (state == "Left") t->text = "Swipe left!";
    else if (state == "Right") t->text = "Swipe right!";
    else if (state == "Up") t->text = "Swipe up to jump!";
    else if (state == "Down") t->text = "Swipe down to slide!";
  }
};

}  // namespace

void buildHowToPlay() {
  resetLook();
  buildSoundAndWallet();
  buildDaylight();
  engine::instantiate(startBlock(), Vec3(0, 0, 0));
  engine::instantiate(emptyBlock(), Vec3(0, 0, kBlockLength));

  // The demonstration cat: a kinematic body that its clip moves down the street.
  Object* cat = Object::create("CharacterControler");
  cat->setTag("Player");
  cat->setPosition(Vec3(kLanes[2], kSnapHeight, 2));
  cat->addComponent<engine::Rigidbody>()->setIsKinematic(true);
  cat->addComponent<engine::BoxCollider>()->setSize(Vec3(0.8f, 2, 1));
  Object* figure = catFigure(cat, "Figure").model;
  figure->setLocalPosition(Vec3(0, -1, 0));
  auto* run = cat->addComponent<engine::Animation>();
  run->clip = axisClip("Run", "", ClipProperty::LocalPosition, 2, {{0, 2}, {12, 2 + 12 * kRunSpeed}});
  auto* catMoves = cat->addComponent<engine::Animator>();
  const float lane = kLanes[1] - kLanes[2];
  catMoves->setController(gestures({
      {"Left", axisClip("CatLeft", "Figure", ClipProperty::LocalPosition, 0, {{0, 0}, {0.35f, lane}})},
      {"Right", axisClip("CatRight", "Figure", ClipProperty::LocalPosition, 0, {{0, lane}, {0.35f, 0}})},
      {"Up", axisClip("CatJump", "Figure", ClipProperty::LocalPosition, 1, {{0, -1}, {0.35f, 0.8f}, {0.7f, -1}})},
      {"Down", axisClip("CatSlide", "Figure", ClipProperty::LocalScale, 1, {{0, 1}, {0.15f, 0.45f}, {0.7f, 0.45f}, {0.85f, 1}})},
  }));

  // The cameras ride behind the cat; the tutorial's own comes on at the trigger.
  Object* main = Object::create("Main Camera", cat);
  main->setTag("MainCamera");
  main->addComponent<engine::Camera>()->farClipPlane = 200;
  main->setLocalPosition(Vec3(0, 2.6f, -7));
  main->lookAt(cat->position() + Vec3(0, 0.5f, 6));
  Object* close = Object::create("Tutorial Camera", cat);
  auto* closeLens = close->addComponent<engine::Camera>();
  closeLens->depth = 1;
  closeLens->farClipPlane = 200;
  closeLens->setEnabled(false);
  close->setLocalPosition(Vec3(1.2f, 1.8f, -4.5f));
  close->lookAt(cat->position() + Vec3(-0.5f, 0, 3));

  // The hand, before the tutorial camera; its clip carries the tutorial's events.
  Object* tutorial = Object::create("cat_hand_tutorial", close);
  tutorial->setLocalPosition(Vec3(0, -0.15f, 1.2f));
  Object* hand = Object::create("Hand", tutorial);
  hand->setLocalScale(Vec3(0, 0, 0));
  const Color skin{1, 0.86f, 0.72f};
  part(hand, "Palm", P::Sphere, Vec3(0, -0.05f, 0), Vec3(0.12f, 0.14f, 0.05f), skin);
  part(hand, "Finger", P::Capsule, Vec3(0, 0.06f, 0), Vec3(0.04f, 0.07f, 0.04f), skin);
  part(hand, "Thumb", P::Capsule, Vec3(-0.07f, -0.02f, 0), Vec3(0.035f, 0.05f, 0.035f), skin)
      ->setLocalEulerAngles(Vec3(0, 0, 50));
  auto* handMoves = hand->addComponent<engine::Animator>();
  handMoves->setController(gestures({
      {"Left", axisClip("SwipeLeft", "", ClipProperty::LocalPosition, 0, {{0, 0.25f}, {kSwipeTime, -0.25f}})},
      {"Right", axisClip("SwipeRight", "", ClipProperty::LocalPosition, 0, {{0, -0.25f}, {kSwipeTime, 0.25f}})},
      {"Up", axisClip("SwipeUp", "", ClipProperty::LocalPosition, 1, {{0, -0.15f}, {kSwipeTime, 0.15f}})},
      {"Down", axisClip("SwipeDown", "", ClipProperty::LocalPosition, 1, {{0, 0.15f}, {kSwipeTime, -0.15f}})},
  }));
  auto script = axisClip("HandTutorial", "Hand", ClipProperty::LocalScale, 0, {{0, 0}, {0.2f, 1}});
  script->setCurve("Hand", ClipProperty::LocalScale, 1, AnimationCurve({{0, 0}, {0.2f, 1}}));
  script->setCurve("Hand", ClipProperty::LocalScale, 2, AnimationCurve({{0, 0}, {0.2f, 1}}));
  const char* swipes[] = {"Left", "Right", "Up", "Down"};
  for (int i = 0; i < 4; ++i) {
    const float at = 0.5f + kSwipeGap * float(i);
    script->addEvent(at, "animateHand", std::string(swipes[i]));
    script->addEvent(at + 0.1f, "animateCat", std::string(swipes[i]));
  }
  script->addEvent(0.5f + kSwipeGap * 4 + 0.6f, "GoToScene", std::string("Game"));
  auto* clip = tutorial->addComponent<engine::Animation>();
  clip->playAutomatically = false;
  clip->clip = script;
  clip->addClip(script);
  auto* events = tutorial->addComponent<tutorialScene>();
  events->cat = catMoves;
  events->hand = handMoves;

  Object* trigger = Object::create("Tutorial");
  trigger->setPosition(Vec3(0, kRoadTop + 1.5f, kTriggerZ));
  auto* box = trigger->addComponent<engine::BoxCollider>();
  box->setIsTrigger(true);
  box->setSize(Vec3(12, 3, 1));
  trigger->addComponent<Tutorial>();

  ui::ensureEventSystem();
  Object* canvas = ui::canvas("Tutorial Canvas", 10);
  auto* hint = canvas->addComponent<SwipeHint>();
  hint->hand = handMoves;
  Object* card = ui::panel(canvas, "HintCard", {0.5f, 1}, {0, -30}, {760, 110}, {1, 0.97f, 0.9f, 0.92f});
  hint->text = ui::label(card, "Hint", {0.5f, 0.5f}, {0, 0}, {740, 100}, "Watch the cat!", 60, {0.18f, 0.2f, 0.3f, 1});
}

}  // namespace scenes
