#pragma once
// Counts heap allocations made by the whole program through a replaced operator new.
// Include in exactly one translation unit of a benchmark binary.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace bench {
inline std::atomic<long long> g_allocations{0};
inline long long allocations() { return g_allocations.load(std::memory_order_relaxed); }

// Runs `step` once per benchmark iteration; gives the heap allocations per run, on average.
template <class Step>
double allocationsPerRun(benchmark::State& state, Step&& step) {
  long long allocs = 0, runs = 0;
  for (auto _ : state) {
    const long long before = allocations();
    step();
    allocs += allocations() - before;
    ++runs;
  }
  return double(allocs) / double(runs);
}
}  // namespace bench

void* operator new(std::size_t n) {
  bench::g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
  bench::g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
// The no-throw forms (std::stable_sort's buffer uses them) come through here too, so that
// every allocation is counted and freed by the same allocator.
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  bench::g_allocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(n ? n : 1);
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
  bench::g_allocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(n ? n : 1);
}
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
