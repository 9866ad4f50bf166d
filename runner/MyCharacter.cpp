/*
 * Turns swipes and keys into lane changes, jumps and slides, and carries the runner through hits,
 * death, revival and a won level. Input sets state such as CurrentPosition and MoveVector.y, which
 * fixedUpdate() turns into movement, while update() reads the keys and releases delayed jumps.
 * Reported contacts pass through touchedAfresh() before HandelOnCollistion() sorts them by tag;
 * the forward sweep goes there directly. The flags isGameOver, isTemPass, dying_ and levelWon_
 * decide which of these paths may act, and isPoliceIsNear makes a further mistake fatal. Timed
 * effects run as routines beside the frame and physics steps.
 */
#include "runner/MyCharacter.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "engine/anim/Animation.hpp"
#include "engine/core/App.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/platform/Prefs.hpp"
#include "engine/platform/Random.hpp"
#include "runner/AddToPool.hpp"
#include "runner/AudioManager.hpp"
#include "runner/Items.hpp"
#include "runner/LevelManager.hpp"
#include "runner/ShopData.hpp"
#include "runner/SmoothFollow.hpp"
#include "runner/WinTrigger.hpp"
#include "runner/DestroyeParent.hpp"

using engine::Animator;
using engine::Collider;
using engine::Handle;
using engine::Object;
using engine::Vec3;

namespace {

// Where a runner snapped below 1.5 is put back (its height standing on the street).
constexpr float kLowestHeight = 1.5f;
constexpr float kStandingHeight = 1.67933f;
constexpr float kHop = 5;            // vertical speed of the small hop of a lane change
constexpr float kDropSpeed = -25;    // a slide asked for in the air
constexpr float kSweepRadius = 0.5f;
constexpr float kSweepDistance = 0.05f;
constexpr float kFlyPull = 5;        // rate of the pull to FlyHeight, per second
constexpr float kDogCloseZ = -5.75f;
constexpr float kDogCloseSpeed = 15;
constexpr float kDogFarZ = -15;
constexpr float kDogFarSpeed = 0.05f;

void play(const clsAudio& sound) { AudioManager::PlaySoundFx(sound); }

void trigger(const Handle<Animator>& a, const char* name) {
  if (Animator* an = a.get()) an->setTrigger(name);
}

Animator* animatorOf(const Handle<Object>& o) { return o ? o->getComponent<Animator>() : nullptr; }

void triggerOn(const Handle<Object>& o, const char* name) {
  if (Animator* an = animatorOf(o)) an->setTrigger(name);
}

void setInt(engine::Text* text, long long value) {
  if (!text) return;
  // A 64-bit value needs at most 20 characters with its sign, so the conversion cannot run out of
  // room. No terminator is written; the end pointer marks the length.
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  text->text.assign(digits, end);  // keeps its storage: no allocation per step
}

}  // namespace

// ============================================================================ lifecycle

void MyCharacter::onEnable() {
  // Pairs each registration with one removal: a repeated enable does not add the handlers again,
  // and onDisable() removes them only if they were added.
  if (subscribed_) return;
  engine::TouchGestures::onSwipe.add(this, [this](const engine::Gesture& g) { HandleOn_Swipe(g); });
  engine::TouchGestures::onSwipeEnd.add(this, [this](const engine::Gesture& g) { HandleOn_SwipeEnd(g); });
  subscribed_ = true;
}

void MyCharacter::onDisable() {
  if (!subscribed_) return;
  engine::TouchGestures::onSwipe.remove(this);
  engine::TouchGestures::onSwipeEnd.remove(this);
  subscribed_ = false;
}

void MyCharacter::start() {
  Instance = this;
  CH = getComponent<engine::CharacterController>();
  capsule_ = getComponent<engine::CapsuleCollider>();
  RunningSpeed = 1;
  isGameStarted = true;
  ownTouches_.reserve(16);
  sideTouches_.reserve(16);
  // Every run begins with the dog close; this first approach does not bark.
  startChase();
  engine::Random& random = engine::app().service<engine::RandomService>().random();
  // The run starts in one of the two inner lanes. This sets only the target lane; the body glides
  // there in fixedUpdate().
  CurrentPosition = random.range(0, 2) == 0 ? enumposition::Left1 : enumposition::Rigt1;
  MetersRun = 0;
  Coins = 0;
  // Stored kart upgrades count only while a car is selected; with CurrentCar at 0 both levels are
  // zero, whatever was saved.
  if (engine::prefs().getInt("CurrentCar", 0) != 0) {
    KartJumpHight = engine::prefs().getInt("KartJump", 0);
    KartShield = engine::prefs().getInt("KartShield", 0);
  } else {
    KartJumpHight = 0;
    KartShield = 0;
  }
  // The distance counts from where the runner starts, not from the world's origin.
  PreviosPos = obj().position();
  trigger(Am, "IdelToRunning");
  isTemPass = false;
}

