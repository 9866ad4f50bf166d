// The runner's pickups and its eight timed power-ups: the shield, the magnet, the flight, the
// kart, the jump shoes and the three vehicles (motorcycle, jumping ball, jet pack).
//
// Every power-up shows itself on the heads-up display: an icon that is bright while it runs
// and a ring that fills with the time used. Stop times are game time; the shield, the magnet
// and the flight check once per frame time of game time, the shoes and the vehicles once a
// frame. A hit, a win or a revive clears a flag or a stop time, and the routine notices at its
// next step.
//
// Index: helpers; starts refused; pickups; shield; magnet; flight; kart; jump shoes; vehicles.
#include <string>

#include "engine/anim/Animator.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"
#include "engine/platform/Prefs.hpp"
#include "runner/AudioManager.hpp"
#include "runner/DestroyeParent.hpp"
#include "runner/Items.hpp"
#include "runner/MyCharacter.hpp"
#include "runner/OBjectPooling.hpp"
#include "runner/ShopData.hpp"
#include "launch/Peformance.hpp"

using engine::Animator;
using engine::Collider;
using engine::Handle;
using engine::Image;
using engine::Object;

// ============================================================================ helpers

namespace {

constexpr float kDimmed = 0.25f;
constexpr float kCoinPitchStep = 0.125f;
constexpr float kCoinRunWindow = 0.5f;  // seconds after a coin in which the next one climbs

float now() { return float(engine::Time::time()); }
void play(const clsAudio& sound) { AudioManager::PlaySoundFx(sound); }
void show(const Handle<Object>& o, bool on) {
  if (Object* obj = o.get()) obj->setActive(on);
}
void stopLoop() {
  if (AudioManager* m = AudioManager::Instance.get()) m->StopLoopAudio();
}

// Duration with an upgrade level: base × (1 + 0.2 × level).
float upgraded(float base, int level) { return base + float(level) * 20 * base / 100; }

// A ring and its icon at the start of a power-up.
void ringStart(engine::Image* ring, engine::Image* icon) {
  if (ring) ring->fillAmount = 0;
  if (icon) icon->color.a = 1;
}
void ringProgress(engine::Image* ring, float start, float stop) {
  if (ring && stop > start) ring->fillAmount = (now() - start) / (stop - start);
}
// At the end: the ring empty, the icon dimmed when no stock is left to start it again.
void ringEnd(engine::Image* ring, engine::Image* icon, int stock) {
  if (ring) ring->fillAmount = 0;
  if (icon) icon->color.a = stock <= 0 ? kDimmed : 1;
}

template <class F>
Image* img(const Handle<GUIScript>& gs, F field) {
  GUIScript* g = gs.get();
  return g ? (g->*field).get() : nullptr;
}

void destroyParentOf(Collider& c) {
  if (DestroyeParent* parent = c.getComponent<DestroyeParent>())
    if (Object* whole = parent->Parent.get()) engine::destroy(whole);
}

Animator* animatorOf(const Handle<Object>& o) { return o ? o->getComponentInChildren<Animator>(true) : nullptr; }

}  // namespace

void MyCharacter::takePickup(const Handle<Collider>& c) {
  Collider* col = c.get();
  if (!col) return;
  Object& o = col->obj();
  o.setActive(false);
  if (OBjectPooling* pools = OBjectPooling::Instance.get()) pools->CarsPools.push_back(&o);
  o.setParent(nullptr);
}

// ============================================================================ starts refused

bool MyCharacter::canStart(enumItemType kind) const {
  const bool riding = isInkart || isInJumperBall || isInJetPack || isInMOterCycle;
  switch (kind) {
    case enumItemType::Fly: return !(isInMOterCycle || isInJumperBall || isInJetPack);
    case enumItemType::kart: {
      if (riding) return false;
      const int n = engine::prefs().getInt("CurrentCar", 0);
      return n >= 0 && n < int(kartObject.size()) && kartObject[std::size_t(n)];
    }
    case enumItemType::JumpBall:
    case enumItemType::jumping_ball:
    case enumItemType::jet_pack: return !riding;
    case enumItemType::Motorcycle: return !riding && !isFlying;
    default: return true;
  }
}

