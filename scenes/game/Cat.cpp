// The runner: an orange cat of primitives on a character controller, facing +z, with its
// animators, its forward sweep point, side triggers and shield; the police dog that chases
// it; and the two cameras ("Camera FPS" first, then "Main Camera").
#include <cmath>
#include <memory>

#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/CharacterController.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/Camera.hpp"
#include "runner/CatAnimationEvent.hpp"
#include "runner/CharacterColliderScript.hpp"
#include "runner/MyCharacter.hpp"
#include "runner/SmoothFollow.hpp"
#include "runner/SmoothFollow2.hpp"
#include "scenes/game/GameParts.hpp"

namespace scenes::game {
namespace {

using engine::Color;
using engine::Object;
using engine::Vec3;
using P = engine::PrimitiveType;

const Color kFur{1.0f, 0.6f, 0.2f};
const Color kFurLight{1.0f, 0.85f, 0.65f};
const Color kDogFur{0.55f, 0.36f, 0.2f};
const Color kPoliceBlue{0.15f, 0.22f, 0.5f};
constexpr float kModelY = -1.0f;  // the model's feet on the road, below the controller's centre
// The forward sweep point hangs under the model, so this drop lowers it too: from -0.18 below the
// controller's centre when standing (0.82 - 1) to -0.88 when sliding.
constexpr float kSlideDrop = 0.7f;
// Half a period of the sine that swings the legs.
constexpr float kHalfSwing = 3.14159265f;

// Moves the model with the runner's state: legs swinging while it runs, lowered while it
// slides, lying down after a crash.
class CatPose : public engine::Component {
 public:
  // Handles, each checked for null before use, so the pose skips whatever is not set or no longer
  // there.
  engine::Handle<MyCharacter> runner;
  // Front left, front right, back left, back right, in the order in which catFigure fills them.
  engine::Handle<Object> legs[4];
  engine::Handle<Object> tail;

  // Works out the whole pose from the runner's state every frame and writes it outright. Other
  // code that sets the model's own local position or rotation is overwritten; turns belong on its
  // parent.
  void update() override {
    MyCharacter* r = runner.get();
    if (!r) return;
    const bool running = r->StartMovingFromIntro && !r->isGameOver;
    // The old phase is kept so that the step check can see a boundary being crossed. Going from
    // 3.1 to 3.2 passes pi, the count goes from 0 to 1, and odd means "RightStep"; passing 2 pi
    // gives "LeftStep". A standing or crashed cat keeps its phase and sends nothing.
    const float before = phase_;
    // Faster running means quicker legs: speed 10 gives 12 radians a second, or nearly four steps.
    if (running) phase_ += engine::Time::deltaTime() * (6 + r->RunningSpeed * 0.6f);
    // A paw comes down each half swing: the run's step events.
    if (std::floor(phase_ / kHalfSwing) != std::floor(before / kHalfSwing))
      obj().sendMessage(int(std::floor(phase_ / kHalfSwing)) % 2 ? "RightStep" : "LeftStep");
    // The legs hang straight in a slide although the phase runs on, so the swing resumes at
    // whatever point the phase has reached.
    const float swing = running && !r->isSlidingDown ? std::sin(phase_) * 35.0f : 0.0f;
    // Diagonal legs move together, 0 with 3 and 1 with 2, and the pairs swing against each other.
    for (int i = 0; i < 4; ++i)
      if (Object* leg = legs[i].get()) leg->setLocalEulerAngles(Vec3((i == 0 || i == 3) ? swing : -swing, 0, 0));
    // The tail sways 25 degrees to each side at half the legs' pace, so one sway takes two full
    // strides.
    if (Object* t = tail.get()) t->setLocalEulerAngles(Vec3(-40, std::sin(phase_ * 0.5f) * 25, 0));
    obj().setLocalPosition(Vec3(0, kModelY - (r->isSlidingDown ? kSlideDrop : 0.0f), 0));
    // Since the tilt depends only on the flag, the cat is upright again in the first update after
    // the game-over state clears.
    obj().setLocalEulerAngles(Vec3(r->isGameOver ? -70.0f : 0.0f, 0, 0));
  }