bool MyCharacter::grounded() const {
  const engine::CharacterController* ch = CH.get();
  return ch && ch->isGrounded();
}

// ============================================================================ input

void MyCharacter::HandleOn_Swipe(const engine::Gesture& gesture) {
  if (isSwipeStarted || !canAct()) return;
  isSwipeStarted = true;  // one gesture, one action, however long it lasts
  switch (gesture.swipe) {
    case engine::SwipeDirection::Left: HandleSwipType(enumSwiptType::left); break;
    case engine::SwipeDirection::Right: HandleSwipType(enumSwiptType::Right); break;
    case engine::SwipeDirection::Up: HandleSwipType(enumSwiptType::Up); break;
    case engine::SwipeDirection::Down: HandleSwipType(enumSwiptType::Down); break;
    default: break;  // a diagonal uses up the gesture
  }
}

void MyCharacter::HandleOn_SwipeEnd(const engine::Gesture&) { isSwipeStarted = false; }

void MyCharacter::readKeys() {
  // The keys act on every press, but like swipes only while the run goes on: after a death
  // or a won level a key must not bump the road's edge into a second death.
  static constexpr std::pair<engine::Key, enumSwiptType> kKeys[] = {
      {engine::Key::UpArrow, enumSwiptType::Up},
      {engine::Key::DownArrow, enumSwiptType::Down},
      {engine::Key::LeftArrow, enumSwiptType::left},
      {engine::Key::RightArrow, enumSwiptType::Right},
  };
  // canAct() is asked again for each key, because an earlier key in the same frame can end the
  // run, for example by a bump that reaches GameOverAction().
  for (const auto& [key, action] : kKeys)
    if (canAct() && engine::Input::keyPressed(key)) HandleSwipType(action);
}

// ============================================================================ actions

void MyCharacter::HandleSwipType(enumSwiptType ST) {
  switch (ST) {
    case enumSwiptType::left: changeLane(false); return;
    case enumSwiptType::Right: changeLane(true); return;
    case enumSwiptType::Up: break;
    case enumSwiptType::Down: {
      // Dropping isJetUp lets gravity act again in fixedUpdate() and stops the pull towards
      // FlyHeight. The jetpack itself stays on, so a later jump from the ground can lift the
      // runner again.
      if (isInJetPack) isJetUp = false;
      if (!grounded()) MoveVector.y = kDropSpeed;
      if (!isSlidingDown) {
        trigger(Am, "SlideDown");
        startRoutine(SlideDown());
        play(SlideUnderSound);
      }
      return;
    }
    default: return;
  }

  // Up: a jump.
  if (!grounded()) {
    // A flag, not a counter: several requests made in the air still give one jump. update()
    // replays it on the first frame that finds the runner grounded.
    isOtherJumpActive = true;  // carried out on landing
    return;
  }
  if (isInkart) {
    if (KartJumpHight == 0) {
      MoveVector.y = JumpPower;
    } else if (KartJumpHight >= 1 && KartJumpHight <= 5) {
      // Level 3 gives p = 8, so a JumpPower of 10 becomes 10.8.
      const float p = float(5 + KartJumpHight);  // 6 to 10 per cent higher
      MoveVector.y = JumpPower + JumpPower * p / 100;
    }
  } else if (isJumpBallStart || isInJumperBall) {
    MoveVector.y = JumpBallHeight;
    isPoliceIsNear = false;
  } else if (isInJetPack) {
    isJetUp = true;
    isPoliceIsNear = false;
    MoveVector.y = FlyHeight;
    // Leaves before the jump animation and sounds below, and leaves a slide in progress marked as
    // such.
    return;
  } else {
    MoveVector.y = JumpPower;
  }
  if (Animator* am = Am.get()) {
    am->setTrigger("JumpStart");
    am->setInteger("RandomJumpINdex", engine::app().service<engine::RandomService>().random().range(0, 2));
    am->setBool("IsSupperJump", isJumpBallStart);
  }
  trigger(AmSub, "JumpStart");
  // Only the flag is cleared. The waiting SlideDown() still restores the collider sizes when its
  // time is up, unless a newer slide has replaced it.
  isSlidingDown = false;
  if (isJumpBallStart) {
    play(SpringSound);
  } else if (!isInJumperBall) {
    play(JumpSound);
  } else {
    if (SoundJumperBallStarted)
      if (AudioManager* m = AudioManager::Instance.get()) m->StopLoopAudio();
    SoundJumperBallStarted = false;
    play(JumperSound);
  }
}