// ============================================================================ pickups

void MyCharacter::HandelItems(Collider& c) {
  Object& o = c.obj();
  // The runner's colliders and its side objects may all touch a pickup in one step; one
  // already taken (deactivated, or to be destroyed at the end of the frame) counts no more.
  if (!o.activeInHierarchy() || o.destroyQueued()) return;
  Items* item = o.getComponent<Items>();
  if (!item) return;
  const enumItemType kind = item->ItemsType;
  const auto wallet = [&] {
    if (ShopData* shop = ShopData::Instance.get()) shop->UpdateItems(kind, 1);
  };
  switch (kind) {
    case enumItemType::Coin: coinPickedUp(*item); return;
    case enumItemType::Shield:
      play(item->clip);
      startRoutine(ShieldAction(Handle<Collider>(&c)));
      return;
    case enumItemType::Magnet:
      play(item->clip);
      startRoutine(MagnetAction(&c));
      return;
    case enumItemType::Fly:
      play(item->clip);
      startRoutine(FlyAction());  // the pickup stays where it is
      return;
    case enumItemType::kart:
      play(item->clip);
      KartAction(item, &c);
      return;
    case enumItemType::JumpBall:
      play(item->clip);
      startRoutine(JumpBallStart(&c));
      return;
    case enumItemType::Motorcycle: startRoutine(StartMotorCyle(&c)); return;
    case enumItemType::jumping_ball: startRoutine(Start_jump_Ball(&c)); return;
    case enumItemType::jet_pack: startRoutine(Start_Jet_Pack(&c)); return;
    case enumItemType::Gift:
      play(item->clip);
      show(GiftScore, true);
      ++GiftCount;
      engine::destroy(&o);
      return;
    case enumItemType::Life:
    case enumItemType::Robots:
    case enumItemType::Potion:
      play(item->clip);
      if (kind == enumItemType::Robots) show(RobotScore, true);
      if (kind == enumItemType::Potion) show(PotionScore, true);
      wallet();
      engine::destroy(&o);
      return;
    default: return;  // an unknown kind: the object stays
  }
}

void MyCharacter::coinPickedUp(Items& item) {
  // A run of coins each within half a second of the last climbs in eighths.
  const float t = now();
  coinPItch = t <= NextCoinSoundPLayTime ? coinPItch + kCoinPitchStep : 1;
  NextCoinSoundPLayTime = t + kCoinRunWindow;
  item.clip.pitch = coinPItch;
  play(item.clip);
  Coins += item.Coins;
  if (GUIScript* gui = GUIScript::Instance.get()) GUIScript::writeNumber(gui->Coins.get(), Coins);
  ShopData::CoinsInHand += item.Coins;
  engine::prefs().setInt("CoinsInHand", ShopData::CoinsInHand);
  if (!Peformance::isLowEndDevice) {
    const Handle<Object>* stars[] = {&CoinColotStar, &CoinColotStar1, &CoinColotStar2, &CoinColotStar3};
    show(*stars[CoinActivIndex & 3], true);
    CoinActivIndex = (CoinActivIndex + 1) & 3;
  }
  item.obj().setActive(false);
}

// ============================================================================ shield

engine::Routine MyCharacter::ShieldAction(Handle<Collider> c) {
  takePickup(c);
  ShieldStopTime = now() + ShieldTime;
  ringStart(img(GS, &GUIScript::SuperPowerTimer), img(GS, &GUIScript::SupperPowerImage));
  const float start = now();
  if (isShiledStarted) co_return;  // the running shield goes on to the new stop time
  show(Shield, true);
  isShiledStarted = true;
  while (ShieldStopTime > now()) {
    if (!isShiledStarted) break;  // a hit used it up
    ringProgress(img(GS, &GUIScript::SuperPowerTimer), start, ShieldStopTime);
    co_await engine::waitSeconds(engine::Time::deltaTime());
  }
  ringEnd(img(GS, &GUIScript::SuperPowerTimer), img(GS, &GUIScript::SupperPowerImage), ShopData::SupperPowerInHand);
  if (isShiledStarted) isShiledStarted = false;  // the time ran out (a hit clears it itself)
  show(Shield, false);
}

