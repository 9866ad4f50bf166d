#pragma once
// The cat the player steers in the run scene. It waits until the run intro sets
// StartMovingFromIntro, then runs forward by itself; the player changes lanes, jumps and
// slides by swipes or the arrow keys. Obstacles make it stumble (the chasing dog comes close
// for PoliceCatchDuration seconds, and a stumble while the dog is close ends the run) or, hit
// head-on, end the run at once.
//
//   onEnable()     listens to the gesture service's swipe and swipe-end events
//   start()        a new run: Instance, the first close chase, a random middle lane, the kart
//                  settings, "IdelToRunning" (before the first frame)
//   update()       per frame, once the intro released it: the height snap, "isGrounded", the
//                  jump asked for in the air, gameStartTime, the arrow keys; goes on after the
//                  run is over
//   fixedUpdate()  per physics step while running: the forward sweep, the lane glide, the
//                  speed, gravity, the move, the distance and score, the animation speed
//   onDisable()    leaves the gesture events
// Every wait of its routines is in game time (frozen while the time scale is 0), except the
// count-down's, which is real time.
//
// Index: statics; tunings; scene references; sounds; run state; power-up flags; operations;
// contacts; routines.
#include <cstdint>
#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Routine.hpp"
#include "engine/input/TouchGestures.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/CharacterController.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/ContactListener.hpp"
#include "engine/ui/Text.hpp"
#include "runner/GUIScript.hpp"
#include "runner/clsAudio.hpp"
#include "runner/enumItemType.hpp"
#include "runner/enumSwip.hpp"
#include "runner/enumSwiptType.hpp"
#include "runner/enumposition.hpp"

class Items;

class MyCharacter : public engine::Component, public engine::ContactListener {
 public:
  // ---- statics ----
  static inline engine::Handle<MyCharacter> Instance;
  static inline float MetersRun = 0;  // distance run in this run (world units): the score
  static inline int Coins = 0;        // coins picked up in this run
  static inline engine::Event<> onFlyStarted;
  static inline engine::Event<> onFlyStop;
  static inline engine::Event<> onKartFinish;
  static inline engine::Event<> onDeleteCloseObjects;
  static inline engine::Event<> OnReview;

  // ---- tunings (the scene sets the values in use) ----
  float Gravity = 15;                // units/s² while airborne
  float LeftDistance = -2;           // x of the lanes
  float LeftDistance1 = -2;
  float RightDistance1 = 2;
  float RightDistance = 2;
  float LeftAndRightMovingSeed = 5;  // sideways glide, interpolation factor per second
  float JumpPower = 15;              // vertical speed of a jump
  float JumpBallHeight = 10;         // ... with the jump shoes or on the jumping ball
  float FlyHeight = 3;               // height held while flying; the jet pack's climb speed
  float SlideDownDuration = 5;       // seconds
  float FlySpeedPercentage = 50;
  float kartSpeedIncresePercentage = 20;
  float Acc = 2;                     // change of the running speed per second
  float RunningSpeedMin = 0.8f;      // animation speed at running speed 0
  float RunningSpeedMax = 1.5f;      // animation speed at the target speed
  float PoliceCatchDuration = 5;     // seconds the dog stays close after a stumble
  float DieOffSetFront = 2;
  int ObsticalCollistionLayer = 0;   // layer mask of the forward sweep
  float FlyDuration = 8;
  float JumpBallDuration = 10;
  float ShieldTime = 5;
  float MagnetTime = 5;
  float JumperBallTime = 5;
  float JetPackTimer = 5;
  float MotorBikeTimer = 5;

  // ---- scene references (an empty one is skipped) ----
  engine::Handle<engine::Animator> Am;     // the runner's animated model
  engine::Handle<engine::Animator> AmSub;  // kept in step with Am
  engine::Handle<engine::Object> SubObject;  // the chasing dog, with its SmoothFollow
  engine::Handle<engine::Object> ForwardRayPoint;
  engine::Handle<engine::Object> LeftCollider;
  engine::Handle<engine::Object> RightCollider;
  engine::Handle<engine::Object> BabyRoot;        // the model's turn animations
  engine::Handle<engine::Object> KartSpawnPoint;  // the kart mount and the kart's turns
  engine::Handle<engine::Object> Missile;         // the flying vehicle and its turns
  engine::Handle<engine::Object> MainCamera;
  engine::Handle<engine::Object> KartTem;         // the kart model in use
  engine::Handle<GUIScript> GS;
  engine::Handle<engine::Object> ReviewUIRoot;
  engine::Handle<engine::Object> GiftRoot;
  engine::Handle<engine::Object> WheelRoot;
  engine::Handle<engine::Text> CountDown;
  engine::Handle<engine::Object> SuckCamera;  // shown during the fall into a manhole
  engine::Handle<engine::Object> Shield;      // the shield's bubble