// Moves the target one lane along the order Left, Left1, Rigt1, Right. PreviousSwip is written
// only when the lane really changes, because obstacleHit() uses it to choose the way back; a bump
// at the edge leaves it alone.
void MyCharacter::changeLane(bool right) {
  using P = enumposition;
  const P at = CurrentPosition;
  if (at == (right ? P::Right : P::Left)) {
    // No lane further out: a bump at the road's edge.
    if (isPoliceIsNear) {
      // The bump is fatal only while the dog is already close. The first one starts a chase, and a
      // second before that chase ends finishes the run.
      GameOverAction();
    } else {
      startChase();
      play(SideHitSound);
      trigger(Am, right ? "RightHit" : "LeftHit");
    }
    return;
  }
  if (right) {
    if (at == P::Left) CurrentPosition = P::Left1;
    else if (at == P::Left1) CurrentPosition = P::Rigt1;
    else if (at == P::Rigt1) CurrentPosition = P::Right;
  } else {
    if (at == P::Right) CurrentPosition = P::Rigt1;
    else if (at == P::Rigt1) CurrentPosition = P::Left1;
    else if (at == P::Left1) CurrentPosition = P::Left;
  }
  if (grounded()) {
    trigger(Am, right ? "IsRight" : "IsLeft");
    // Only from the ground, so a lane change in the air keeps the current rise or fall instead of
    // gaining extra height.
    if (!isInkart) MoveVector.y = kHop;
  }
  const char* turn = right ? "TurnRight" : "TurnLeft";
  if (isInkart) triggerOn(KartSpawnPoint, turn);
  if (isFlying) triggerOn(Missile, turn);
  if (isInJetPack) trigger(Am, right ? "IsRight" : "IsLeft");
  if (!isInkart && !isFlying) triggerOn(BabyRoot, turn);
  play(LeftRightSound);
  PreviousSwip = right ? enumSwip::Right : enumSwip::Left;
}

engine::Routine MyCharacter::SlideDown() {
  // With a duration of 1 s, slide 1 starts at 0 s, a jump clears the flag and slide 2 starts at
  // 0.4 s. Slide 1 wakes at 1 s, sees generation 2 instead of 1 and quits; slide 2 stands the
  // runner up at 1.4 s.
  const std::uint32_t generation = ++slideGeneration_;
  isSlidingDown = true;
  if (engine::CharacterController* ch = CH.get()) {
    ch->setHeight(0.2f);
    ch->setCenter(Vec3(0, -0.65f, 0));
    ch->setRadius(0.35f);
  }
  if (engine::CapsuleCollider* cap = capsule_.get()) {
    cap->setHeight(0.25f);
    cap->setCenter(Vec3(0, -0.74f, 0.56f));
  }
  // The side colliders are off for the length of the slide and come back together with the full
  // body size, so both halves of this routine must stay matched.
  if (Object* o = LeftCollider.get()) o->setActive(false);
  if (Object* o = RightCollider.get()) o->setActive(false);
  co_await engine::waitSeconds(SlideDownDuration);
  // A jump ends a slide early and lets the next one start: only the latest slide stands up.
  if (generation != slideGeneration_) co_return;
  if (Object* o = LeftCollider.get()) o->setActive(true);
  if (Object* o = RightCollider.get()) o->setActive(true);
  trigger(Am, "SlideUp");
  if (engine::CharacterController* ch = CH.get()) {
    ch->setHeight(2);
    ch->setCenter(Vec3(0, 0, 0));
    ch->setRadius(0.5f);
  }
  isSlidingDown = false;
  if (engine::CapsuleCollider* cap = capsule_.get()) {
    cap->setHeight(2);
    cap->setCenter(Vec3(0, 0, 0.56f));
  }
}

// ============================================================================ per frame

