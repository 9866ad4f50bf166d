#pragma once
// The animation state machine player: runs an AnimatorController on its object, with its own
// parameter values, current state and transition.
//
// Each frame, in its per-frame call, by the frame's game time (scaled; frozen while the time
// scale is 0) times the animator's speed and the state's speed:
//   1. the current state (and, during a transition, the destination) advances;
//   2. the pose is written: the current state's clip, blended into the destination's clip by
//      the transition's progress;
//   3. the events passed on the states' timelines are sent by method name to this object
//      (a miss is logged), each once per pass, however long the frame;
//   4. a running transition ends once its duration is over; otherwise the transitions are
//      looked at, any-state ones first, then the current state's, each in the order added, and
//      the first that holds is taken (one per frame). Its triggers are consumed; other set
//      triggers stay set until a transition uses them or they are reset.
// Parameters set before the animator's per-frame call count in that frame. A disabled
// animator stands still and keeps its state; rebind() starts it over.
//
// Inverse kinematics: with a rig named (setIKRig: the head and each limb's three bones, paths
// below the animator's object), every per-frame call ends with an IK pass after the pose, also
// without a controller: the object gets the message "OnAnimatorIK", whose handlers set goal
// positions, rotations and weights and a look-at; then each limb with a position weight is bent
// in its current plane by a two-bone solver towards its goal (weight 0 keeps the pose; a goal
// out of reach stretches the limb straight towards it), its end bone turns towards the goal's
// rotation by the rotation weight, and the head turns to face the look-at position by the look-at
// weight. Goals and weights stay as set until changed.
//
// Only one layer (0) exists. Unknown parameters and states are logged once per name and read
// as their defaults (false, 0).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/anim/AnimatorController.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace engine {

// A snapshot of a state's playback. An empty one (no state) matches no name.
struct AnimatorStateInfo {
  std::string name;
  float normalizedTime = 0.0f;  // playback / length: 2.5 is halfway through the third loop
  float length = 0.0f;          // seconds at speed 1
  float speed = 1.0f;           // the state's own speed
  bool loop = false;
  bool isName(std::string_view state) const { return !name.empty() && name == state; }
};

enum class AvatarIKGoal { LeftFoot = 0, RightFoot = 1, LeftHand = 2, RightHand = 3 };

// Bone paths below the animator's object; an empty or missing path leaves that part alone.
struct IKRig {
  struct Limb {
    std::string upper, middle, end;  // e.g. shoulder, elbow, hand
  };
  std::string head;
  Limb limbs[4];  // by AvatarIKGoal
};

class Animator : public Component {
 public:
  // ---- inverse kinematics ----
  void setIKRig(IKRig rig);
  bool hasIKRig() const { return hasRig_; }
  void setIKPosition(AvatarIKGoal goal, const Vec3& position) { goal_[int(goal)].position = position; }
  void setIKRotation(AvatarIKGoal goal, const Quat& rotation) { goal_[int(goal)].rotation = rotation; }
  void setIKPositionWeight(AvatarIKGoal goal, float weight) { goal_[int(goal)].positionWeight = weight; }
  void setIKRotationWeight(AvatarIKGoal goal, float weight) { goal_[int(goal)].rotationWeight = weight; }
  Vec3 getIKPosition(AvatarIKGoal goal) const { return goal_[int(goal)].position; }
  float getIKPositionWeight(AvatarIKGoal goal) const { return goal_[int(goal)].positionWeight; }
  float getIKRotationWeight(AvatarIKGoal goal) const { return goal_[int(goal)].rotationWeight; }
  void setLookAtPosition(const Vec3& position) { lookAt_ = position; }
  void setLookAtWeight(float weight) { lookAtWeight_ = weight; }
  float getLookAtWeight() const { return lookAtWeight_; }

  // Takes the controller, sets every parameter to its default and enters the default state.
  void setController(std::shared_ptr<const AnimatorController> controller);
  const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }
  // True once it has a controller and is in a state.
  bool isInitialized() const { return controller_ && current_.state >= 0; }
  // Back to the default state with default parameters.
  void rebind();

  void setBool(std::string_view name, bool value);
  bool getBool(std::string_view name) const;
  void setInteger(std::string_view name, int value);
  int getInteger(std::string_view name) const;
  void setFloat(std::string_view name, float value);
  float getFloat(std::string_view name) const;
  void setTrigger(std::string_view name);
  void resetTrigger(std::string_view name);
  bool hasParameter(std::string_view name) const;

  // Jumps to a state at once (at a normalised time), dropping any transition; false (and a
  // warning) for an unknown state. The pose follows at the next per-frame call.
  bool play(std::string_view state, float normalizedTime = 0.0f);
  // Blends from the current state into `state` over `duration` seconds.
  bool crossFade(std::string_view state, float duration);
  bool hasState(std::string_view state) const;

  AnimatorStateInfo getCurrentStateInfo(int layer = 0) const;
  // The destination of the running transition; empty when there is none.
  AnimatorStateInfo getNextStateInfo(int layer = 0) const;
  bool isInTransition(int layer = 0) const;

  float speed() const { return speed_; }
  void setSpeed(float speed) { speed_ = speed; }

  void update() override;

 private:
  struct Playback {
    int state = -1;
    double time = 0.0;  // playback seconds (state speed applied), unwrapped
    bool fresh = true;  // its events at the start time are still due
  };
  struct Window {
    double from = 0.0, to = 0.0;
    bool includeFrom = false;
  };
  struct Resolved {
    const AnimatorTransition* transition;
    int from;  // -1: any state
    int to;
    std::vector<int> parameters;  // per condition; -1 for an unknown one
  };
  struct Value {
    float f = 0.0f;
    int i = 0;
    bool b = false;
  };

  int parameter(std::string_view name, AnimatorParameterType type, bool orTrigger = false) const;
  void warnOnce(const std::string& what) const;
  const AnimatorState& stateOf(const Playback& p) const { return controller_->states()[size_t(p.state)]; }
  double lengthOf(const Playback& p) const;
  Timeline timelineOf(const Playback& p) const;
  AnimatorStateInfo infoOf(const Playback& p) const;
  Window advance(Playback& p, double dt);
  bool fireEvents(const Playback& p, const Window& w, std::uint64_t generation);
  bool conditionsHold(const Resolved& r) const;
  bool exitReached(const AnimatorTransition& t, const Playback& p, const Window& w) const;
  void evaluateTransitions(const Window& w);
  void take(const Resolved& r);
  void enter(Playback& p, int state, double time);
  void ikPass();

  struct Goal {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    float positionWeight = 0.0f;
    float rotationWeight = 0.0f;
  };
  bool hasRig_ = false;
  IKRig rig_;
  Goal goal_[4];
  Vec3 lookAt_{0};
  float lookAtWeight_ = 0.0f;

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<Value> values_;
  std::vector<Resolved> anyState_;
  std::vector<std::vector<Resolved>> fromState_;
  // Per state: its events and its clip's, by time. Shared so that a handler that gives the
  // animator another controller does not pull the events being sent from under the sending.
  using StateEvents = std::vector<std::vector<AnimationEvent>>;
  std::shared_ptr<const StateEvents> events_;
  Playback current_, next_;
  bool inTransition_ = false;
  double transitionTime_ = 0.0;
  double transitionDuration_ = 0.0;
  std::uint64_t generation_ = 0;  // bumped by every change of state
  float speed_ = 1.0f;
  mutable std::unordered_set<std::string> warned_;
};

}  // namespace engine