  // ---- sounds ----
  clsAudio SideHitSound;     // bump at the road's edge, trash-can hit
  clsAudio DogBarkingSound;  // the dog comes close, trash-can hit
  clsAudio LeftRightSound;
  clsAudio JumpSound;
  clsAudio SpringSound;      // jump with the jump shoes
  clsAudio JumperSound;      // jump on the jumping ball
  clsAudio SlideUnderSound;
  clsAudio KartEnd;          // head-on crash
  clsAudio TrashCanHit;
  clsAudio BallSound;
  clsAudio CheckenSound;
  clsAudio SoundJumperBall;  // the jumping ball's rolling sound
  clsAudio DieSound;

  // ---- run state ----
  engine::Handle<engine::CharacterController> CH;
  engine::Vec3 MoveVector{0, 0, 0};  // x, z: last step's horizontal velocity; y: vertical speed
  float RunningSpeed = 0;
  float CurrentSpeed = 0;            // target speed, from the track builder
  bool isGameStarted = false;
  bool StartMovingFromIntro = false;
  bool isTemPass = false;
  enumposition CurrentPosition = enumposition::Middle;
  enumSwip PreviousSwip = enumSwip::none;
  bool isSwipeStarted = false;
  bool isSlidingDown = false;
  bool isOtherJumpActive = false;
  bool isPGrounded = false;
  bool isGameOver = false;
  bool isPoliceIsNear = false;
  bool isFirstHitSound = false;
  engine::Vec3 PreviosPos{0, 0, 0};
  float gameStartTime = -1;
  int KartJumpHight = 0;
  int KartShield = 0;
  int GiftCount = 0;
  bool isLevelWin = false;
  engine::Handle<engine::Collider> temCol;  // what caused the last death; passable after a revive

  // ---- power-up flags (the power-ups set them; the runner reads them) ----
  bool isShiledStarted = false;
  bool isMagnetStarted = false;
  bool isFlying = false;
  bool isInkart = false;
  bool isJetUp = false;
  bool isJumpBallStart = false;  // the jump shoes
  bool isInJumperBall = false;
  bool isInJetPack = false;
  bool isInMOterCycle = false;
  bool SoundJumperBallStarted = false;
  float ShieldStopTime = 0;         // stop times, game time
  float Jetpack_Start_Time = 0;
  float Jump_Ball_Start_Time = 0;
  float Motor_Cycle_Stop_Time = 0;

  // ---- power-ups (MyCharacterPowerUps.cpp) ----
  engine::Handle<engine::Object> MagnetObj;  // the magnet's look and the point coins fly to
  std::vector<engine::Handle<engine::Object>> kartObject;  // the kart models by kart number
  engine::Template GroundExploation;                       // dust at a kart's start, spare hit, end
  engine::Handle<engine::Object> JummperBall;
  engine::Handle<engine::Object> Jet_Pack;
  engine::Handle<engine::Object> Motor_Bike;
  engine::Handle<engine::Object> JumpBallShoue1;   // left foot point
  engine::Handle<engine::Object> JumpBallShoue2;   // right foot point
  engine::Handle<engine::Object> JumpBallShoue11;  // the two shoes
  engine::Handle<engine::Object> JumpBallShoue22;
  engine::Template ShouePartical;          // one step particle of the shoes
  engine::Template JumpBallDestroyeEffect; // the puff when the shoes or a vehicle end
  engine::Handle<engine::Object> CoinColotStar, CoinColotStar1, CoinColotStar2, CoinColotStar3;
  engine::Handle<engine::Object> GiftScore, PotionScore, RobotScore;  // markers after a pickup
  clsAudio SoundFlying, SoundKart, SoundJetPack, SoundMotorBike, SpringDestroyeSound;
  float MagnetStopTime = 0;
  float jumpBallStopTime = 0;
  int KartShieldUsed = 0;
  int CoinActivIndex = 0;
  float NextCoinSoundPLayTime = 0;
  float coinPItch = 0;