engine::Routine MyCharacter::ShieldAction(float c) {
  ShieldStopTime = now() + c;
  if (isShiledStarted) co_return;  // the running shield goes on to the new stop time
  show(Shield, true);
  isShiledStarted = true;
  while (ShieldStopTime > now() && isShiledStarted) co_await engine::waitSeconds(engine::Time::deltaTime());
  ringEnd(img(GS, &GUIScript::SuperPowerTimer), img(GS, &GUIScript::SupperPowerImage), ShopData::SupperPowerInHand);
  show(Shield, false);
  if (isShiledStarted) isShiledStarted = false;  // the time ran out (a hit clears it itself)
}

engine::Routine MyCharacter::DisbaleShieldWithDelay(Handle<Collider> c) {
  if (Collider* hit = c.get()) destroyParentOf(*hit);
  show(Shield, false);
  if (Collider* hit = c.get()) engine::destroy(hit->object());
  // Until the shield is cleared, further hits are taken by it too.
  co_await engine::waitSeconds(0.3);
  isShiledStarted = false;
}

// ============================================================================ magnet

engine::Routine MyCharacter::MagnetAction(Handle<Collider> c) {
  takePickup(c);
  MagnetStopTime = now() + upgraded(MagnetTime, ShopData::MagnetLevel);
  if (isMagnetStarted) co_return;  // the running magnet goes on to the new stop time
  show(MagnetObj, true);
  isMagnetStarted = true;
  ringStart(img(GS, &GUIScript::MagnetTimer), img(GS, &GUIScript::MagnetImage));
  const float start = now();
  while (MagnetStopTime > now()) {
    ringProgress(img(GS, &GUIScript::MagnetTimer), start, MagnetStopTime);
    co_await engine::waitSeconds(engine::Time::deltaTime());
  }
  ringEnd(img(GS, &GUIScript::MagnetTimer), img(GS, &GUIScript::MagnetImage), ShopData::MagnetInHjand);
  isMagnetStarted = false;
  show(MagnetObj, false);
}

// ============================================================================ flight

engine::Routine MyCharacter::FlyAction() {
  if (isInkart) {
    KartShieldUsed = 0;  // the kart ends whatever spare hits were left
    StopKart(nullptr);
  }
  if (isInMOterCycle || isInJumperBall || isInJetPack) co_return;
  onFlyStarted.raise();
  show(SubObject, false);
  play(SoundFlying);
  isFlying = true;
  const float stop = now() + upgraded(FlyDuration, ShopData::FlyLevel);
  Animator* am = Am.get();
  if (am) {
    am->setBool("isFlying", true);
    am->setInteger("FlyIndex", 1);
    am->setTrigger("FlyingStarte");
  }
  show(Missile, true);
  if (am && Missile) {
    // A second flight finds the model under the plane already: it keeps the first place.
    if (am->obj().parent() != Missile.get()) amParent_ = am->obj().parent();
    am->obj().setParent(Missile.get(), false);
  }
  isPoliceIsNear = false;
  const float speed = CurrentSpeed;
  ringStart(img(GS, &GUIScript::JetTimer), img(GS, &GUIScript::JetIMage));
  const float start = now();
  while (now() < stop && isFlying) {
    ringProgress(img(GS, &GUIScript::JetTimer), start, stop);
    co_await engine::waitSeconds(engine::Time::deltaTime());
  }
  if (Animator* model = Am.get()) {
    Object* home = amParent_ ? amParent_.get() : &obj();
    model->obj().setParent(home, false);
    model->setBool("isFlying", false);
  }
  isFlying = false;
  show(Missile, false);
  CurrentSpeed = speed;
  show(SubObject, true);
  if (Animator* dog = animatorOf(SubObject)) dog->setTrigger("isGrounded");
  stopLoop();
  if (Image* icon = img(GS, &GUIScript::JetIMage)) icon->color.a = kDimmed;
  if (Image* ring = img(GS, &GUIScript::JetTimer)) ring->fillAmount = 0;
  onFlyStop.raise();
}

// ============================================================================ kart

