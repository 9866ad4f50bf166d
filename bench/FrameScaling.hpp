#pragma once
// How the frame time of a scene grows with its size: microseconds per frame at a small and a
// large size and their ratio (linear growth gives the ratio of the sizes).
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace bench {

// Microseconds per call of `run`, over `runs` calls.
template <class Run>
double microsPer(int runs, Run&& run) {
  const auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < runs; ++i) run();
  const auto t1 = std::chrono::steady_clock::now();
  return std::chrono::duration<double, std::micro>(t1 - t0).count() / runs;
}

// Microseconds per frame of a `Scene(size)`, which steps through its member `app`.
template <class Scene>
double microsPerFrame(int size, int frames) {
  Scene scene(size);
  return microsPer(frames, [&] { scene.app.step(); });
}

// Reports "us_per_frame_<size>" for both sizes and "ratio_<large>_to_<small>".
template <class Scene>
void reportScaling(benchmark::State& state, int small, int smallFrames, int large, int largeFrames) {
  double smallUs = 0, largeUs = 0;
  for (auto _ : state) {
    smallUs = microsPerFrame<Scene>(small, smallFrames);
    largeUs = microsPerFrame<Scene>(large, largeFrames);
  }
  const std::string s = std::to_string(small), l = std::to_string(large);
  state.counters["us_per_frame_" + s] = smallUs;
  state.counters["us_per_frame_" + l] = largeUs;
  state.counters["ratio_" + l + "_to_" + s] = largeUs / smallUs;
}

}  // namespace bench