void MyCharacter::update() {
  // While the count-down holds isTemPass, neither keys nor a delayed jump are handled, and
  // fixedUpdate() does not move the runner.
  if (!StartMovingFromIntro || isTemPass) return;
  Object& self = obj();
  Vec3 p = self.position();
  if (p.y < kLowestHeight) {
    p.y = kStandingHeight;
    self.setPosition(p);
  }
  const bool onGround = grounded();
  if (Animator* am = Am.get(); am && am->object()->activeInHierarchy()) am->setBool("isGrounded", onGround);
  // isPGrounded is the last value AmSub received. It changes only after a successful send, so an
  // animator that is not yet initialized gets the value on a later frame.
  if (onGround != isPGrounded)
    if (Animator* sub = AmSub.get(); sub && sub->isInitialized()) {
      sub->setBool("isGrounded", onGround);
      isPGrounded = onGround;
    }
  if (isOtherJumpActive && onGround) {
    HandleSwipType(enumSwiptType::Up);
    isOtherJumpActive = false;
  }
  // The value -1 means that no start has been recorded. The first active frame sets it once, and
  // FinishTheLevelBased() measures the length of the run from it.
  if (gameStartTime == -1) gameStartTime = float(engine::Time::time());
  readKeys();
}

float MyCharacter::laneX() const {
  switch (CurrentPosition) {
    case enumposition::Left: return LeftDistance;
    case enumposition::Left1: return LeftDistance1;
    case enumposition::Rigt1: return RightDistance1;
    case enumposition::Right: return RightDistance;
    default: return 0;
  }
}

void MyCharacter::fixedUpdate() {
  ++step_;
  // A touch noted in step 10 survives the pruning of step 11 and is dropped in step 12, so one
  // step without a report does not end a contact. Entries whose collider is gone are dropped too.
  // This runs ahead of the early return, so the lists are also pruned while the runner stands
  // still.
  const auto stale = [this](const Touch& t) { return !t.collider || t.step < step_ - 1; };
  std::erase_if(ownTouches_, stale);
  std::erase_if(sideTouches_, stale);
  if (!StartMovingFromIntro || !isGameStarted || isTemPass || isGameOver) return;
  const float dt = engine::Time::fixedDeltaTime();
  Object& self = obj();

  // 1. A short sweep ahead for obstacles.
  if (Object* ray = ForwardRayPoint.get()) {
    engine::RaycastHit hit;
    if (engine::Physics::sphereCast(ray->position(), kSweepRadius, Vec3(0, 0, 1), &hit, kSweepDistance,
                                    ObsticalCollistionLayer) &&
        hit.collider) {
      // Passing false marks the hit as head-on, which for an obstacle means death or the loss of
      // the ride instead of a bounce to the next lane.
      HandelOnCollistion(*hit.collider, false);
      if (isGameOver) return;  // a head-on crash stops the runner where it stands
    }
  }

  // 2. Glide sideways towards the lane.
  Vec3 p = self.position();
  // Covers a fraction of the remaining gap per step. With dt 0.02 and a rate of 10 the fraction is
  // 0.2: from x 0 towards 7 the runner reaches 1.4, then 2.52. The cap of 1 prevents overshooting
  // when the step or the rate is large.
  p = glm::mix(p, Vec3(laneX(), p.y, p.z), std::min(dt * LeftAndRightMovingSeed, 1.0f));
  self.setPosition(p);

  // 3. Step the speed towards the target.
  float target = CurrentSpeed;
  // Flight takes precedence, so the two bonuses never add up. A CurrentSpeed of 10 with a 50 per
  // cent flight bonus gives a target of 15.
  if (isFlying) target += CurrentSpeed * FlySpeedPercentage / 100;
  else if (isInkart) target += CurrentSpeed * kartSpeedIncresePercentage / 100;
  // The speed changes by dt * Acc in each step and is not clamped, so near the target it swings
  // around it by no more than about one such step.
  if (RunningSpeed > target) RunningSpeed -= dt * Acc;
  else RunningSpeed += dt * Acc;

  // 4. Gravity and landing.
  const bool onGround = grounded();
  if (!isFlying && !isJetUp) {
    if (!onGround) MoveVector.y -= Gravity * dt;
    // Clears the fall speed after landing, so it does not build up on the ground and spoil the
    // next fall. Upward speed is left alone; otherwise a jump set while still grounded would be
    // cancelled here.
    if (MoveVector.y < -1 && onGround) MoveVector.y = 0;
  } else if (!isInkart && !isInJetPack) {
    // Vertical speed is dropped in plain flight, because the pull in step 7 alone sets the height.
    MoveVector.y = 0;
  }

  // 5. The jumping ball rolls again once it is down.
  if (isInJumperBall && MoveVector.y < 1 && onGround && !SoundJumperBallStarted) {
    play(SoundJumperBall);
    SoundJumperBallStarted = true;
  }

  // 6. The move.
  const Vec3 velocity = self.forward() * RunningSpeed + Vec3(0, MoveVector.y, 0);
  // Keeps the vertical speed for the next step, where gravity continues from it. The horizontal
  // part is rebuilt from the facing direction and RunningSpeed each time.
  MoveVector = velocity;
  if (engine::CharacterController* ch = CH.get()) ch->move(velocity * dt);

  // 7. Flight height.
  if (isFlying || isJetUp) {
    p = self.position();
    p.y = glm::mix(p.y, FlyHeight, std::min(dt * kFlyPull, 1.0f));
    self.setPosition(p);
  }

  // 8. Distance and score.
  const Vec3 now = self.position();
  // Adds the length of the path in all three axes, so lane glides and jumps count as well as
  // forward progress. The score shows it rounded down: 12.9 appears as 12.
  MetersRun += glm::distance(PreviosPos, now);
  PreviosPos = now;
  if (GUIScript* gui = GUIScript::Instance.get()) setInt(gui->Score.get(), (long long)std::floor(MetersRun));

  // 9. Animation speed: RunningSpeedMin at standstill, RunningSpeedMax at the target speed
  // (and RunningSpeedMin while there is no target yet).
  const float s = CurrentSpeed > 0
                      ? RunningSpeedMin + (RunningSpeed / CurrentSpeed) * (RunningSpeedMax - RunningSpeedMin)
                      : RunningSpeedMin;
  if (Animator* am = Am.get()) am->setSpeed(s);
  if (Animator* sub = AmSub.get()) sub->setSpeed(s);
  if (isInkart)
    if (Animator* kart = animatorOf(KartTem)) kart->setSpeed(s);

  // 10. The vehicle icon.
  if (GUIScript* gs = GS.get())
    if (engine::Image* icon = gs->vehicale.get()) icon->obj().setActive(isInJetPack || isInMOterCycle || isInJumperBall);
}

