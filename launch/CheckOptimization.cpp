#include "launch/CheckOptimization.hpp"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Object.hpp"
#include "launch/GlobalVariables.hpp"
#include "launch/OptimizeScreen.hpp"

namespace {

bool counting(const GlobalVariables* gv) { return gv && !gv->optimizeAppSlow; }

}  // namespace

void CheckOptimization::start() {
  const GlobalVariables* gv = GlobalVariables::find();
  if (!counting(gv) || gv->global_postpread != "pread") return;
  if (ActiveMemoryCheck) {
    // Claims the memory once, as the next scene will, and lets it go again.
    std::vector<std::unique_ptr<std::uint8_t[]>> blocks;
    const size_t count = size_t(std::max(0, preLoadMemoryMB)) * 1024;
    blocks.reserve(count);
    for (size_t i = 0; i < count; ++i) blocks.push_back(std::make_unique<std::uint8_t[]>(1024));
  }
  memoryFreed = true;
}

void CheckOptimization::update() {
  if (!memoryFreed || !counting(GlobalVariables::find())) return;
  --passedFrames;
  if (passedFrames > 0 || !doOptimize || checkDone) return;
  // The optimizer is switched off when the launch does not use it: then nothing is measured.
  if (OptimizeScreen* optimizer = OptimizeScreen::find()) optimizer->calculateOptimization();
  checkDone = true;
  if (engine::Object* explosion = engine::find(kExplosionObject)) engine::destroy(explosion);
  engine::destroy(object());
}
