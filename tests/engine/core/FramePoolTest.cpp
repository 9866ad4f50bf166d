#include <gtest/gtest.h>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

#include "engine/core/FramePool.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Routine.hpp"
#include "engine/testing/HeadlessApp.hpp"

using namespace engine;
using engine::testing::HeadlessApp;

namespace {

class Host : public Component {
 public:
  int ended = 0;
  Routine shortOne(double seconds) {
    co_await waitSeconds(seconds);
    ++ended;
  }
  Routine nested() {
    co_await shortOne(0.01);
    co_await nextFrame();
    ++ended;
  }
};

// Routines started over and over once warm take their frames from the pool, never the heap.
TEST(FramePool, WarmRoutinesReuseTheirFrames) {
  HeadlessApp app;
  auto* host = Object::create("host")->addComponent<Host>();
  auto round = [&] {
    for (int i = 0; i < 20; ++i) host->startRoutine(host->shortOne(0.01));
    host->startRoutine(host->nested());
    app.steps(3);
  };
  round();
  const std::size_t made = FramePool::blocksMade();
  for (int i = 0; i < 5; ++i) round();
  EXPECT_EQ(host->ended, 6 * 22);
  EXPECT_EQ(FramePool::blocksMade(), made);
  EXPECT_EQ(host->runningRoutineCount(), 0u);
}

// A stopped routine and one ended by its owner's destruction give their frames back too.
TEST(FramePool, StoppedAndOrphanedFramesComeBack) {
  HeadlessApp app;
  auto* host = Object::create("host")->addComponent<Host>();
  host->startRoutine(host->shortOne(100));
  host->stopAllRoutines();
  const std::size_t freeBefore = FramePool::blocksFree();
  auto* other = Object::create("other")->addComponent<Host>();
  other->startRoutine(other->shortOne(100));
  EXPECT_EQ(FramePool::blocksFree(), freeBefore - 1);
  destroy(other->object());
  app.step();
  EXPECT_EQ(FramePool::blocksFree(), freeBefore);
}

TEST(FramePool, SizeClassesAndLargeBlocks) {
  void* a = FramePool::allocate(1);
  FramePool::release(a, 1);
#if defined(__SANITIZE_ADDRESS__)
  EXPECT_TRUE(__asan_address_is_poisoned(static_cast<char*>(a) + 16));  // a use after the end is still caught
#endif
  EXPECT_EQ(FramePool::allocate(FramePool::kGranule), a);  // same class: the block comes back
#if defined(__SANITIZE_ADDRESS__)
  EXPECT_FALSE(__asan_address_is_poisoned(static_cast<char*>(a) + FramePool::kGranule - 1));
#endif
  FramePool::release(a, FramePool::kGranule);
  void* b = FramePool::allocate(FramePool::kGranule + 1);
  EXPECT_NE(b, a);
  FramePool::release(b, FramePool::kGranule + 1);
  const std::size_t made = FramePool::blocksMade();
  void* big = FramePool::allocate(FramePool::kLargest + 1);  // straight from the heap
  FramePool::release(big, FramePool::kLargest + 1);
  EXPECT_EQ(FramePool::blocksMade(), made);
}

}  // namespace