// ============================================================================ contacts

bool MyCharacter::touchedAfresh(std::vector<Touch>& touches, Collider& c) {
  // Tells a new contact from a continuing one. A known collider has its step refreshed and counts
  // as fresh only after a gap; an unknown one is added and is fresh at once. Own and side touches
  // use separate lists, so a collider already touching one can still be new to the other.
  for (Touch& t : touches) {
    if (t.collider.get() != &c) continue;
    const bool fresh = t.step < step_ - 1;
    t.step = step_;
    return fresh;
  }
  touches.push_back({&c, step_});
  return true;
}

void MyCharacter::sideContact(Collider& other) {
  // The controller can report the same wall on step after step. Reacting only to a fresh touch
  // makes one scrape cost one hit instead of bouncing the runner on each report.
  if (touchedAfresh(sideTouches_, other)) HandelOnCollistion(other, true);
}

// The result is ignored on purpose: the call only keeps the contact alive, so that a later report
// of the same collider is not taken for a new hit.
void MyCharacter::sideTouch(Collider& other) { touchedAfresh(sideTouches_, other); }

void MyCharacter::onControllerColliderHit(const engine::ControllerColliderHit& hit) {
  if (hit.collider) sideContact(*hit.collider);
}

void MyCharacter::onTriggerEnter(Collider& other) {
  if (touchedAfresh(ownTouches_, other)) HandelOnCollistion(other, false);
}

// Refreshes the entry during a long overlap; without it the touch would go stale, and a repeated
// enter could trigger the reaction again.
void MyCharacter::onTriggerStay(Collider& other) { touchedAfresh(ownTouches_, other); }

void MyCharacter::onCollisionEnter(const engine::Collision& collision) {
  if (collision.collider && touchedAfresh(ownTouches_, *collision.collider))
    HandelOnCollistion(*collision.collider, false);
}

void MyCharacter::onCollisionStay(const engine::Collision& collision) {
  if (collision.collider) touchedAfresh(ownTouches_, *collision.collider);
}

// Sorts a contact by tag, and the first match decides. Other tags have no effect, and tunnel
// exteriors are ignored explicitly.
bool MyCharacter::HandelOnCollistion(Collider& c, bool isCharacterController) {
  const Object& o = c.obj();
  if (o.compareTag("TunnelExt")) return false;
  if (o.compareTag("TrashCan") || o.compareTag("Manhole") || o.compareTag("ball") || o.compareTag("Chicken"))
    return smallObstacleHit(c);
  if (o.compareTag("Obstacles")) return obstacleHit(c, isCharacterController);
  if (o.compareTag("WinTrigger")) return winHit(c);
  if (o.compareTag("Items")) HandelItems(c);
  return false;
}

