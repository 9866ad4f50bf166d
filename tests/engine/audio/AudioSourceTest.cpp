/*
 * Plays sounds through AudioSource components and counts the frames until they fall quiet. The
 * headless clock moves 1/60 s a step and playback moves with it, so lengths turn into exact frame
 * counts. These tests make a HeadlessApp, put a source on an object, start it and step the app;
 * all sources feed the one mixer in AudioSystem, whose voice count shows whether any sound is
 * left. The last test opens an SDL device instead, which pulls the mix on a thread of its own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>

#include "engine/audio/AudioListener.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Time.hpp"
#include "engine/testing/HeadlessApp.hpp"
#include "engine/testing/TempDir.hpp"

using namespace engine;
using engine::testing::HeadlessApp;

namespace {

// Half a second of sound: 30 frames of 1/60 s on the headless clock.
std::shared_ptr<AudioClip> halfSecond(const std::string& name = "blip") {
  return AudioClip::tone(name, 440.0f, 0.5f);
}

AudioSource* makeSource(const std::shared_ptr<AudioClip>& clip = halfSecond()) {
  Object* o = Object::create("speaker");
  auto* s = o->addComponent<AudioSource>();
  s->setClip(clip);
  return s;
}

// Frames until the source stops playing (at most `limit`), stepping the headless app.
int framesUntilQuiet(HeadlessApp& h, AudioSource* s, int limit = 400) {
  // Steps before it looks, so the smallest answer is 1, even for a source that was quiet from the
  // start. A result of -1 means it was still playing after the last step.
  for (int i = 1; i <= limit; ++i) {
    h.step();
    if (!s->isPlaying()) return i;
  }
  return -1;
}

struct SourceCase {
  std::string name;
  std::function<void(HeadlessApp&, AudioSource*)> start;
  int quietAfterFrames;  // -1: still playing after 400 frames
};
// GoogleTest finds this overload through the argument's type and prints the case's name in its
// messages instead of the raw bytes of the struct.
void PrintTo(const SourceCase& c, std::ostream* os) { *os << c.name; }

class SourcePlayback : public ::testing::TestWithParam<SourceCase> {};

TEST_P(SourcePlayback, EndsWhenItsSoundIsOver) {
  HeadlessApp h;
  EXPECT_FALSE(AudioSystem::get().hasDevice()) << "headless runs use the null device";
  AudioSource* s = makeSource();
  GetParam().start(h, s);
  // Checked before the first step, so a delayed start must count as playing from the moment it is
  // asked for.
  EXPECT_TRUE(s->isPlaying());
  EXPECT_EQ(framesUntilQuiet(h, s), GetParam().quietAfterFrames);
}

// The counts derive from 30 frames at pitch 1: pitch 2 halves them to 15, pitch 0.5 doubles them
// to 60, and a delay of 0.25 s adds 15 to make 45. Muting and time scale 0 leave them at 30,
// because neither holds the playback position. The last argument turns case names into test names,
// so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    AudioSource, SourcePlayback,
    ::testing::Values(
        SourceCase{"Play", [](HeadlessApp&, AudioSource* s) { s->play(); }, 30},
        SourceCase{"OneShot", [](HeadlessApp&, AudioSource* s) { s->playOneShot(halfSecond("other"), 0.5f); },
                   30},
        SourceCase{"Loop",
                   [](HeadlessApp&, AudioSource* s) {
                     s->setLoop(true);
                     s->play();
                   },
                   -1},
        SourceCase{"PitchTwo",
                   [](HeadlessApp&, AudioSource* s) {
                     s->setPitch(2.0f);
                     s->play();
                   },
                   15},
        SourceCase{"PitchHalf",
                   [](HeadlessApp&, AudioSource* s) {
                     s->setPitch(0.5f);
                     s->play();
                   },
                   60},
        SourceCase{"Delayed", [](HeadlessApp&, AudioSource* s) { s->playDelayed(0.25f); }, 45},
        SourceCase{"TimeScaleZeroDoesNotHoldSound",
                   [](HeadlessApp&, AudioSource* s) {
                     Time::setTimeScale(0.0f);
                     s->play();
                   },
                   30},
        SourceCase{"MutedRunsItsTime",
                   [](HeadlessApp&, AudioSource* s) {
                     s->setMute(true);
                     s->play();
                   },
                   30}),
    [](const auto& info) { return info.param.name; });

TEST(AudioSource, TimeFollowsPlaybackAndStaysZeroWhileDelayed) {
  HeadlessApp h;
  AudioSource* s = makeSource();
  s->playDelayed(0.1f);
  // Six frames are 0.1 s, just the delay, so the position is still 0; the next six bring it to
  // 0.1.
  h.steps(6);
  EXPECT_FLOAT_EQ(s->time(), 0.0f);
  h.steps(6);
  EXPECT_NEAR(s->time(), 0.1f, 1e-4f);
  s->setTime(0.4f);
  // From 0.4 s, 0.1 s of the clip remains, which is 6 frames: five leave it playing and the sixth
  // ends it.
  h.steps(5);
  EXPECT_TRUE(s->isPlaying());
  h.step();
  EXPECT_FALSE(s->isPlaying());
}

TEST(AudioSource, PauseHoldsAndUnPauseResumes) {
  HeadlessApp h;
  AudioSource* s = makeSource();
  s->play();
  h.steps(10);
  s->pause();
  // A source paused by its own pause() does not count as playing, unlike one held by the listener
  // or the application in the next tests.
  EXPECT_FALSE(s->isPlaying());
  h.steps(100);
  s->unPause();
  EXPECT_TRUE(s->isPlaying());
  // Ten of the 30 frames were played before the pause, and the 100 frames of pause use up none.
  EXPECT_EQ(framesUntilQuiet(h, s), 20);
}

TEST(AudioSource, ListenerPauseFreezesEverySource) {
  HeadlessApp h;
  AudioSource* music = makeSource();
  AudioSource* menuClick = makeSource();
  menuClick->setIgnoreListenerPause(true);
  music->play();
  menuClick->play();
  AudioListener::setPause(true);
  EXPECT_TRUE(AudioListener::pause());
  h.steps(100);
  // The held source still counts as playing with its position at 0, while the one that ignores the
  // pause has run out its 30 frames.
  EXPECT_TRUE(music->isPlaying());
  EXPECT_FLOAT_EQ(music->time(), 0.0f);
  EXPECT_FALSE(menuClick->isPlaying());
  AudioListener::setPause(false);
  EXPECT_EQ(framesUntilQuiet(h, music), 30);
}

TEST(AudioSource, ApplicationPauseHoldsPlayback) {
  HeadlessApp h;
  AudioSource* s = makeSource();
  s->play();
  h.steps(10);
  h.app().setApplicationPaused(true);
  h.steps(100);
  EXPECT_TRUE(s->isPlaying());
  h.app().setApplicationPaused(false);
  EXPECT_EQ(framesUntilQuiet(h, s), 20);
}

TEST(AudioSource, PlayOnAwakeStartsWhenTheObjectBecomesActive) {
  HeadlessApp h;
  Object* o = Object::create("music");
  // Inactive while it gets its component and clip, so there is a clip to start when the object
  // wakes. The flag is on by default: only the second object below turns it off.
  o->setActive(false);
  auto* s = o->addComponent<AudioSource>();
  s->setClip(halfSecond());
  EXPECT_FALSE(s->isPlaying());
  o->setActive(true);
  EXPECT_TRUE(s->isPlaying());

  Object* quiet = Object::create("quiet");
  quiet->setActive(false);
  auto* q = quiet->addComponent<AudioSource>();
  q->playOnAwake = false;
  q->setClip(halfSecond());
  quiet->setActive(true);
  EXPECT_FALSE(q->isPlaying());
}

TEST(AudioSource, DisablingStopsEverySound) {
  HeadlessApp h;
  AudioSource* s = makeSource();
  s->play();
  s->playOneShot(halfSecond("pop"));
  s->setEnabled(false);
  EXPECT_FALSE(s->isPlaying());
  // Covers the clip and the one-shot alike, and must hold at once, with no step in between.
  EXPECT_EQ(AudioSystem::get().mixer().voiceCount(), 0u);
}

TEST(AudioSource, NewClipStopsOnlyTheSourcesOwnSound) {
  HeadlessApp h;
  AudioSource* s = makeSource();
  s->play();
  s->playOneShot(halfSecond("pop"));
  h.steps(10);
  s->setClip(AudioClip::tone("other", 220.0f, 1.0f));
  EXPECT_FLOAT_EQ(s->time(), 0.0f);
  // The new clip does not start by itself. What is heard is the rest of the one-shot, 30 - 10 = 20
  // frames, although the new clip lasts 60.
  EXPECT_EQ(framesUntilQuiet(h, s), 20) << "the one-shot plays to its end";
}

TEST(AudioSource, SourcesWithoutClipPlayNothing) {
  HeadlessApp h;
  AudioSource* s = makeSource(nullptr);
  s->play();
  s->playOneShot(nullptr);
  EXPECT_FALSE(s->isPlaying());
}

TEST(AudioSource, NaNSettingsKeepTheOldOnes) {
  HeadlessApp h;
  AudioSource* s = makeSource();
  s->setVolume(0.5f);
  s->setPitch(2.0f);
  s->play();
  h.step();
  // Every ordered comparison with NaN is false, so a plain range check can let it through. Each
  // setter must drop it and keep what it had.
  const float nan = std::nanf("");
  s->setVolume(nan);
  s->setPitch(nan);
  s->setTime(nan);
  EXPECT_EQ(s->volume(), 0.5f);
  EXPECT_EQ(s->pitch(), 2.0f);
  // At pitch 2 the half-second sound lasts a quarter second: 15 frames, one of them gone.
  EXPECT_EQ(framesUntilQuiet(h, s), 14);
}

TEST(AudioSource, DestroyedSourceLeavesTheMixer) {
  HeadlessApp h;
  AudioSource* s = makeSource();
  s->setLoop(true);
  s->play();
  h.step();
  destroy(s->object());
  // The destruction takes effect in this step. A looping sound has no end of its own, so only its
  // removal can bring the count to 0.
  h.step();
  EXPECT_EQ(AudioSystem::get().mixer().voiceCount(), 0u);
}

TEST(AudioSource, PoolOfSourcesFindsTheFirstFreeOne) {
  // The way the game's sound manager picks a source for an effect.
  HeadlessApp h;
  std::vector<AudioSource*> pool;
  for (int i = 0; i < 3; ++i) pool.push_back(makeSource(nullptr));
  // A one-shot alone makes a source busy, so sources without a clip can serve as a pool. The
  // result is null when all are busy; the calls below use it unchecked because at most two of the
  // three are taken by then.
  auto firstFree = [&]() -> AudioSource* {
    for (auto* s : pool)
      if (!s->isPlaying()) return s;
    return nullptr;
  };
  firstFree()->playOneShot(halfSecond());
  h.steps(10);
  firstFree()->playOneShot(halfSecond());
  firstFree()->playOneShot(halfSecond());
  EXPECT_EQ(firstFree(), nullptr);
  // The first sound has a lead of 10 frames, so 20 more finish its 30 while the other two have 10
  // left.
  h.steps(20);
  EXPECT_EQ(firstFree(), pool[0]);
}

}  // namespace

namespace {

// The SDL sound device (its silent "dummy" driver, so no sound card is needed) pulls the mix on
// its own thread while the game starts, stops and removes sources on the main thread.
TEST(AudioDevice, SdlDeviceMixesBesideTheMainThread) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  engine::testing::TempDir temp("wd-audio");
  AppConfig config;
  config.headless = false;  // a desktop app opens the sound device
  config.dataDir = temp.path() / "data";
  config.clock = std::make_unique<ManualClock>(1.0 / 60.0);
  // Moved because the config owns its clock through a unique_ptr and so cannot be copied.
  App app(std::move(config));
  if (!AudioSystem::get().hasDevice()) GTEST_SKIP() << "SDL opened no sound device, not even the dummy one";

  auto tone = AudioClip::tone("hum", 220.0f, 0.05f);
  std::vector<Object*> speakers;
  // Even rounds loop, odd ones end by themselves, and the pitch cycles through 0.5, 0.8, 1.1, 1.4
  // and 1.7, so voices end at different times while others start.
  for (int round = 0; round < 200; ++round) {
    Object* o = Object::create("speaker");
    auto* s = o->addComponent<AudioSource>();
    s->setClip(tone);
    s->setLoop(round % 2 == 0);
    s->setPitch(0.5f + float(round % 5) * 0.3f);
    s->play();
    s->playOneShot(tone, 0.5f);
    EXPECT_TRUE(s->isPlaying());
    speakers.push_back(o);
    // Keeps eight speakers at most: the ninth pushes out the oldest, whose pointer is erased right
    // after because the object is gone at once. Speakers from even rounds are still looping then,
    // so their voices are removed in mid-sound.
    if (speakers.size() > 8) {
      destroyImmediate(speakers.front());
      speakers.erase(speakers.begin());
    }
    app.step();
  }
  app.setApplicationPaused(true);
  app.setApplicationPaused(false);
  for (Object* o : speakers) destroyImmediate(o);
  // No step comes before this check, so immediate destruction has to take the voices out of the
  // mixer itself.
  EXPECT_EQ(AudioSystem::get().mixer().voiceCount(), 0u) << "removed sources leave nothing playing";
}

}  // namespace
