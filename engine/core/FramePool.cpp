#include "engine/core/FramePool.hpp"

#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
// A frame used after its routine ended still reads as freed memory to the sanitizer. The
// link to the next free block stays readable, so the leak checker still sees the chain.
#define WD_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define WD_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define WD_POISON(p, n) ((void)(p), (void)(n))
#define WD_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace engine {
namespace {

constexpr std::size_t kClasses = FramePool::kLargest / FramePool::kGranule;

struct FreeBlock {
  FreeBlock* next;
};

struct Store {
  FreeBlock* free[kClasses] = {};
  std::size_t made = 0;
  std::size_t freeCount = 0;
};

// Never destroyed: frames of routines still alive at exit may come back after static
// destruction has begun. The free blocks stay reachable from here until the process ends.
Store& store() {
  static Store* s = new Store;
  return *s;
}

std::size_t classOf(std::size_t bytes) { return (bytes + FramePool::kGranule - 1) / FramePool::kGranule - 1; }

}  // namespace

void* FramePool::allocate(std::size_t bytes) {
  if (bytes == 0 || bytes > kLargest) return ::operator new(bytes);
  Store& s = store();
  const std::size_t c = classOf(bytes);
  if (FreeBlock* b = s.free[c]) {
    WD_UNPOISON(b + 1, (c + 1) * kGranule - sizeof(FreeBlock));
    s.free[c] = b->next;
    --s.freeCount;
    return b;
  }
  ++s.made;
  return ::operator new((c + 1) * kGranule);
}

void FramePool::release(void* block, std::size_t bytes) noexcept {
  if (!block) return;
  if (bytes == 0 || bytes > kLargest) {
    ::operator delete(block);
    return;
  }
  Store& s = store();
  const std::size_t c = classOf(bytes);
  auto* b = static_cast<FreeBlock*>(block);
  b->next = s.free[c];
  s.free[c] = b;
  ++s.freeCount;
  WD_POISON(b + 1, (c + 1) * kGranule - sizeof(FreeBlock));
}

std::size_t FramePool::blocksMade() { return store().made; }
std::size_t FramePool::blocksFree() { return store().freeCount; }

}  // namespace engine