bool MyCharacter::smallObstacleHit(Collider& c) {
  Object& o = c.obj();
  trigger(Am, "LeftHit");
  if (Animator* an = o.getComponent<Animator>()) {
    an->setTrigger("HitAction");
  } else if (Animator* below = o.getComponentInChildren<Animator>(true)) {
    below->setEnabled(true);  // a child's reaction, waiting switched off
  }
  const bool trashCan = o.compareTag("TrashCan");
  if (trashCan) {
    // A can that was hit stays where it fell instead of going back to the pool.
    if (AddToPool* pooled = o.getComponentInParent<AddToPool>()) pooled->setEnabled(false);
    play(TrashCanHit);
    play(SideHitSound);
    play(DogBarkingSound);
  } else if (o.compareTag("ball")) {
    play(BallSound);
    // Balls and chickens leave here, before the shield, kart and dog checks, so hitting one costs
    // nothing but the stumble.
    return true;
  } else if (o.compareTag("Chicken")) {
    play(CheckenSound);
    return true;
  }
  // A trash can or a manhole.
  if (engine::Animation* clip = o.getComponent<engine::Animation>()) clip->play();
  // The shield is checked first: it absorbs the hit, so the kart stays on and no chase begins.
  if (isShiledStarted) {
    startRoutine(DisbaleShieldWithDelay(&c));
    return true;
  }
  if (isInkart) StopKart(&c);
  if (isPoliceIsNear) {
    startRoutine(CallGameOver(&c, false));
    return false;
  }
  startChase();
  c.setEnabled(false);  // it cannot be hit again
  return true;
}

bool MyCharacter::obstacleHit(Collider& c, bool side) {
  Object& o = c.obj();
  if (Animator* an = o.getComponent<Animator>()) an->setTrigger("HitAction");
  if (engine::Animation* clip = o.getComponent<engine::Animation>()) clip->play();
  // A ride or shield turns a side hit into a plain bounce without a chase, and a head-on hit into
  // the loss of the protection instead of death.
  const bool riding = isShiledStarted || isInJetPack || isInJumperBall || isInMOterCycle;
  if (side) {
    if (!riding) {
      if (isPoliceIsNear) {
        startRoutine(CallGameOver(&c, false));
        return false;
      }
      startChase();
      trigger(Am, "LeftHit");
    }
    // Bounce back one lane against the last lane change.
    using P = enumposition;
    const bool onGround = grounded();
    // After a swipe from Left1 to Left, a side hit sends the runner back to Left1. If the last
    // change was to the left and the runner is already in Right, no lane is left and the position
    // stays.
    if (PreviousSwip == enumSwip::Left) {
      if (CurrentPosition == P::Rigt1) CurrentPosition = P::Right;
      else if (CurrentPosition == P::Left1) CurrentPosition = P::Rigt1;
      else if (CurrentPosition == P::Left) CurrentPosition = P::Left1;
      if (onGround) trigger(Am, "IsRight");
    } else {
      if (CurrentPosition == P::Rigt1) CurrentPosition = P::Left1;
      else if (CurrentPosition == P::Left1) CurrentPosition = P::Left;
      else if (CurrentPosition == P::Right) CurrentPosition = P::Rigt1;
      if (onGround) trigger(Am, "IsLeft");
    }
    return true;
  }
  if (riding) {
    // Whichever vehicle is on ends at its next step; the hit is taken.
    Jetpack_Start_Time = 0;
    Jump_Ball_Start_Time = 0;
    Motor_Cycle_Stop_Time = 0;
    startRoutine(DisbaleShieldWithDelay(&c));
  } else if (isInkart) {
    StopKart(&c);
  } else {
    play(KartEnd);
    startRoutine(CallGameOver(&c, false));
  }
  return true;
}

// The pickups and the power-ups live in MyCharacterPowerUps.cpp.

// ============================================================================ run end

void MyCharacter::GameOverAction() {
  // CallGameOver() has the same guard, but the flag and animation below are set before it runs, so
  // the check is needed here as well.
  if (dying_ || levelWon_) return;
  isGameOver = true;
  trigger(Am, "isDie");
  startRoutine(CallGameOver(nullptr, false));
}