bool MyCharacter::KartAction(Items* i, Collider* c) {
  if (isInkart || isInJumperBall || isInJetPack || isInMOterCycle) return false;
  const int n = engine::prefs().getInt("CurrentCar", 0);
  if (!canStart(enumItemType::kart)) {
    engine::logWarning("MyCharacter: no kart model for kart " + std::to_string(n));
    return false;
  }
  isJumpBallStart = false;  // the jump shoes end at their routine's next step
  isInkart = true;
  KartTem = kartObject[std::size_t(n)];
  Object* kart = KartTem.get();
  if (Object* mount = KartSpawnPoint.get()) kart->setParent(mount, false);
  kart->setLocalRotation(engine::Quat(1, 0, 0, 0));
  kart->setLocalPosition(engine::Vec3(0, 0, 0));
  kart->setActive(true);
  if (Animator* am = Am.get()) am->setBool("inGoKart", true);
  KartShieldUsed = KartShield;
  if (Object* mount = KartSpawnPoint.get())
    if (Animator* turns = mount->getComponent<Animator>()) turns->setEnabled(true);
  if (i && i->isDestroye && c) engine::destroy(c->object());
  if (GroundExploation && kartObject[0])
    engine::instantiate(GroundExploation, kartObject[0]->position(), engine::Quat(1, 0, 0, 0), kart);
  isPoliceIsNear = false;
  play(SoundKart);
  if (Image* icon = img(GS, &GUIScript::kartImagel)) icon->color.a = 1;
  return true;
}

void MyCharacter::StopKart(Collider* c) {
  play(KartEnd);
  const auto dust = [this](Object* under) {
    if (GroundExploation && !kartObject.empty() && kartObject[0])
      engine::instantiate(GroundExploation, kartObject[0]->position(), engine::Quat(1, 0, 0, 0), under);
  };
  if (KartShieldUsed > 0) {  // a spare hit: the ride goes on
    if (c) {
      destroyParentOf(*c);
      c->obj().setActive(false);
    }
    dust(&obj());
    --KartShieldUsed;
    return;
  }
  if (Animator* am = Am.get()) am->setBool("inGoKart", false);
  for (const Handle<Object>& k : kartObject) show(k, false);
  if (c) {
    destroyParentOf(*c);
    engine::destroy(c->object());
  }
  onKartFinish.raise();
  dust(&obj());
  stopLoop();
  startRoutine(DisableKartWithDealy());
  if (Object* mount = KartSpawnPoint.get())
    if (Animator* turns = mount->getComponent<Animator>()) turns->setEnabled(false);
  if (Image* icon = img(GS, &GUIScript::kartImagel)) icon->color.a = ShopData::KartInHand <= 0 ? kDimmed : 1;
}

engine::Routine MyCharacter::DisableKartWithDealy() {
  show(KartTem, false);
  co_await engine::waitSeconds(0.5);
  isInkart = false;
}

// ============================================================================ jump shoes

engine::Routine MyCharacter::JumpBallStart(Handle<Collider> c) {
  if (isInkart || isInMOterCycle || isInJetPack || isInJumperBall) co_return;
  takePickup(c);
  const float duration = upgraded(JumpBallDuration, ShopData::ShoueLevel);
  if (isJumpBallStart) {
    jumpBallStopTime = now() + duration;
    co_return;
  }
  ringStart(img(GS, &GUIScript::SpringShoueTimer), img(GS, &GUIScript::SpringShoueImage));
  const float start = now();
  jumpBallStopTime = start + duration;
  isJumpBallStart = true;
  show(JumpBallShoue11, true);
  show(JumpBallShoue22, true);
  while (now() < jumpBallStopTime && isJumpBallStart) {
    ringProgress(img(GS, &GUIScript::SpringShoueTimer), start, jumpBallStopTime);
    co_await engine::nextFrame();
  }
  show(JumpBallShoue11, false);
  show(JumpBallShoue22, false);
  isJumpBallStart = false;
  if (JumpBallDestroyeEffect && JumpBallShoue1)
    engine::instantiate(JumpBallDestroyeEffect, JumpBallShoue1->position());
  play(SpringDestroyeSound);
  ringEnd(img(GS, &GUIScript::SpringShoueTimer), img(GS, &GUIScript::SpringShoueImage), ShopData::JumpShoueInHand);
}

