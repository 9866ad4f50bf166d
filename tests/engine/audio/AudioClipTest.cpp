/*
 * Builds WAV files byte by byte in memory and checks what AudioClip makes of them, then checks
 * clips generated in code. The small put functions append single fields, wavHeader() joins them
 * into a header that may claim more data than follows, and wav() puts given samples behind a
 * truthful one. Unusable input yields an empty pointer rather than an exception, so the tests
 * check the pointer before they read the clip. Samples are read back through buffer() as floats,
 * with the channels interleaved.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Log.hpp"
#include "engine/platform/Files.hpp"
#include "engine/testing/TempDir.hpp"

using namespace engine;

namespace {

// Appends the low 16 bits, low byte first, as WAV stores them. Negative samples come out in two's
// complement: -16384 is 0xC000 and gives the bytes 00 C0.
void put16(std::vector<std::uint8_t>& b, int v) {
  b.push_back(std::uint8_t(v & 0xff));
  b.push_back(std::uint8_t((v >> 8) & 0xff));
}
// Low byte first again: 36 gives 24 00 00 00 in hex.
void put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(std::uint8_t((v >> (8 * i)) & 0xff));
}
// Copies exactly four characters without the closing zero, so the tag must have at least four.
void putTag(std::vector<std::uint8_t>& b, const char* tag) { b.insert(b.end(), tag, tag + 4); }

// The header of a PCM WAV with the given fields, then `dataBytes` bytes of data whatever the
// header claims.
std::vector<std::uint8_t> wavHeader(int format, int channels, std::uint32_t rate, int bits, std::uint32_t claimed,
                                    size_t dataBytes) {
  std::vector<std::uint8_t> b;
  putTag(b, "RIFF");
  // Counts all that follows this field: 4 bytes for WAVE, 8 + 16 for the format block and 8 for
  // the data block's header make 36, then come the samples.
  put32(b, 36 + claimed);
  putTag(b, "WAVE");
  putTag(b, "fmt ");
  put32(b, 16);
  put16(b, format);
  put16(b, channels);
  put32(b, rate);
  // Bytes per second. The product is unsigned, so the largest rate used below wraps in a defined
  // way: 0xffffffff * 2 gives 0xfffffffe.
  put32(b, rate * std::uint32_t(channels * bits / 8));
  // Bytes per frame over all channels: stereo at 16 bits gives 4.
  put16(b, channels * bits / 8);
  put16(b, bits);
  putTag(b, "data");
  put32(b, claimed);
  b.resize(b.size() + dataBytes, 0);
  return b;
}

// A PCM WAV file in memory.
std::vector<std::uint8_t> wav(int channels, int rate, int bits, const std::vector<int>& values) {
  const std::uint32_t dataSize = std::uint32_t(values.size()) * std::uint32_t(bits / 8);
  // No filler bytes are asked for here, because the real samples are appended right after the
  // header.
  std::vector<std::uint8_t> b = wavHeader(1, channels, std::uint32_t(rate), bits, dataSize, 0);
  for (int v : values) {
    // The width must be 8 or 16: one unsigned byte for the first, two bytes in two's complement
    // for the second.
    if (bits == 8)
      b.push_back(std::uint8_t(v));
    else
      put16(b, v);
  }
  return b;
}

// Counts sign changes between neighbours in [from, to), for one channel. The loop starts at from +
// 1 because each sample is compared with the one before it. Zero counts as not negative, so going
// from a positive value to 0 adds nothing. A full wave changes sign twice, so the count is about 2
// * frequency * seconds.
int zeroCrossings(const AudioClip& c, int from, int to) {
  const auto& s = c.buffer()->samples;
  int n = 0;
  for (int i = from + 1; i < to; ++i)
    if ((s[size_t(i - 1)] < 0) != (s[size_t(i)] < 0)) ++n;
  return n;
}

TEST(AudioClip, DecodesWavFormats) {
  struct Case {
    const char* name;
    int channels, rate, bits;
    std::vector<int> values;
    int frames, outChannels;
    float first;
  };
  // One first sample fits all three formats: 16384 / 32768 and (192 - 128) / 128 are both 0.5.
  // Frames are values per channel, so four stereo values make 2.
  const Case cases[] = {
      {"mono16", 1, 22050, 16, {16384, -16384, 0, 32767}, 4, 1, 0.5f},
      {"stereo16", 2, 44100, 16, {16384, -8192, 0, 0}, 2, 2, 0.5f},
      {"mono8", 1, 8000, 8, {192, 64, 128}, 3, 1, 0.5f},  // unsigned, 128 is silence
  };
  for (const Case& c : cases) {
    auto clip = AudioClip::fromWav(c.name, wav(c.channels, c.rate, c.bits, c.values));
    ASSERT_TRUE(clip) << c.name;
    EXPECT_EQ(clip->name(), c.name);
    EXPECT_EQ(clip->samples(), c.frames) << c.name;
    EXPECT_EQ(clip->channels(), c.outChannels) << c.name;
    EXPECT_EQ(clip->frequency(), c.rate) << c.name;
    EXPECT_NEAR(clip->buffer()->samples[0], c.first, 0.01f) << c.name;
    EXPECT_NEAR(clip->length(), float(c.frames) / float(c.rate), 1e-6f) << c.name;
  }
}

TEST(AudioClip, RejectsWhatIsNoWav) {
  LogCapture log;
  // Raw material for the cut case: its first 20 bytes end just after the format block's length,
  // before any of its fields.
  auto good = wav(1, 8000, 16, {1, 2, 3, 4});
  const std::vector<std::vector<std::uint8_t>> bad = {
      {},
      {'R', 'I', 'F', 'F'},
      std::vector<std::uint8_t>(good.begin(), good.begin() + 20),  // cut inside the format block
      std::vector<std::uint8_t>(64, 0xAB),
  };
  for (size_t i = 0; i < bad.size(); ++i) EXPECT_FALSE(AudioClip::fromWav("bad", bad[i])) << "case " << i;
}

TEST(AudioClip, OddWavHeaders) {
  LogCapture log;
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
    int frames;  // -1: refused
    int channels;
  };
  // A claim beyond the file's end is cut to what is there: 100 bytes of 16-bit mono make 50
  // frames. Six channels take 12 bytes a frame, so 120 bytes make 10. A file without samples still
  // gives a clip, while an unusable channel count, rate or sample format gives none.
  const Case cases[] = {
      {"no samples at all", wavHeader(1, 1, 8000, 16, 0, 0), 0, 1},
      {"data shorter than it claims", wavHeader(1, 1, 8000, 16, 0x7ffffff0u, 100), 50, 1},
      {"six channels mixed to two", wavHeader(1, 6, 8000, 16, 120, 120), 10, 2},
      {"no channels", wavHeader(1, 0, 8000, 16, 8, 8), -1, 0},
      {"rate 0", wavHeader(1, 1, 0, 16, 8, 8), -1, 0},
      {"rate beyond any count", wavHeader(1, 1, 0xffffffffu, 16, 8, 8), -1, 0},
      {"64-bit floats", wavHeader(3, 1, 8000, 64, 16, 16), -1, 0},
  };
  for (const Case& c : cases) {
    auto clip = AudioClip::fromWav(c.name, c.bytes);
    if (c.frames < 0) {
      EXPECT_FALSE(clip) << c.name;
      continue;
    }
    ASSERT_TRUE(clip) << c.name;
    EXPECT_EQ(clip->samples(), c.frames) << c.name;
    EXPECT_EQ(clip->channels(), c.channels) << c.name;
  }
}

TEST(AudioClip, LoadsWavFileNamedAfterIt) {
  engine::testing::TempDir dir("wd-clip");
  const auto file = dir.path() / "coin.wav";
  const auto bytes = wav(1, 44100, 16, std::vector<int>(441, 1000));
  Files::writeBytes(file, bytes);
  auto clip = AudioClip::loadWav(file);
  ASSERT_TRUE(clip);
  // The folder and the extension are dropped from the clip's name.
  EXPECT_EQ(clip->name(), "coin");
  EXPECT_EQ(clip->samples(), 441);
  LogCapture log;
  EXPECT_FALSE(AudioClip::loadWav(dir.path() / "missing.wav"));
}

TEST(AudioClip, GeneratedSounds) {
  struct Case {
    std::shared_ptr<AudioClip> clip;
    float seconds;
  };
  const Case cases[] = {
      {AudioClip::tone("sine", 440, 0.25f), 0.25f},
      {AudioClip::tone("square", 220, 0.5f, Waveform::Square), 0.5f},
      {AudioClip::noise("hiss", 0.1f), 0.1f},
      {AudioClip::sweep("whoosh", 200, 2000, 0.3f, Waveform::Triangle), 0.3f},
      {AudioClip::tone("none", 440, 0.0f), 0.0f},
  };
  for (const Case& c : cases) {
    const AudioClip& clip = *c.clip;
    EXPECT_EQ(clip.channels(), 1) << clip.name();
    EXPECT_EQ(clip.frequency(), AudioClip::kSampleRate) << clip.name();
    EXPECT_NEAR(clip.length(), c.seconds, 1e-4f) << clip.name();
    float peak = 0;
    for (float v : clip.buffer()->samples) peak = std::max(peak, std::abs(v));
    EXPECT_LE(peak, 0.5f + 1e-6f) << clip.name();
    // The clip of zero seconds has no samples, and front() and back() are undefined on an empty
    // vector.
    if (clip.samples() > 0) {
      EXPECT_GT(peak, 0.1f) << clip.name();
      EXPECT_EQ(clip.buffer()->samples.front(), 0.0f) << clip.name() << " fades in";
      EXPECT_NEAR(clip.buffer()->samples.back(), 0.0f, 1e-3f) << clip.name() << " fades out";
    }
  }
}

TEST(AudioClip, ToneHasItsPitch) {
  auto c = AudioClip::tone("a", 441.0f, 1.0f);
  // Each of the 441 waves in the second crosses zero twice; the margin of 2 allows for the faded
  // ends.
  EXPECT_NEAR(zeroCrossings(*c, 0, c->samples()), 2 * 441, 2);
}

TEST(AudioClip, SweepRises) {
  auto c = AudioClip::sweep("up", 200, 2000, 1.0f);
  // Compares the first and last tenth. The pitch grows tenfold over the whole clip but also moves
  // within each tenth, so only a factor of 5 is asked for.
  const int tenth = c->samples() / 10;
  EXPECT_GT(zeroCrossings(*c, c->samples() - tenth, c->samples()), 5 * zeroCrossings(*c, 0, tenth));
}

TEST(AudioClip, NoiseRepeatsForItsSeed) {
  // The names differ while the seed is the same: the samples depend on the seed and not on the
  // name.
  EXPECT_EQ(AudioClip::noise("a", 0.05f, 0.3f, 7)->buffer()->samples,
            AudioClip::noise("b", 0.05f, 0.3f, 7)->buffer()->samples);
  EXPECT_NE(AudioClip::noise("a", 0.05f, 0.3f, 7)->buffer()->samples,
            AudioClip::noise("b", 0.05f, 0.3f, 8)->buffer()->samples);
}

TEST(AudioClip, SequencePlaysPartsInTurn) {
  auto a = AudioClip::tone("a", 440, 0.1f), b = AudioClip::tone("b", 880, 0.2f);
  // The empty part in the middle is skipped and adds no length.
  auto s = AudioClip::sequence("ab", {a, nullptr, b});
  EXPECT_EQ(s->samples(), a->samples() + b->samples());
}

TEST(AudioClip, SetDataLeavesPlayingBufferAlone) {
  auto c = AudioClip::create("blank", 4);
  auto before = c->buffer();
  const float values[] = {0.1f, 0.2f};
  // The second argument is the offset. Two values at 2 fill samples 2 and 3 of the 4; at 3 they
  // would need a fifth, so that write is refused whole and changes nothing.
  EXPECT_TRUE(c->setData(values, 2));
  EXPECT_FALSE(c->setData(values, 3)) << "does not fit";
  // The clip switched to a new buffer instead of writing into the old one, so a holder of the old
  // one still reads zeros.
  EXPECT_EQ(before->samples, (std::vector<float>{0, 0, 0, 0}));
  EXPECT_EQ(c->buffer()->samples, (std::vector<float>{0, 0, 0.1f, 0.2f}));
  float out[2];
  EXPECT_TRUE(c->getData(out, 2));
  EXPECT_FLOAT_EQ(out[1], 0.2f);
  EXPECT_FALSE(c->getData(out, 3));
}

TEST(AudioClip, BadShapesMakeEmptyClips) {
  // Three channels or a rate of 0 do not throw: the clip exists but has no samples.
  EXPECT_EQ(AudioClip("x", 3, 44100, std::vector<float>(9, 0.f)).samples(), 0);
  EXPECT_EQ(AudioClip("x", 1, 0, std::vector<float>(9, 0.f)).samples(), 0);
  EXPECT_EQ(AudioClip("x", 2, 44100, std::vector<float>(5, 0.f)).samples(), 2) << "half a frame is dropped";
}

}  // namespace