engine::Routine MyCharacter::CallGameOver(Handle<Collider> c, bool isDieManHole) {
  // One death at a time: two hits in one step set the runner back once, and a contact on
  // the walk to the house after a win opens no revive screen.
  if (dying_ || levelWon_) co_return;
  // Set before the first wait, so a second hit arriving during the delay finds it and leaves.
  // Review() clears it.
  dying_ = true;
  if (isDieManHole) {
    isGameOver = true;
    // Review() switches this collider off. It is kept as a handle because it must outlast the
    // waits, and it is empty after a bump at the road's edge.
    temCol = c;
    co_await engine::waitSeconds(0.1);
  } else {
    temCol = c;
    trigger(Am, "isDie");
    startChase();  // the dog comes close and, the run being over, catches the runner
    isGameOver = true;
    Object& self = obj();
    Vec3 p = self.position();
    // Moves the runner back along z, away from what it ran into, so that a revival does not begin
    // inside the obstacle.
    p.z -= DieOffSetFront;
    self.setPosition(p);
    co_await engine::waitSeconds(0.5);
    play(DieSound);
    co_await engine::waitSeconds(0.5);
  }
  if (Object* screen = ReviewUIRoot.get()) screen->setActive(true);
}

engine::Routine MyCharacter::Suck(Handle<Collider> c) {
  // Stops the physics step first; otherwise the body would run on while only the model is being
  // pulled down.
  isGameOver = true;
  Vec3 target = c ? c->obj().position() : obj().position();
  target.y -= 10;
  if (Object* cam = SuckCamera.get()) cam->setActive(true);
  while (Animator* am = Am.get()) {
    Object& model = am->obj();
    model.setPosition(engine::moveTowards(model.position(), target, engine::Time::deltaTime()));
    const Vec3 left = target - model.position();
    // Compares the squared distance, so the pull ends about 0.71 units from the target without a
    // square root.
    if (glm::dot(left, left) < 0.5f) {
      model.setActive(false);
      break;
    }
    co_await engine::nextFrame();
  }
  if (Object* cam = SuckCamera.get()) cam->setActive(false);
  // Passing true skips the setback and the death animation, since the model has already
  // disappeared; the revive screen follows after 0.1 s.
  startRoutine(CallGameOver(c, true));
}

void MyCharacter::Review() {
  // Comes before the run resumes, so the obstacle that ended it cannot strike again at once.
  if (Collider* killer = temCol.get()) killer->setEnabled(false);
  isFlying = false;  // a flight under way ends at its routine's next step
  isGameOver = false;
  dying_ = false;
  if (Object* screen = ReviewUIRoot.get()) screen->setActive(false);
  if (Animator* am = Am.get()) {
    am->obj().setActive(true);  // the dog's catch hid it
    am->setTrigger("Review");
  }
  onDeleteCloseObjects.raise();
  OnReview.raise();
  startRoutine(ShieldAction(3));
  // The death's chase may have ended while the run was over, leaving the dog close for good;
  // a fresh chase sends it back after PoliceCatchDuration.
  if (!chaseRunning()) startChase();
}

bool MyCharacter::winHit(Collider& c) {
  if (levelWon_) return true;
  // Stays set for the rest of the run: it ignores further win contacts and makes both death paths
  // return early.
  levelWon_ = true;
  isGameOver = true;  // the physics step stops
  // The next level's unlock key, by city.
  const char* prefix = nullptr;
  switch (engine::prefs().getInt("CityID", 0)) {
    case 0: prefix = "Level-"; break;
    case 1: prefix = "Level-C"; break;
    case 2: prefix = "Level-I"; break;
    case -1: prefix = "Level-M"; break;
    default: break;  // no key; the win goes on
  }
  if (prefix) {
    const LevelManager* track = LevelManager::Instance.get();
    // In city 1, finishing level 4 writes "Level-C5". Without a LevelManager the current level
    // counts as 0, and the key ends in 1.
    const int next = (track ? track->CurrentLevelNo : 0) + 1;
    engine::prefs().setInt(prefix + std::to_string(next), 1);
  }
  if (WinTrigger* win = c.obj().getComponent<WinTrigger>()) {
    if (Object* goal = win->GoToPoint.get()) startRoutine(MoveRo(goal->position()));
    trigger(win->Anm, "Open");
  }
  if (AudioManager* sound = AudioManager::Instance.get()) sound->StopLoopAudio();
  if (isInkart) StopKart(nullptr);
  isFlying = false;
  return true;
}

engine::Routine MyCharacter::MoveRo(Vec3 position) {
  // The loop has no exit of its own: after arriving, it goes on holding the runner at the goal. It
  // moves at half of CurrentSpeed and writes the position directly, because fixedUpdate() is
  // stopped by isGameOver.
  while (true) {
    Object& self = obj();
    self.setPosition(engine::moveTowards(self.position(), position, engine::Time::deltaTime() * CurrentSpeed * 0.5f));
    co_await engine::nextFrame();
  }
}

