#pragma once
// A recycling store for the frames of routines. Frames are sorted into size classes of 64
// bytes up to 4 KiB; a frame that ends goes onto the free list of its class and the next
// routine of that size takes it, so a routine started once the game is warm allocates nothing
// (every sound effect, chase and slide starts one). Blocks are never handed back to the heap;
// the store holds as many of a class as were alive at once at most. Larger frames come from
// the heap directly. Main thread only, like everything that runs routines.
#include <cstddef>

namespace engine {

class FramePool {
 public:
  static constexpr std::size_t kGranule = 64;
  static constexpr std::size_t kLargest = 4096;

  static void* allocate(std::size_t bytes);
  static void release(void* block, std::size_t bytes) noexcept;

  // Blocks taken from the heap so far (large frames not counted) and those free right now.
  static std::size_t blocksMade();
  static std::size_t blocksFree();
};

}  // namespace engine
