/*
 * Drives an AudioMixer by hand and compares what it mixes, and when its sounds end, with numbers
 * worked out in frames. A test adds a source, sets it up, starts clips on it through play or
 * playOneShot, and then calls mix, which is the only thing here that moves time forward. Passing
 * nullptr to mix advances the sounds without collecting samples, while mixFrames returns them for
 * comparison. Clips of constant level make gains readable from a single sample, and nothing
 * depends on a sound device or a real clock.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioMixer.hpp"

using namespace engine;

namespace {

// The frame counts below are written for 44100 frames a second: a delay of 0.05 s is expected to
// take 2205 frames and 0.01 s to take 441. With another rate those literals would have to change
// too.
constexpr int kRate = AudioClip::kSampleRate;

// A clip of `frames` frames at a constant level: the mix shows its gain exactly.
std::shared_ptr<const AudioBuffer> level(int frames, float value = 0.5f, int channels = 1) {
  // The AudioClip is a temporary, so the returned shared_ptr is what keeps the samples alive. Zero
  // frames is a valid request and gives a buffer without samples.
  return AudioClip(std::string("dc"), channels, kRate, std::vector<float>(size_t(frames * channels), value)).buffer();
}

// The result is interleaved: frame f has its left sample at 2 * f and its right one at 2 * f + 1,
// which is why the tests index out[2 * 100] to look at frame 100.
std::vector<float> mixFrames(AudioMixer& m, int frames) {
  std::vector<float> out(size_t(frames) * AudioMixer::kChannels);
  m.mix(out.data(), frames);
  return out;
}

// How a source is set up and played in each case.
struct EndCase {
  std::string name;
  std::function<void(AudioMixer&, AudioMixer::SourceId)> start;
  int endFrame;  // first mixed frame count after which the source no longer plays; -1: never
};
// GoogleTest finds this function by the argument's type and uses it to print a failing parameter;
// otherwise it would dump the raw bytes of the struct.
void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

class SoundEnds : public ::testing::TestWithParam<EndCase> {};

TEST_P(SoundEnds, PlaysUntilItsLastFrame) {
  const EndCase& c = GetParam();
  AudioMixer m;
  const auto id = m.addSource();
  c.start(m, id);
  // A source counts as playing from the moment of the call, before anything is mixed. This also
  // holds for the delayed clip and for the empty one.
  ASSERT_TRUE(m.isPlaying(id));
  if (c.endFrame < 0) {
    // Five seconds is fifty times the length of the 0.1 s clip, so a loop that stopped after some
    // rounds would show.
    m.mix(nullptr, 5 * kRate);
    EXPECT_TRUE(m.isPlaying(id));
    return;
  }
  // The mix is split one frame before the end to pin the exact frame: for 4410 the source must
  // still play after 4409 frames and be finished after one more. An endFrame must therefore be at
  // least 1.
  m.mix(nullptr, c.endFrame - 1);
  EXPECT_TRUE(m.isPlaying(id)) << "one frame before the end";
  m.mix(nullptr, 1);
  EXPECT_FALSE(m.isPlaying(id)) << "at the end";
  // A finished voice has to be dropped from the mixer, not just reported as silent, or it would go
  // on using up a place under the voice limit.
  EXPECT_EQ(m.voiceCount(), 0u);
}

// The last argument turns the case names into test names, so they must be unique and made of
// letters and digits only.
INSTANTIATE_TEST_SUITE_P(
    Mixer, SoundEnds,
    ::testing::Values(
        EndCase{"OneShotEnds", [](AudioMixer& m, auto id) { m.playOneShot(id, level(4410)); }, 4410},
        EndCase{"MainSoundEnds", [](AudioMixer& m, auto id) { m.play(id, level(4410)); }, 4410},
        EndCase{"LoopContinues",
                [](AudioMixer& m, auto id) {
                  m.setLoop(id, true);
                  m.play(id, level(4410));
                },
                -1},
        EndCase{"LoopOnlyAppliesToTheMainSound",
                [](AudioMixer& m, auto id) {
                  // The loop flag belongs to the source, yet the one-shot still ends after its
                  // 4410 frames.
                  m.setLoop(id, true);
                  m.playOneShot(id, level(4410));
                },
                4410},
        EndCase{"PitchTwoHalvesTheDuration",
                [](AudioMixer& m, auto id) {
                  // Pitch scales how far the read position moves per mixed frame, so 4410 clip
                  // frames at pitch 2 last 4410 / 2 = 2205 mixed frames.
                  m.setPitch(id, 2.0f);
                  m.play(id, level(4410));
                },
                2205},
        EndCase{"PitchHalfDoublesTheDuration",
                [](AudioMixer& m, auto id) {
                  m.setPitch(id, 0.5f);
                  m.playOneShot(id, level(4410));
                },
                8820},
        EndCase{"ClipAtHalfTheRatePlaysTwiceAsLong",
                [](AudioMixer& m, auto id) {
                  // 2205 samples at half the mixer's rate are 0.1 s of sound, which is 4410 mixed
                  // frames. The clip's own rate has to enter the step width just as pitch does.
                  m.play(id, AudioClip("slow", 1, kRate / 2, std::vector<float>(2205, 0.5f)).buffer());
                },
                4410},
        EndCase{"DelayedPlayWaitsFirst", [](AudioMixer& m, auto id) { m.play(id, level(4410), 0.05); },
                2205 + 4410},
        EndCase{"ZeroPitchStandsStill",
                [](AudioMixer& m, auto id) {
                  m.setPitch(id, -1.0f);  // below 0 counts as 0
                  m.play(id, level(4410));
                },
                -1},
        EndCase{"EmptyClipEndsAtOnce", [](AudioMixer& m, auto id) { m.play(id, level(0), 0.01); }, 441}),
    [](const auto& info) { return info.param.name; });

TEST(Mixer, VolumesMultiply) {
  struct Case {
    float volume, scale, listener;
    bool mute;
    float expected;
  };
  // The expected value is the clip's level 0.5 times volume, scale and listener volume. With all
  // three at 0.5 that is 0.5 * 0.5 * 0.5 * 0.5 = 0.0625.
  const Case cases[] = {
      {1.0f, 1.0f, 1.0f, false, 0.5f},  {0.5f, 1.0f, 1.0f, false, 0.25f}, {1.0f, 0.5f, 1.0f, false, 0.25f},
      {1.0f, 1.0f, 0.5f, false, 0.25f}, {0.5f, 0.5f, 0.5f, false, 0.0625f}, {1.0f, 1.0f, 1.0f, true, 0.0f},
      {2.0f, 1.0f, 1.0f, false, 0.5f},  // volume is clamped to 1
  };
  for (const Case& c : cases) {
    AudioMixer m;
    const auto id = m.addSource();
    m.setVolume(id, c.volume);
    m.setMute(id, c.mute);
    m.setListenerVolume(c.listener);
    m.playOneShot(id, level(100), c.scale);
    const auto out = mixFrames(m, 10);
    EXPECT_FLOAT_EQ(out[0], c.expected) << "volume " << c.volume << " scale " << c.scale << " listener "
                                        << c.listener << " mute " << c.mute;
    EXPECT_FLOAT_EQ(out[1], c.expected) << "mono plays on both sides";
  }
}

TEST(Mixer, MutedSoundStillAdvances) {
  AudioMixer m;
  const auto id = m.addSource();
  m.setMute(id, true);
  m.play(id, level(441));
  // Muting only takes the gain away. The position still moves, so the sound ends after its 441
  // frames as if it had been heard.
  m.mix(nullptr, 441);
  EXPECT_FALSE(m.isPlaying(id));
}

TEST(Mixer, VoicesAddUpAndClip) {
  AudioMixer m;
  const auto a = m.addSource(), b = m.addSource();
  m.playOneShot(a, level(100, 0.5f));
  m.playOneShot(b, level(100, 0.25f));
  EXPECT_FLOAT_EQ(mixFrames(m, 1)[0], 0.75f);
  // The first two voices have used one of their 100 frames and still sound, so the sum is 0.5 +
  // 0.25 + 0.75 = 1.5 before it is limited to 1.
  m.playOneShot(a, level(100, 0.75f));
  EXPECT_FLOAT_EQ(mixFrames(m, 1)[0], 1.0f) << "the sum is limited to full scale";
}

TEST(Mixer, StereoClipKeepsItsSides) {
  AudioMixer m;
  const auto id = m.addSource();
  // Four samples in two channels are two frames, each with 0.25 on the left and -0.5 on the right.
  m.play(id, AudioClip("lr", 2, kRate, {0.25f, -0.5f, 0.25f, -0.5f}).buffer());
  const auto out = mixFrames(m, 1);
  EXPECT_FLOAT_EQ(out[0], 0.25f);
  EXPECT_FLOAT_EQ(out[1], -0.5f);
}

TEST(Mixer, DelayedPlayIsSilentUntilItsTime) {
  AudioMixer m;
  const auto id = m.addSource();
  m.play(id, level(1000), 100.0 / kRate);
  const auto out = mixFrames(m, 200);
  // With a delay of 100 frames, frame 99 is the last silent one and frame 100 carries the first
  // sample.
  EXPECT_EQ(out[2 * 99], 0.0f);
  EXPECT_FLOAT_EQ(out[2 * 100], 0.5f);
  // The delay is not part of the sound's time: of the 200 mixed frames only the 100 after the wait
  // count.
  EXPECT_NEAR(m.time(id), 100.0 / kRate, 1e-9);
}

TEST(Mixer, GlobalPauseHoldsEverySourceButThoseThatIgnoreIt) {
  AudioMixer m;
  const auto held = m.addSource(), free = m.addSource();
  m.setIgnoreListenerPause(free, true);
  m.play(held, level(4410));
  m.play(free, level(4410));
  m.mix(nullptr, 441);
  m.setListenerPaused(true);
  // The free source has 4410 - 441 = 3969 frames left, so it runs out within this mix while the
  // held one stays at frame 441.
  const auto out = mixFrames(m, 4410);
  EXPECT_TRUE(m.isPlaying(held)) << "a global pause keeps the source playing";
  EXPECT_NEAR(m.time(held), 0.01, 1e-9) << "but its time stands still";
  EXPECT_FALSE(m.isPlaying(free));
  EXPECT_FLOAT_EQ(out[0], 0.5f) << "only the source that ignores the pause sounds";
  m.setListenerPaused(false);
  m.mix(nullptr, 4410 - 441);
  EXPECT_FALSE(m.isPlaying(held));
}

TEST(Mixer, SourcePauseAndResume) {
  AudioMixer m;
  const auto id = m.addSource();
  m.play(id, level(4410));
  m.mix(nullptr, 1000);
  m.setPaused(id, true);
  // Unlike the global pause, a pause of the source itself makes isPlaying false, although the
  // position is kept for the resume.
  EXPECT_FALSE(m.isPlaying(id));
  m.mix(nullptr, 10000);
  m.setPaused(id, false);
  EXPECT_TRUE(m.isPlaying(id));
  EXPECT_NEAR(m.time(id), 1000.0 / kRate, 1e-9);
  // 1000 frames were played before the pause and the 10000 during it do not count, so 3410 more
  // reach the end at 4410.
  m.mix(nullptr, 3410);
  EXPECT_FALSE(m.isPlaying(id));
}

TEST(Mixer, PlayRestartsTheMainSoundAndKeepsOneShots) {
  AudioMixer m;
  const auto id = m.addSource();
  m.play(id, level(4410));
  m.playOneShot(id, level(8820));
  m.mix(nullptr, 3000);
  // A second play replaces the main voice instead of adding one, so the count is 2 (main and
  // one-shot) and the time is back at 0. stopMain then leaves the one-shot alone, and stop ends
  // that as well.
  m.play(id, level(4410));
  EXPECT_EQ(m.time(id), 0.0);
  EXPECT_EQ(m.voiceCount(), 2u);
  m.stopMain(id);
  EXPECT_EQ(m.voiceCount(), 1u);
  m.stop(id);
  EXPECT_FALSE(m.isPlaying(id));
}

TEST(Mixer, LoopTimeWrapsAndSeekMoves) {
  AudioMixer m;
  const auto id = m.addSource();
  m.setLoop(id, true);
  m.play(id, level(4410));
  m.mix(nullptr, 10000);
  // 10000 frames are two full rounds of 4410 and 1180 frames more, and time reports only the
  // position within the round.
  EXPECT_NEAR(m.time(id), (10000 % 4410) / double(kRate), 1e-9);
  m.setTime(id, 0.05);
  EXPECT_NEAR(m.time(id), 0.05, 1e-9);
  m.setLoop(id, false);
  // The seek to 0.05 s put the position at frame 2205, leaving 2205 frames: 2204 of them still
  // play and one more ends the sound.
  m.mix(nullptr, 2204);
  EXPECT_TRUE(m.isPlaying(id));
  m.mix(nullptr, 1);
  EXPECT_FALSE(m.isPlaying(id)) << "switching the loop off lets the sound end";
}

TEST(Mixer, RemovedSourceGoesQuiet) {
  AudioMixer m;
  const auto id = m.addSource();
  m.playOneShot(id, level(4410));
  m.removeSource(id);
  EXPECT_FALSE(m.isPlaying(id));
  EXPECT_EQ(m.voiceCount(), 0u);
  m.play(id, level(10));  // unknown ids are ignored
  EXPECT_EQ(m.voiceCount(), 0u);
}

TEST(Mixer, VoiceCountIsCapped) {
  AudioMixer m;
  const auto id = m.addSource();
  // Nothing is mixed between the calls, so no voice can end and make room; the count stays at the
  // limit however many more are requested.
  for (size_t i = 0; i < AudioMixer::kMaxVoices + 10; ++i) m.playOneShot(id, level(100));
  EXPECT_EQ(m.voiceCount(), AudioMixer::kMaxVoices);
}

TEST(Mixer, SameCommandsGiveTheSameSamples) {
  auto run = [] {
    AudioMixer m;
    const auto a = m.addSource(), b = m.addSource();
    m.setPitch(a, 1.37f);
    m.play(a, AudioClip::tone("t", 440, 0.2f)->buffer());
    m.playOneShot(b, AudioClip::noise("n", 0.1f)->buffer(), 0.7f);
    std::vector<float> all;
    // Both runs mix in the same chunks of 512 frames from a fresh mixer, and the samples are
    // compared for exact equality. Generated noise therefore has to be repeatable too.
    for (int i = 0; i < 20; ++i) {
      auto chunk = mixFrames(m, 512);
      all.insert(all.end(), chunk.begin(), chunk.end());
    }
    return all;
  };
  EXPECT_EQ(run(), run());
}

// Numbers that went wrong in game code (a division by zero, say) leave the sound as it was.
TEST(Mixer, NonFiniteSettingsAreIgnored) {
  const double nan = std::nan(""), inf = INFINITY;
  struct Case {
    const char* name;
    std::function<void(AudioMixer&, AudioMixer::SourceId)> set;
    bool playing;  // still playing after a second
  };
  // The clip lasts two seconds and one second is mixed after the setting, so an ignored setting
  // leaves the source playing. Seeking to infinity is the exception: it moves past the end and the
  // sound is over.
  const Case cases[] = {
      {"seek to NaN", [&](AudioMixer& m, auto id) { m.setTime(id, nan); }, true},
      {"seek to infinity", [&](AudioMixer& m, auto id) { m.setTime(id, inf); }, false},
      {"NaN volume", [&](AudioMixer& m, auto id) { m.setVolume(id, float(nan)); }, true},
      {"NaN listener volume", [&](AudioMixer& m, auto) { m.setListenerVolume(float(nan)); }, true},
      {"NaN pitch", [&](AudioMixer& m, auto id) { m.setPitch(id, float(nan)); }, true},
      {"endless delay", [&](AudioMixer& m, auto id) { m.play(id, level(2 * kRate), inf); }, true},
      {"NaN delay", [&](AudioMixer& m, auto id) { m.play(id, level(2 * kRate), nan); }, true},
  };
  for (const Case& c : cases) {
    AudioMixer m;
    const auto id = m.addSource();
    m.play(id, level(2 * kRate));
    m.mix(nullptr, 100);
    c.set(m, id);
    const auto out = mixFrames(m, kRate);
    for (float v : out) {
      // A NaN fails both comparisons, so this range check catches it as well as samples that are
      // too loud.
      ASSERT_TRUE(v >= -1.0f && v <= 1.0f) << c.name << ": " << v;
    }
    EXPECT_TRUE(std::isfinite(m.time(id))) << c.name;
    EXPECT_EQ(m.isPlaying(id), c.playing) << c.name;
  }
}

TEST(Mixer, PitchResamplesBetweenSamples) {
  AudioMixer m;
  const auto id = m.addSource();
  m.setPitch(id, 0.5f);
  m.play(id, AudioClip("ramp", 1, kRate, {0.0f, 1.0f, 0.0f}).buffer());
  // At pitch 0.5 the read positions are 0, 0.5 and 1. The middle one lies between the samples 0
  // and 1 and must give their average, 0.5. Indexes 0, 2 and 4 are the left side of the three
  // frames.
  const auto out = mixFrames(m, 3);
  EXPECT_FLOAT_EQ(out[0], 0.0f);
  EXPECT_FLOAT_EQ(out[2], 0.5f);
  EXPECT_FLOAT_EQ(out[4], 1.0f);
}

}  // namespace