void MyCharacter::spawnShoeParticle(const Handle<Object>& foot) {
  if (!isJumpBallStart || !ShouePartical || !foot) return;
  engine::instantiate(ShouePartical, foot->position(), engine::Quat(1, 0, 0, 0), foot.get());
}

void MyCharacter::SpawnLShouePartical() { spawnShoeParticle(JumpBallShoue1); }
void MyCharacter::SpawnRShouePartical() { spawnShoeParticle(JumpBallShoue2); }

// ============================================================================ vehicles

engine::Routine MyCharacter::StartMotorCyle(Handle<Collider> c) { return ride(Ride::MotorCycle, c); }
engine::Routine MyCharacter::Start_jump_Ball(Handle<Collider> c) { return ride(Ride::JumperBall, c); }
engine::Routine MyCharacter::Start_Jet_Pack(Handle<Collider> c) { return ride(Ride::JetPack, c); }

engine::Routine MyCharacter::ride(Ride kind, Handle<Collider> c) {
  static constexpr enumItemType kKinds[] = {enumItemType::Motorcycle, enumItemType::jumping_ball,
                                            enumItemType::jet_pack};
  if (!canStart(kKinds[int(kind)])) co_return;  // the pickup stays
  isJumpBallStart = false;
  jumpBallStopTime = 0;
  takePickup(c);
  struct Row {
    bool* flag;
    float* stop;
    float duration;
    Handle<Object> look;
    const char* param;
    Handle<Object> puffAt;
  };
  const Row row = kind == Ride::MotorCycle   ? Row{&isInMOterCycle, &Motor_Cycle_Stop_Time, MotorBikeTimer, Motor_Bike,
                                                   "isInBike", Motor_Bike}
                  : kind == Ride::JumperBall ? Row{&isInJumperBall, &Jump_Ball_Start_Time, JumperBallTime, JummperBall,
                                                   "isInJumpBall", JummperBall}
                                             : Row{&isInJetPack, &Jetpack_Start_Time, JetPackTimer, Jet_Pack,
                                                   "isInJetPack", JummperBall};
  if (kind == Ride::MotorCycle) play(SoundMotorBike);
  if (kind == Ride::JetPack) play(SoundJetPack);
  if (kind == Ride::JumperBall && !SoundJumperBallStarted) {
    play(SoundJumperBall);
    SoundJumperBallStarted = true;
  }
  ringStart(img(GS, &GUIScript::TimerVehicale), img(GS, &GUIScript::vehicale));
  if (GUIScript* g = GS.get())
    if (Image* icon = g->vehicale.get())
      icon->sprite = kind == Ride::MotorCycle ? g->Motor_Bike_Sprite
                     : kind == Ride::JumperBall ? g->JumperSprite
                                                : g->Jet_Sprite;
  const float start = now();
  *row.stop = start + row.duration;
  *row.flag = true;
  show(row.look, true);
  Animator* am = Am.get();
  if (am) am->setBool(row.param, true);
  if (kind == Ride::JumperBall)
    if (Animator* self = getComponent<Animator>()) self->setBool("BallJump", true);
  while (now() < *row.stop && *row.flag) {
    ringProgress(img(GS, &GUIScript::TimerVehicale), start, *row.stop);
    co_await engine::nextFrame();
  }
  if (Animator* model = Am.get()) model->setBool(row.param, false);
  if (kind == Ride::JumperBall)
    if (Animator* self = getComponent<Animator>()) self->setBool("BallJump", false);
  show(row.look, false);
  *row.flag = false;
  if (kind != Ride::JumperBall || SoundJumperBallStarted) stopLoop();
  if (kind == Ride::JumperBall) SoundJumperBallStarted = false;
  if (JumpBallDestroyeEffect && row.puffAt) engine::instantiate(JumpBallDestroyeEffect, row.puffAt->position());
  play(SpringDestroyeSound);
  if (Image* icon = img(GS, &GUIScript::vehicale)) icon->color.a = kDimmed;
  if (Image* ring = img(GS, &GUIScript::TimerVehicale)) ring->fillAmount = 0;
  if (kind == Ride::JetPack) isJetUp = false;
  co_await engine::nextFrame();
}
