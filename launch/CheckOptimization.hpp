#pragma once
// The launch scene's frame counter: on the pre-ad pass, while the device is not yet known to
// be slow, it counts ten frames while the mesh explosion plays, then asks the optimizer on
// "Optimize Screen Resolution" to measure, removes the explosion ("Exploding Object (Mesh
// Explosion)") and its own object. Without an active optimizer it only removes both.
//
// Lifecycle:
//   start()   "pread" and not slow: optionally fills preLoadMemoryMB of memory once, then the
//             counting may begin; otherwise it never counts
//   update()  once per frame while counting
#include <cstdint>
#include <string_view>

#include "engine/core/Component.hpp"

class CheckOptimization : public engine::Component {
 public:
  static constexpr std::string_view kExplosionObject = "Exploding Object (Mesh Explosion)";

  void start() override;
  void update() override;

  std::int32_t passedFrames = 10;  // frames still to count
  bool doOptimize = true;
  bool checkDone = false;
  std::int32_t preLoadMemoryMB = 20;
  bool ActiveMemoryCheck = false;  // (scene)
  bool memoryFreed = false;        // the counting may begin
};