 private:
  float phase_ = 0;
};

// The states carry names and timings but no clips; the visible movement comes from CatPose. Each
// call builds a new controller, so the model and the tail don't share one.
std::shared_ptr<const engine::AnimatorController> catAnimations() {
  using T = engine::AnimatorParameterType;
  auto c = std::make_shared<engine::AnimatorController>();
  // Parameters are matched by their text. "IdelToRunning" and the other odd spellings must stay
  // identical here, in the transitions below and wherever they are set.
  for (const char* t : {"IdelToRunning", "RightHit", "LeftHit", "IsRight", "IsLeft", "TurnRight", "TurnLeft",
                        "JumpStart", "SlideDown", "SlideUp", "isDie", "HitAction", "Review"})
    c->addParameter({t, T::Trigger});
  c->addParameter({"isGrounded", T::Bool});
  c->addParameter({"IsSupperJump", T::Bool});
  c->addParameter({"RandomJumpINdex", T::Int});
  c->addParameter({"FlyingStarte", T::Trigger});
  c->addParameter({"FlyIndex", T::Int});
  for (const char* b : {"isFlying", "inGoKart", "isInBike", "isInJumpBall", "isInJetPack"}) c->addParameter({b, T::Bool});
  c->addState({.name = "Idle", .length = 1, .loop = true});
  c->addState({.name = "Run", .length = 0.6f, .loop = true});
  c->addState({.name = "Jump", .length = 0.8f});
  c->addState({.name = "Slide", .length = 1, .loop = true});
  c->addState({.name = "Hit", .length = 0.3f});
  c->addState({.name = "Die", .length = 1});
  c->addState({.name = "Revive", .length = 0.5f});
  c->addTransition({.from = "Idle", .to = "Run", .conditions = {{"IdelToRunning"}}});
  c->addTransition({.from = "", .to = "Jump", .conditions = {{"JumpStart"}}});
  // Jump, Hit and Revive return to Run on their own once their time is up. Slide has no exit time
  // and loops until "SlideUp".
  c->addTransition({.from = "Jump", .to = "Run", .hasExitTime = true, .duration = 0.1f});
  c->addTransition({.from = "", .to = "Slide", .conditions = {{"SlideDown"}}});
  c->addTransition({.from = "Slide", .to = "Run", .conditions = {{"SlideUp"}}});
  // The three kinds of hit share one state and are taken only from Run.
  for (const char* hit : {"RightHit", "LeftHit", "HitAction"})
    c->addTransition({.from = "Run", .to = "Hit", .conditions = {{hit}}});
  c->addTransition({.from = "Hit", .to = "Run", .hasExitTime = true, .duration = 0.1f});
  c->addTransition({.from = "", .to = "Die", .conditions = {{"isDie"}}});
  // The one transition that names Die as its start waits for "Review", so the state doesn't time
  // out into running again.
  c->addTransition({.from = "Die", .to = "Revive", .conditions = {{"Review"}}});
  c->addTransition({.from = "Revive", .to = "Run", .hasExitTime = true});
  return c;
}

// Declares both turn triggers but has just one state and no transitions, so setting a trigger
// changes nothing visible.
std::shared_ptr<const engine::AnimatorController> turns() {
  auto c = std::make_shared<engine::AnimatorController>();
  c->addParameter({"TurnLeft", engine::AnimatorParameterType::Trigger});
  c->addParameter({"TurnRight", engine::AnimatorParameterType::Trigger});
  c->addState({.name = "Straight", .length = 1, .loop = true});
  return c;
}

// The same idea for one parameter of any type: the animator knows the name, and its single state
// never changes.
std::shared_ptr<const engine::AnimatorController> single(const char* parameter, engine::AnimatorParameterType type) {
  auto c = std::make_shared<engine::AnimatorController>();
  c->addParameter({parameter, type});
  c->addState({.name = "Idle", .length = 1, .loop = true});
  return c;
}

Object* withTurns(const char* name, Object* parent) {
  Object* o = Object::create(name, parent);
  o->addComponent<engine::Animator>()->setController(turns());
  return o;
}

// Adds a thin trigger box beside the runner that reports to it. `slot` is the runner's own field,
// passed by reference and filled here.
void sideTrigger(MyCharacter* runner, const char* name, float x, engine::Handle<Object>& slot) {
  Object* o = Object::create(name, &runner->obj());
  o->setLocalPosition(Vec3(x, 0, 0));
  auto* box = o->addComponent<engine::BoxCollider>();
  box->setIsTrigger(true);
  box->setSize(Vec3(0.3f, 1.2f, 1.0f));
  // Kinematic, so the box follows its parent and is not pushed about by forces or gravity.
  o->addComponent<engine::Rigidbody>()->setIsKinematic(true);
  o->addComponent<CharacterColliderScript>()->MyChar = runner;
  slot = o;
}

}  // namespace

// The runner's model: the cat's figure, whose legs and tail the pose component swings.
Object* catModel(Object* root, MyCharacter* runner) {
  CatFigure figure = catFigure(root, "CatModel");
  // The right height before the first update; afterwards CatPose sets it every frame.
  figure.model->setLocalPosition(Vec3(0, kModelY, 0));
  auto* pose = figure.model->addComponent<CatPose>();
  pose->runner = runner;
  // The pose keeps its own handles, because `figure` is gone when this function returns.
  for (int i = 0; i < 4; ++i) pose->legs[i] = figure.legs[i];
  pose->tail = figure.tail;
  return figure.model;
}

namespace {

// The root holds the trigger and the follow script, while the visible dog is the child "DogBody",
// which the script gets as its Dog.
Object* buildDog(Object* runnerObj) {
  Object* dogObj = Object::create("Police");
  // The same offset as the follow script's below, so the dog starts in its place behind the cat.
  // Change both together. It reads the runner's position, so the runner must be placed first.
  dogObj->setPosition(runnerObj->position() + Vec3(0, -0.6f, -15));
  dogObj->setLayer(kStreetLayer);
  auto* box = dogObj->addComponent<engine::BoxCollider>();
  box->setIsTrigger(true);
  box->setSize(Vec3(0.9f, 1.0f, 1.4f));
  dogObj->addComponent<engine::Rigidbody>()->setIsKinematic(true);
  auto* follow = dogObj->addComponent<SmoothFollow>();
  follow->Target = runnerObj;
  follow->Offset = Vec3(0, -0.6f, -15);
  follow->Speed = 8;

  Object* body = Object::create("DogBody", dogObj);
  body->setLocalPosition(Vec3(0, -0.45f, 0));
  body->addComponent<engine::Animator>()->setController(single("isGrounded", engine::AnimatorParameterType::Bool));
  part(body, "Body", P::Capsule, Vec3(0, 0.6f, 0), Vec3(0.6f, 0.5f, 0.6f), kDogFur)->setLocalEulerAngles(Vec3(90, 0, 0));
  // The snout, cap, badge and ears are children of the head and take on its scale: the snout's 0.4
  // forward becomes 0.22.
  Object* head = part(body, "Head", P::Sphere, Vec3(0, 1.05f, 0.5f), Vec3(0.5f, 0.5f, 0.55f), kDogFur);
  part(head, "Snout", P::Sphere, Vec3(0, -0.15f, 0.4f), Vec3(0.35f, 0.3f, 0.45f), {0.75f, 0.55f, 0.38f});
  part(head, "Cap", P::Cylinder, Vec3(0, 0.45f, 0), Vec3(0.6f, 0.12f, 0.6f), kPoliceBlue);
  part(head, "Peak", P::Cube, Vec3(0, 0.38f, 0.3f), Vec3(0.5f, 0.05f, 0.3f), kPoliceBlue);
  part(head, "Badge", P::Sphere, Vec3(0, 0.47f, 0.3f), Vec3(0.12f, 0.12f, 0.05f), {1, 0.85f, 0.2f});
  for (float x : {-0.22f, 0.22f})
    part(head, "Ear", P::Sphere, Vec3(x, 0.05f, -0.05f), Vec3(0.15f, 0.35f, 0.2f), {0.4f, 0.25f, 0.14f});
  for (float x : {-0.18f, 0.18f})
    for (float z : {-0.3f, 0.3f}) part(body, "Leg", P::Capsule, Vec3(x, 0.25f, z), Vec3(0.15f, 0.25f, 0.15f), kDogFur);
  follow->Dog = body;
  // The catch: a burst of stars.
  follow->EffectPartical = {"CatchStars", [](Object& o) {
                              o.setLocalPosition(Vec3(0, 0.8f, 0));
                              for (int i = 0; i < 6; ++i) {
                                // 1.047 is about a third of pi, which spaces the six stars 60
                                // degrees apart on a circle of radius 0.8. Star 1 lands near (0.4,
                                // 0.69).
                                const float a = float(i) * 1.047f;
                                part(&o, "Star", P::Sphere, Vec3(std::cos(a) * 0.8f, std::sin(a) * 0.8f, 0),
                                     Vec3(0.25f, 0.25f, 0.25f), {1, 0.9f, 0.25f});
                              }
                              oneShotSparks(o, {1, 0.9f, 0.25f}, 16, 0.8f);
                            }};
  follow->DogHitSound = sounds().hit;
  return dogObj;
}

}  // namespace

// Builds only the shape, without scripts or animators, and returns the parts that callers want to
// move.
CatFigure catFigure(Object* parent, const char* name) {
  CatFigure f;
  Object* model = Object::create(name, parent);
  f.model = model;
  part(model, "Body", P::Capsule, Vec3(0, 0.75f, 0), Vec3(0.7f, 0.45f, 0.7f), kFur)->setLocalEulerAngles(Vec3(90, 0, 0));
  part(model, "Belly", P::Sphere, Vec3(0, 0.62f, 0.1f), Vec3(0.5f, 0.4f, 0.7f), kFurLight);
  Object* head = part(model, "Head", P::Sphere, Vec3(0, 1.25f, 0.45f), Vec3(0.62f, 0.58f, 0.58f), kFur);
  for (float x : {-0.17f, 0.17f}) {
    part(head, "Ear", P::Cube, Vec3(x, 0.45f, 0), Vec3(0.25f, 0.35f, 0.12f), kFur)->setLocalEulerAngles(Vec3(0, 0, 45));
    part(head, "Eye", P::Sphere, Vec3(x, 0.1f, 0.45f), Vec3(0.16f, 0.2f, 0.1f), {0.15f, 0.15f, 0.2f});
  }
  part(head, "Nose", P::Sphere, Vec3(0, -0.08f, 0.5f), Vec3(0.1f, 0.08f, 0.08f), {1, 0.5f, 0.6f});
  // The order matters: CatPose pairs legs 0 and 3 as one diagonal, and the first two, the front
  // ones, get the light fur.
  const Vec3 hips[4] = {{-0.2f, 0.55f, 0.3f}, {0.2f, 0.55f, 0.3f}, {-0.2f, 0.55f, -0.3f}, {0.2f, 0.55f, -0.3f}};
  for (int i = 0; i < 4; ++i) {
    // The hip is an empty pivot with the paw hanging 0.3 below it, so turning it swings the leg
    // from the top instead of about its middle.
    Object* hip = Object::create("Leg", model);
    hip->setLocalPosition(hips[i]);
    part(hip, "Paw", P::Capsule, Vec3(0, -0.3f, 0), Vec3(0.16f, 0.28f, 0.16f), i < 2 ? kFurLight : kFur);
    f.legs[i] = hip;
  }
  // Also a pivot, at the base of the tail. buildCat looks it up by the name "Tail" and uses the
  // result unchecked, so the name must stay.
  Object* tail = Object::create("Tail", model);
  tail->setLocalPosition(Vec3(0, 0.8f, -0.4f));
  part(tail, "TailTip", P::Capsule, Vec3(0, 0, -0.35f), Vec3(0.12f, 0.4f, 0.12f), kFur)->setLocalEulerAngles(Vec3(90, 0, 0));
  f.tail = tail;
  return f;
}

// Builds in order of need: the runner and its parts, then the dog, which reads the runner's
// position, then the cameras, and last the throw point, which needs both the main camera and the
// dog.
Cat buildCat() {
  Cat cat;
  Object* r = Object::create("CharacterControler");
  r->setTag("Player");
  r->setPosition(Vec3(0, kSnapHeight, 4));
  auto* ch = r->addComponent<engine::CharacterController>();
  // Height 2 about the object's origin puts the feet 1 below it, which is what kModelY relies on.
  ch->setHeight(2);
  ch->setRadius(0.4f);
  auto* capsule = r->addComponent<engine::CapsuleCollider>();
  // The capsule is shifted forward and reaches 0.96 ahead of the centre (0.56 + 0.4), while the
  // controller ends at 0.4, so it touches things in front first.
  capsule->setCenter(Vec3(0, 0, 0.56f));
  capsule->setHeight(2);
  capsule->setRadius(0.4f);
  r->addComponent<engine::Animator>()->setController(single("BallJump", engine::AnimatorParameterType::Bool));
  MyCharacter* runner = r->addComponent<MyCharacter>();
  cat.runner = runner;
  runner->Gravity = 30;
  runner->JumpPower = 12;
  runner->JumpBallHeight = 16;
  // The names ending in 1 take the middle two entries of kLanes, and the plain names take the
  // first and the last.
  runner->LeftDistance = kLanes[0];
  runner->LeftDistance1 = kLanes[1];
  runner->RightDistance1 = kLanes[2];
  runner->RightDistance = kLanes[3];
  runner->LeftAndRightMovingSeed = 12;
  runner->SlideDownDuration = 0.8f;
  // A bit mask, not a layer number: layer 8, for example, would be 256.
  runner->ObsticalCollistionLayer = 1 << kObstacleLayer;

  // The model hangs under BabyRoot rather than directly under the runner. CatPose rewrites the
  // model's local rotation every frame, so a turn of the whole cat has to be made on this parent.
  Object* baby = withTurns("BabyRoot", r);
  runner->BabyRoot = baby;
  Object* model = catModel(baby, runner);
  auto* am = model->addComponent<engine::Animator>();
  am->setController(catAnimations());
  runner->Am = am;
  // Sits on the same object as CatPose, which sends its "LeftStep" and "RightStep" messages there.
  model->addComponent<CatAnimationEvent>()->myCharacter = runner;
  // The sweep point, 0.9 ahead at chest height: standing it meets a low bar, sliding it passes.
  Object* ray = Object::create("ForwardRayPoint", model);
  ray->setLocalPosition(Vec3(0, 0.82f, 0.9f));
  runner->ForwardRayPoint = ray;
  Object* tail = model->findChild("Tail");
  auto* tailAnim = tail->addComponent<engine::Animator>();
  tailAnim->setController(catAnimations());
  runner->AmSub = tailAnim;
  runner->KartSpawnPoint = withTurns("KartSpawnPoint", r);
  runner->Missile = withTurns("Missile", r);
  // The missile, like the shield below, is present from the start but switched off.
  runner->Missile->setActive(false);
  // The sum is 0.6. With a box 0.3 wide the trigger covers 0.45 to 0.75, just outside the
  // controller's radius of 0.4.
  sideTrigger(runner, "LeftCollider", -(0.4f + 0.35f - 0.15f), runner->LeftCollider);
  sideTrigger(runner, "RightCollider", 0.4f + 0.35f - 0.15f, runner->RightCollider);
  Object* shield = part(r, "Shield", P::Sphere, Vec3(0, 0, 0), Vec3(2.4f, 2.4f, 2.4f), {0.5f, 0.85f, 1.0f, 0.35f});
  shield->setActive(false);
  runner->Shield = shield;
  // Called once the runner has its model, spawn point, missile and shield.
  buildPowerUpRig(*runner);

  const Sounds& s = sounds();
  runner->SideHitSound = s.hit;
  runner->DogBarkingSound = s.bark;
  runner->LeftRightSound = s.lane;
  runner->JumpSound = s.jump;
  runner->SpringSound = s.jump;
  runner->JumperSound = s.jump;
  runner->SlideUnderSound = s.slide;
  runner->KartEnd = s.crash;
  runner->TrashCanHit = s.trashCan;
  runner->DieSound = s.die;

  cat.dog = buildDog(r);
  runner->SubObject = cat.dog;

  // "Camera FPS" first, so the third-person rig starts last and becomes the rig in use.
  Object* fps = Object::create("Camera FPS");
  auto* fpsCam = fps->addComponent<engine::Camera>();
  fpsCam->depth = 1;
  fpsCam->farClipPlane = 200;
  auto* fpsRig = fps->addComponent<SmoothFollow2>();
  fpsRig->target = r;
  // This rig doesn't follow from behind; its small distance and height keep the view close to the
  // cat.
  fpsRig->followBehind = false;
  fpsRig->distance = 0.7f;
  fpsRig->height = 0.4f;
  fpsRig->rotationOffSet = Vec3(0, 0.2f, 12);
  fpsRig->Ch = ch;
  fpsRig->Mc = runner;
  cat.fpsCamera = fps;

  Object* main = Object::create("Main Camera");
  main->setTag("MainCamera");
  auto* mainCam = main->addComponent<engine::Camera>();
  mainCam->farClipPlane = 200;
  auto* rig = main->addComponent<SmoothFollow2>();
  rig->_Layer = 1 << kTunnelLayer;  // a flying cat's camera lowers for the cities' tunnels
  rig->target = r;
  rig->distance = 7;
  rig->height = 3.2f;
  rig->rotationOffSet = Vec3(0, 0.5f, 6);
  rig->Ch = ch;
  rig->Mc = runner;
  // The main rig gets a link to the first-person camera, which is why that one has to exist by
  // now.
  rig->otherCamera = fps;
  runner->MainCamera = main;
  cat.mainCamera = main;

  Object* throwPoint = Object::create("ThrowPoint");
  // Fixed to the main camera, so it moves with the view. The local position set next places it 2.5
  // to the right, 1 down and 2 ahead.
  throwPoint->setParent(main, false);
  throwPoint->setLocalPosition(Vec3(2.5f, -1, 2));
  // The dog was built before there was a camera, so its throw point is filled in here.
  cat.dog->getComponent<SmoothFollow>()->ThrowPoint = throwPoint;

  // The bus stop the cat waits at during the intro.
  Object* stop = Object::create("BusStop");
  // One unit ahead of the cat's starting z of 4, and off to the right.
  stop->setPosition(Vec3(3.2f, kRoadTop, 5));
  part(stop, "Pole", P::Cylinder, Vec3(0, 1.3f, 0), Vec3(0.12f, 1.3f, 0.12f), {0.35f, 0.38f, 0.42f});
  part(stop, "Sign", P::Cylinder, Vec3(0, 2.7f, 0), Vec3(0.8f, 0.05f, 0.8f), {0.2f, 0.6f, 0.95f})
      ->setLocalEulerAngles(Vec3(0, 0, 90));
  part(stop, "Bench", P::Cube, Vec3(0.8f, 0.45f, 0), Vec3(0.6f, 0.12f, 2), {0.6f, 0.4f, 0.25f});
  cat.busStop = stop;
  return cat;
}

}  // namespace scenes::game
