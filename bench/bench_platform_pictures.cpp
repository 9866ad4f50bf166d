// Picture decoding cost: one 1024 x 1024 PNG and JPEG (a photo-like picture with gradients
// and noise, as the promotion server sends), decoded into a texture. Reported per picture.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "engine/render/TextureFiles.hpp"

namespace {

// The noise starts from a constant seed, so each run decodes the same pixels and its figures can
// be compared with another run's.
engine::Texture makeSource() {
  constexpr int kSide = 1024;
  engine::Texture texture(kSide, kSide);
  std::uint32_t noise = 12345;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      // Unsigned arithmetic wraps by definition here. The top four bits are taken because the low
      // bits of such a generator repeat after short periods.
      noise = noise * 1664525u + 1013904223u;
      const int n = int(noise >> 28);  // 0..15
      // The mask wraps instead of clamping: at x = 1023 with n = 15, red is 255 + 15 = 270, stored
      // as 14.
      texture.setPixel(x, y,
                       {std::uint8_t((x / 4 + n) & 255), std::uint8_t((y / 4 + n) & 255),
                        std::uint8_t(((x + y) / 8 + n) & 255), 255});
    }
  }
  return texture;
}

const engine::Texture& source() {
  static const engine::Texture texture = makeSource();
  return texture;
}

void decode(benchmark::State& state, const std::vector<std::uint8_t>& bytes) {
  // An untimed trial decode, so that a bad fixture is reported before the timing loop starts.
  if (bytes.empty() || !engine::decodeTexture(bytes)) {
    state.SkipWithError("fixture did not encode or decode");
    return;
  }
  for (auto _ : state) {
    auto texture = engine::decodeTexture(bytes);
    benchmark::DoNotOptimize(texture);
  }
  state.SetItemsProcessed(state.iterations());
  // Counts bytes of the encoded file, not of the decoded pixels.
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(bytes.size()));
  state.counters["file_KiB"] = double(bytes.size()) / 1024.0;
}

void BM_DecodePng1024(benchmark::State& state) {
  // Static, because the library may call this function several times while it settles the
  // iteration count; the encoding runs once.
  static const auto bytes = engine::encodePng(source());
  decode(state, bytes);
}
BENCHMARK(BM_DecodePng1024)->Unit(benchmark::kMillisecond);

void BM_DecodeJpeg1024(benchmark::State& state) {
  static const auto bytes = engine::encodeJpeg(source(), 85);
  decode(state, bytes);
}
BENCHMARK(BM_DecodeJpeg1024)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