void MyCharacter::FinishTheLevelBased() {
  isLevelWin = true;
  const MyCharacter* runner = Instance ? Instance.get() : this;
  // One collected gift is enough, and so is a run longer than 25 s. Without gifts, 20 s opens
  // WheelRoot and 26 s opens GiftRoot.
  const bool gift = runner->GiftCount > 0 || engine::Time::time() - runner->gameStartTime > 25;
  if (Object* next = (gift ? GiftRoot : WheelRoot).get()) next->setActive(true);
}

// ============================================================================ the dog

void MyCharacter::startChase() {
  // Finished chases are removed before a new one is added, so the list holds only handles that may
  // still be running.
  std::erase_if(chases_, [](const engine::RoutineHandle& h) { return !h.running(); });
  chases_.push_back(startRoutine(MovePoliceBack()));
}

bool MyCharacter::chaseRunning() const {
  return std::any_of(chases_.begin(), chases_.end(), [](const engine::RoutineHandle& h) { return h.running(); });
}

engine::Routine MyCharacter::MovePoliceBack() {
  if (isInkart) co_return;  // the kart is not chased
  isPoliceIsNear = true;
  // Held as a handle and resolved again after the wait, because the dog may be gone by then.
  Handle<SmoothFollow> dog = SubObject ? SubObject->getComponent<SmoothFollow>() : nullptr;
  if (SmoothFollow* d = dog.get()) {
    d->Offset.z = kDogCloseZ;
    d->temSpeed = kDogCloseSpeed;
    d->MoveClose();
  }
  if (isFirstHitSound) play(DogBarkingSound);
  // Set after the check, so the first chase is silent and later ones bark.
  isFirstHitSound = true;
  const double stop = engine::Time::time() + PoliceCatchDuration;
  while (engine::Time::time() < stop && isPoliceIsNear) co_await engine::nextFrame();
  if (isGameOver) co_return;  // the dog stays close and catches the runner
  isPoliceIsNear = false;
  if (SmoothFollow* d = dog.get()) {
    d->Offset.z = kDogFarZ;
    d->temSpeed = kDogFarSpeed;
  }
}

// ============================================================================ count-down

engine::Routine MyCharacter::StartCountDown() {
  while (!StartMovingFromIntro) co_await engine::nextFrame();
  if (engine::Text* t = CountDown.get()) t->obj().setActive(true);
  if (Object* dog = SubObject.get()) dog->setActive(true);
  isTemPass = true;
  // Uses real time, so the time scale does not affect it. Just under 4 s left shows 3, then 2 and
  // 1; below 1 s the floor is 0 and the loop ends, about 3 s after it began.
  const double end = engine::Time::realtimeSinceStartup() + 4;
  while (true) {
    co_await engine::nextFrame();
    const double left = end - engine::Time::realtimeSinceStartup();
    const int whole = int(std::floor(left));
    if (whole <= 0) break;
    setInt(CountDown.get(), whole);
    if (whole == 2) {
      trigger(Am, "IdelToRunning");
      // This branch is entered on each frame while 2 is showing; activated_ lets only the first of
      // these routines move the model.
      startRoutine(ActivateCharacter());
    }
  }
  if (Animator* am = Am.get()) am->obj().setActive(true);
  if (Object* dog = SubObject.get()) dog->setActive(true);
  if (engine::Text* t = CountDown.get()) t->obj().setActive(false);
}

engine::Routine MyCharacter::ActivateCharacter() {
  if (activated_) co_return;
  activated_ = true;
  while (Animator* am = Am.get()) {
    Object& model = am->obj();
    Vec3 p = model.localPosition();
    p.z += 5 * engine::Time::deltaTime();
    // At 5 units per second, a model starting at 0 passes 0.7 after about 0.14 s. It then snaps
    // back to local z 0, and clearing isTemPass hands control to update() and fixedUpdate().
    if (p.z > 0.7f) {
      p.z = 0;
      model.setLocalPosition(p);
      isTemPass = false;
      co_return;
    }
    model.setLocalPosition(p);
    co_await engine::nextFrame();
  }
}

engine::Routine MyCharacter::TurnLittle(bool) {
  // laneX() reads these distances in each physics step, so a runner in an outer lane glides out
  // towards 10 and returns towards 7 a second later. The inner lanes keep their places.
  LeftDistance = -10;
  RightDistance = 10;
  co_await engine::waitSeconds(1);
  LeftDistance = -7;
  RightDistance = 7;
}