  // ---- operations ----
  // One player action; a value outside the four does nothing.
  void HandleSwipType(enumSwiptType ST);
  void HandleOn_Swipe(const engine::Gesture& gesture);
  void HandleOn_SwipeEnd(const engine::Gesture& gesture);
  // One contact, told apart by tag; isCharacterController marks a side contact. True when an
  // obstacle or the win trigger was dealt with.
  bool HandelOnCollistion(engine::Collider& c, bool isCharacterController);
  void HandelItems(engine::Collider& c);
  // ---- power-ups (MyCharacterPowerUps.cpp); a pickup's collider, or none from a button ----
  // Whether the power-up of `kind` would go ahead now: the vehicles and the kart refuse while
  // another riding state is on, a flight refuses on a vehicle, the motorcycle in a flight,
  // the kart without a model for the chosen kart. Other kinds always go ahead.
  bool canStart(enumItemType kind) const;
  engine::Routine ShieldAction(engine::Handle<engine::Collider> c);
  // A shield of `c` seconds without pickup and without ring progress (the revive's).
  engine::Routine ShieldAction(float c);
  // A hit taken by the shield or a vehicle: the obstacle goes, the shield 0.3 s later.
  engine::Routine DisbaleShieldWithDelay(engine::Handle<engine::Collider> c);
  engine::Routine MagnetAction(engine::Handle<engine::Collider> c);
  engine::Routine FlyAction();
  // Starts the kart; false when refused (nothing changes).
  bool KartAction(Items* i, engine::Collider* c);
  // A hit in the kart, with the obstacle's collider or none: a spare hit, or the ride's end.
  void StopKart(engine::Collider* c);
  engine::Routine DisableKartWithDealy();
  engine::Routine JumpBallStart(engine::Handle<engine::Collider> c);
  engine::Routine StartMotorCyle(engine::Handle<engine::Collider> c);
  engine::Routine Start_jump_Ball(engine::Handle<engine::Collider> c);
  engine::Routine Start_Jet_Pack(engine::Handle<engine::Collider> c);
  // The shoes' step particles (the run animation's left and right steps).
  void SpawnLShouePartical();
  void SpawnRShouePartical();

  // ---- run end ----
  // Ends the run at once (a bump at the road's edge while the dog is close).
  void GameOverAction();
  // The death sequence: the runner set back, the dog close, the death sound, the revive
  // screen. Runs once per death: a further call before the next Review, or once the level is
  // won, does nothing.
  engine::Routine CallGameOver(engine::Handle<engine::Collider> c, bool isDieManHole);
  // The fall into a manhole (nothing in the game starts it).
  engine::Routine Suck(engine::Handle<engine::Collider> c);
  // The revive: the run goes on from where it stopped, under a 3 s shield.
  void Review();
  // The level-end sequence is over: the gift box or the prize wheel.
  void FinishTheLevelBased();
  // The walk to the win trigger's goal point; holds the runner there for good.
  engine::Routine MoveRo(engine::Vec3 position);

  // Timed routines that nothing in the game starts.
  engine::Routine StartCountDown();
  engine::Routine ActivateCharacter();
  engine::Routine TurnLittle(bool isLeft);

  // ---- contacts ----
  // A side contact object's contact: acted on only when no side source (either side object
  // or the controller) touched that collider in the step before.
  void sideContact(engine::Collider& other);
  // A side contact object still touches `other`.
  void sideTouch(engine::Collider& other);

  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerStay(engine::Collider& other) override;
  void onCollisionEnter(const engine::Collision& collision) override;
  void onCollisionStay(const engine::Collision& collision) override;
  void onControllerColliderHit(const engine::ControllerColliderHit& hit) override;

  void onEnable() override;
  void start() override;
  void update() override;
  void fixedUpdate() override;
  void onDisable() override;

  // ---- routines ----
  engine::Routine MovePoliceBack();
  engine::Routine SlideDown();
  // Whether a close chase of the dog is under way.
  bool chaseRunning() const;

 private:
  // A collider touched in a physics step. The runner's own two colliders and, for side
  // contacts, its two side objects and the controller each report the same solid: a contact
  // counts once while it goes on from step to step.
  struct Touch {
    engine::Handle<engine::Collider> collider;
    std::int64_t step = 0;
  };
  bool touchedAfresh(std::vector<Touch>& touches, engine::Collider& c);
  bool grounded() const;
  bool canAct() const { return isGameStarted && !isTemPass && !isGameOver; }
  float laneX() const;
  void changeLane(bool right);
  bool obstacleHit(engine::Collider& c, bool side);
  bool smallObstacleHit(engine::Collider& c);
  void readKeys();
  void startChase();
  bool winHit(engine::Collider& c);
  enum class Ride { MotorCycle, JumperBall, JetPack };
  engine::Routine ride(Ride kind, engine::Handle<engine::Collider> c);
  void takePickup(const engine::Handle<engine::Collider>& c);
  void coinPickedUp(Items& item);
  void spawnShoeParticle(const engine::Handle<engine::Object>& foot);

  engine::Handle<engine::CapsuleCollider> capsule_;
  std::vector<Touch> ownTouches_;
  std::vector<Touch> sideTouches_;
  std::int64_t step_ = 0;
  std::uint32_t slideGeneration_ = 0;  // only the latest slide restores the shapes
  bool activated_ = false;             // ActivateCharacter runs once
  bool subscribed_ = false;
  std::vector<engine::RoutineHandle> chases_;  // the close chases started
  bool dying_ = false;     // a death sequence started and no revive since
  bool levelWon_ = false;  // the win trigger was reached
  engine::Handle<engine::Object> amParent_;  // where the model hangs outside a flight
};
