#pragma once
// The run's camera rig, on "Main Camera" (third person) and "Camera FPS" (first person). It
// keeps a fixed place behind (or in front of) the runner in the runner's own frame: sideways
// and along the street at once, its height smoothed while the runner stands on the ground or
// flies and held during a jump. While the runner flies it stands 5 units further back and
// drops by HeightDeduction inside a tunnel. At a level's end MoveToCat stops the following and
// glides the rig to a point for the rest of the scene.
//
//   start()       "Main Camera" activates otherCamera; "Camera FPS" stops drawing unless the
//                 first-person view was chosen (it still follows); becomes Instance; takes its
//                 place and looks at the runner
//   lateUpdate()  per frame, after the runner's frame work: the follow
// The glide waits in game time.
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Routine.hpp"
#include "engine/physics/CharacterController.hpp"

class MyCharacter;

class SmoothFollow2 : public engine::Component {
 public:
  static inline engine::Handle<SmoothFollow2> Instance;  // the rig that started last

  engine::Handle<engine::Object> target;  // the runner
  float distance = 3;                     // along the target's forward axis
  float height = 3;                       // above the target, in its frame
  float HeightDeduction = 5;              // taken off the height inside a tunnel
  float damping = 5;                      // height smoothing, per second
  bool smoothRotation = true;             // false: yaw only, at once
  bool followBehind = true;
  float rotationDamping = 10;             // turn smoothing, per second
  engine::Vec3 rotationOffSet{0, 0, 0};   // added to the target's position to give the point looked at
  int _Layer = 0;                         // layers the tunnel rays test
  engine::Handle<engine::CharacterController> Ch;
  engine::Handle<MyCharacter> Mc;
  engine::Handle<engine::Object> otherCamera;
  bool FCheck = false;                    // in a tunnel
  bool stopAllMOvement = false;           // set by MoveToCat

  // Stops the following and glides to `pos`: after 1 s, for good. A second call adds a second
  // pull.
  void MoveToCat(engine::Vec3 pos);
  // Whether the rig is lowered for a tunnel (only while the runner flies): a "Tunnel" within
  // 100 units ahead sets it, a "TunnelExt" within 10 units clears it (still true that frame).
  bool CheckForCollistion();

  engine::Routine MoveTO(engine::Vec3 pos);

  void start() override;
  void lateUpdate() override;

 private:
  engine::Vec3 lookAtPoint() const;
};
