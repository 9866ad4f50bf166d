/*
 * Drives AudioManager through its static calls and instance methods on a headless app, then checks
 * which audio sources play, with what clip and volume, and what is stored in the prefs. The Sound
 * fixture builds one object holding the manager, a music source and three pool sources, and steps
 * the app once so the manager has started before a test body runs. Time moves only when a test
 * steps the app, so windows, delays and fades can be checked against exact figures. The manager's
 * events and Instance are static, so the fixture takes its own listeners off again when it ends.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Time.hpp"
#include "engine/platform/Prefs.hpp"
#include "engine/testing/HeadlessApp.hpp"
#include "runner/AudioManager.hpp"

using engine::AudioClip;
using engine::AudioSource;
using engine::testing::HeadlessApp;

namespace {

// Each call makes a new clip object, even for a name used before; the repeat guard test relies on
// this. The default 5 seconds outlasts the short waits between effect requests, so an accepted
// effect still counts as playing when it is checked.
std::shared_ptr<AudioClip> clip(const std::string& name, float seconds = 5.0f) {
  return AudioClip::create(name, int(seconds * AudioClip::kSampleRate));
}

// The defaults describe a one-shot at full volume without delay. Pitch is not a parameter; a test
// that needs one sets it on the returned record.
clsAudio record(std::shared_ptr<AudioClip> c, bool looping = false, float delay = 0, float volume = 1) {
  clsAudio r;
  r.Clip = std::move(c);
  r.isLooping = looping;
  r.delay = delay;
  r.Volume = volume;
  return r;
}

// A sound manager with a music source and a pool of three, on the null device. The stored
// mute keys are written before the manager starts.
struct Sound {
  // Declared first, so it is built before everything else here and destroyed last: the manager and
  // source pointers stay usable through the destructor body.
  HeadlessApp app;
  AudioManager* manager = nullptr;
  AudioSource* music = nullptr;
  std::vector<AudioSource*> pool;
  int stopAll = 0, startAll = 0;

  // -1 leaves a key unwritten, which lets a test start with no stored setting; 0 and 1 are stored
  // as given.
  explicit Sound(int musicMuted = -1, int fxMuted = -1) {
    if (musicMuted >= 0) engine::prefs().setInt("playSound", musicMuted);
    if (fxMuted >= 0) engine::prefs().setInt("playFx", fxMuted);
    manager = makeManager();
    auto sources = manager->object()->getComponents<AudioSource>();
    music = sources[0];
    // The split relies on getComponents returning sources in the order they were added: the first
    // is the music source, the other three the pool.
    pool.assign(sources.begin() + 1, sources.end());
    AudioManager::onStopAllAudio.add(this, [this] { ++stopAll; });
    AudioManager::onStartAllAudio.add(this, [this] { ++startAll; });
    app.step();  // the manager starts
  }
  // The listeners capture this and the events are static, so leaving them subscribed would let a
  // later test call into a dead fixture.
  ~Sound() {
    AudioManager::onStopAllAudio.remove(this);
    AudioManager::onStartAllAudio.remove(this);
  }
  static AudioManager* makeManager() {
    auto* o = engine::Object::create("SoundManager");
    auto* m = o->addComponent<AudioManager>();
    // One music source plus three for the pool. With playOnAwake off, a source that plays does so
    // because the manager started it.
    for (int i = 0; i < 4; ++i) o->addComponent<AudioSource>()->playOnAwake = false;
    return m;
  }
  // Counts busy pool sources only; music is checked separately.
  int playing() const {
    int n = 0;
    for (AudioSource* s : pool) n += s->isPlaying();
    return n;
  }
};

TEST(AudioManager, StartTakesInstanceFlagsAndSources) {
  Sound s(1, 0);
  EXPECT_EQ(AudioManager::Instance.get(), s.manager);
  EXPECT_EQ(s.manager->isMuteSound, 1);
  EXPECT_EQ(s.manager->isMuteFx, 0);
  EXPECT_EQ(s.manager->SoundAudio.get(), s.music);
  ASSERT_EQ(s.manager->AudioSourceLIst.size(), 3u);
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(s.manager->AudioSourceLIst[i].get(), s.pool[i]);
  EXPECT_EQ(s.manager->object()->sceneId(), -1);  // kept across loads
  // Music muted, effects on: an effect plays.
  AudioManager::PlaySoundFx(record(clip("coin")));
  EXPECT_EQ(s.playing(), 1);
}

// The guard is keyed by clip name, not clip object, so two objects named "jump" share one
// SoundThrish entry. The window is 0.1 s and its end is open: a request 0.05 s later is refused,
// one exactly 0.1 s later plays.
TEST(AudioManager, RepeatGuardByClipName) {
  struct Case {
    const char* name;
    double apart;
    bool sameClipObject;
    int plays;
  };
  const Case cases[] = {
      {"same clip 0.05 s apart", 0.05, true, 1},
      {"same clip 0.1 s apart", 0.1, true, 2},
      {"two clips of one name 0.05 s apart", 0.05, false, 1},
      {"two clips of one name 0.2 s apart", 0.2, false, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sound s;
    auto first = clip("jump");
    auto second = c.sameClipObject ? first : clip("jump");
    AudioManager::PlaySoundFx(record(first));
    s.app.step(c.apart);
    AudioManager::PlaySoundFx(record(second));
    EXPECT_EQ(s.playing(), c.plays);
    EXPECT_EQ(s.manager->SoundThrish.size(), 1u);
  }
}

TEST(AudioManager, TheWindowCountsFromTheLastAcceptedRequest) {
  Sound s;
  auto c = clip("coin");
  AudioManager::PlaySoundFx(record(c));  // accepted at 0: window to 0.1
  s.app.step(0.06);
  AudioManager::PlaySoundFx(record(c));  // refused, the window stays
  s.app.step(0.06);
  AudioManager::PlaySoundFx(record(c));  // 0.12: accepted
  // Had the refused request at 0.06 moved the window, it would run to 0.16 and this one at 0.12
  // would be refused too, leaving one playing.
  EXPECT_EQ(s.playing(), 2);
  // At time scale 0 a clip just accepted is refused until game time moves.
  engine::Time::setTimeScale(0);
  s.app.steps(30);
  AudioManager::PlaySoundFx(record(c));
  // The third pool source is still free, so the count stays at 2 because of the guard and not for
  // want of a source.
  EXPECT_EQ(s.playing(), 2);
}

TEST(AudioManager, AFullPoolDropsEffectsAndLoops) {
  Sound s;
  auto loop = clip("engine");
  AudioManager::PlaySoundFx(record(loop, true));
  AudioManager::PlaySoundFx(record(clip("a")));
  AudioManager::PlaySoundFx(record(clip("b")));
  ASSERT_EQ(s.playing(), 3);
  // Both names are new, so the repeat guard cannot be what drops them. The refused "siren" must
  // also leave the running loop alone: a loop is replaced only when a free source exists for the
  // new one.
  AudioManager::PlaySoundFx(record(clip("c")));
  AudioManager::PlaySoundFx(record(clip("siren"), true));
  EXPECT_EQ(s.manager->LoopAudioSource.get(), s.pool[0]);
  EXPECT_TRUE(s.pool[0]->isPlaying());
  EXPECT_EQ(s.pool[0]->clip(), loop);
  EXPECT_EQ(s.pool[1]->clip(), nullptr);  // one-shots leave the source's clip alone
}

TEST(AudioManager, ANewLoopStopsTheOldOneAndPlaysOnAnotherSource) {
  Sound s;
  auto first = clip("magnet"), second = clip("jetpack");
  clsAudio fast = record(second, true, 0, 0.5f);
  fast.pitch = 1.5f;
  AudioManager::PlaySoundFx(record(first, true));
  AudioManager::PlaySoundFx(fast);
  // The old loop still holds the first source while the new one picks its own, which is why the
  // new loop lands on the second.
  EXPECT_FALSE(s.pool[0]->isPlaying());
  EXPECT_TRUE(s.pool[1]->isPlaying());
  EXPECT_EQ(s.pool[1]->clip(), second);
  EXPECT_TRUE(s.pool[1]->loop());
  EXPECT_FLOAT_EQ(s.pool[1]->volume(), 0.5f);
  EXPECT_FLOAT_EQ(s.pool[1]->pitch(), 1.5f);
  EXPECT_EQ(s.manager->LoopAudioSource.get(), s.pool[1]);

  // Stopping a loop by its record takes the clip off the first source that holds it.
  AudioManager::StopLooping(record(second));
  EXPECT_FALSE(s.pool[1]->isPlaying());
  EXPECT_EQ(s.pool[1]->clip(), nullptr);
  EXPECT_FALSE(s.pool[1]->loop());
  EXPECT_EQ(s.pool[0]->clip(), first);  // the instance stop leaves it
}

TEST(AudioManager, DelayedEffectsWaitForGameTime) {
  Sound s;
  engine::Time::setTimeScale(0);
  AudioManager::PlaySoundFx(record(clip("whoosh"), false, 0.5f));
  AudioManager::SetSoundFxMute();  // muting after the request cancels nothing
  s.app.steps(120);
  EXPECT_EQ(s.playing(), 0);
  engine::Time::setTimeScale(1);
  s.app.stepFor(0.45);
  // 0.45 s of game time is short of the 0.5 s delay; the next 0.1 s brings it to 0.55 and the
  // effect plays. The 120 steps at time scale 0 counted for nothing.
  EXPECT_EQ(s.playing(), 0);
  s.app.stepFor(0.1);
  EXPECT_EQ(s.playing(), 1);
  // While muted a new request does nothing.
  AudioManager::PlaySoundFx(record(clip("coin")));
  EXPECT_EQ(s.playing(), 1);
  EXPECT_EQ(engine::prefs().getInt("playFx"), 1);
}

TEST(AudioManager, AnEffectWithoutDelayPlaysWhileTheGameIsPaused) {
  Sound s;
  engine::Time::setTimeScale(0);
  AudioManager::PlaySoundFx(record(clip("click")));
  // Checked without a step in between: an effect with no delay starts inside the call and needs no
  // game time.
  EXPECT_EQ(s.playing(), 1);
}

TEST(AudioManager, MutedFirstMusicIsLoadedSilent) {
  Sound s(1, 0);
  auto song = clip("song", 60);
  AudioManager::PlayMusic(record(song, false, 0, 0.8f));
  EXPECT_TRUE(s.manager->isStarted);
  EXPECT_EQ(s.music->clip(), song);
  // The record asked for no looping, yet the music source loops. The first music also takes its
  // volume at once, with no rise.
  EXPECT_TRUE(s.music->loop());
  EXPECT_FLOAT_EQ(s.music->volume(), 0.8f);
  EXPECT_FALSE(s.music->isPlaying());
  AudioManager::setSoundUnMute();
  EXPECT_TRUE(s.music->isPlaying());
  // The default of -1 tells a stored 0 from a missing key.
  EXPECT_EQ(engine::prefs().getInt("playSound", -1), 0);
}

TEST(AudioManager, MutingMusicStopsItAndIsStored) {
  Sound s;
  AudioManager::PlayMusic(record(clip("song", 60)));
  ASSERT_TRUE(s.music->isPlaying());
  AudioManager::SetSounMute();
  EXPECT_FALSE(s.music->isPlaying());
  EXPECT_EQ(s.manager->isMuteSound, 1);
  EXPECT_EQ(engine::prefs().getInt("playSound"), 1);
  AudioManager::setSoundFxUnMute();  // restarts nothing
  EXPECT_FALSE(s.music->isPlaying());
}

TEST(AudioManager, BothSwitchedOnFromFullyMutedBringTheMusicBack) {
  Sound s;
  AudioManager::PlayMusic(record(clip("song", 60)));
  AudioManager::SetSounMute();
  AudioManager::SetSoundFxMute();
  AudioManager::setSoundUnMute();  // effects are still muted here
  AudioManager::setSoundFxUnMute();
  EXPECT_TRUE(s.music->isPlaying());
  // The two unmute calls together must raise the start event once, not once each.
  EXPECT_EQ(s.startAll, 1);
  // Both muted: StartAudio restarts nothing and raises nothing.
  AudioManager::SetSounMute();
  AudioManager::SetSoundFxMute();
  s.manager->StartAudio();
  EXPECT_FALSE(s.music->isPlaying());
  EXPECT_EQ(s.startAll, 1);
}

TEST(AudioManager, TheFadeStopsTheMusicAndTheNextRiseStartsFromThere) {
  Sound s;
  AudioManager::PlayMusic(record(clip("menu", 60)));
  ASSERT_FLOAT_EQ(s.music->volume(), 1.0f);
  AudioManager::StopAudio();
  const double began = engine::Time::time();
  ASSERT_TRUE(s.app.stepUntil([&] { return !s.music->isPlaying(); }, 600));
  // Volume falls by 0.5 per second, so going from 1.0 to the stopping level of 0.1 takes 0.9 / 0.5
  // = 1.8 s.
  EXPECT_NEAR(engine::Time::time() - began, 1.8, 0.05);
  const float left = s.music->volume();
  EXPECT_LE(left, 0.1f);
  EXPECT_GT(left, 0.05f);

  auto next = clip("run", 60);
  AudioManager::PlayMusic(record(next));
  EXPECT_EQ(s.music->clip(), next);
  EXPECT_TRUE(s.music->isPlaying());
  // The rise takes its first step inside PlayMusic: one frame of 1/60 s at 0.5 per second adds
  // about 0.0083. It starts from the volume the fade left, not from zero.
  EXPECT_NEAR(s.music->volume(), left + 0.5f / 60.0f, 1e-4);
  s.app.stepFor(3);
  EXPECT_FLOAT_EQ(s.music->volume(), 1.0f);
  EXPECT_TRUE(s.music->isPlaying());
}

// The menu fades its music out and the next scene asks for its own at once: the fade must not
// pull the new music down, and a later fade must not fight a rise still running.
TEST(AudioManager, AFadeAndARiseNeverRunTogether) {
  Sound s;
  AudioManager::PlayMusic(record(clip("menu", 60)));
  AudioManager::StopAudio();
  s.app.stepFor(0.5);
  AudioManager::PlayMusic(record(clip("run", 60)));
  s.app.stepFor(4);
  EXPECT_TRUE(s.music->isPlaying());
  EXPECT_FLOAT_EQ(s.music->volume(), 1.0f);

  AudioManager::StopAudio();
  s.app.stepFor(1.2);  // volume near 0.4
  AudioManager::PlayMusic(record(clip("egg", 60)));
  s.app.stepFor(0.2);  // rising
  AudioManager::StopAudio();
  // The volume is near 0.5 by now (0.4 plus 0.2 s of rise), so the fade needs about 0.8 s and 3 s
  // leaves ample room.
  s.app.stepFor(3);
  EXPECT_FALSE(s.music->isPlaying());
  EXPECT_LE(s.music->volume(), 0.1f);

  // A request without clip fades too.
  AudioManager::PlayMusic(record(clip("menu", 60)));
  s.app.stepFor(4);
  AudioManager::PlayMusic(clsAudio{});
  s.app.stepFor(3);
  EXPECT_FALSE(s.music->isPlaying());
}

TEST(AudioManager, StartAudioResumesOnlyWhatStopAllAudioStoppedWhilePlaying) {
  Sound s;
  auto song = clip("song", 60), power = clip("magnet");
  AudioManager::PlayMusic(record(song));
  AudioManager::PlaySoundFx(record(power, true));
  s.manager->StopAllAudio();
  EXPECT_FALSE(s.music->isPlaying());
  EXPECT_EQ(s.playing(), 0);
  EXPECT_EQ(s.stopAll, 1);
  s.manager->StartAudio();
  EXPECT_TRUE(s.music->isPlaying());
  EXPECT_TRUE(s.pool[0]->isPlaying());
  EXPECT_EQ(s.startAll, 1);

  // The power-up ends; its source keeps the clip and plays a coin next.
  s.manager->StopLoopAudio();
  EXPECT_EQ(s.pool[0]->clip(), power);
  s.app.step(0.2);
  AudioManager::PlaySoundFx(record(clip("coin")));
  ASSERT_TRUE(s.pool[0]->isPlaying());
  s.manager->StopAllAudio();
  s.manager->StartAudio();
  // The source was playing when everything stopped and still held the loop's clip, so those two
  // facts alone must not be enough to resume it. The interrupted coin is not restarted either.
  EXPECT_EQ(s.playing(), 0);  // the ended loop does not come back
  EXPECT_TRUE(s.music->isPlaying());
}

TEST(AudioManager, TheLoadOfBuildIndexOneClearsEveryClip) {
  Sound s;
  s.app.scenes().registerScene("PrePostAd", 0, [] {});
  s.app.scenes().registerScene("MainMenue", 1, [] {});
  s.app.scenes().registerScene("Game", 2, [] {});
  auto power = clip("magnet");
  AudioManager::PlayMusic(record(clip("song", 60)));
  AudioManager::PlaySoundFx(record(power, true));
  s.app.scenes().loadScene("Game");
  // The load shows its effect after a step. Build index 2 leaves the clips in place; only the load
  // of index 1 below clears them.
  s.app.step();
  EXPECT_NE(s.music->clip(), nullptr);
  EXPECT_EQ(s.pool[0]->clip(), power);
  s.app.scenes().loadScene("MainMenue");
  s.app.step();
  EXPECT_EQ(s.music->clip(), nullptr);
  for (AudioSource* p : s.pool) EXPECT_EQ(p->clip(), nullptr);
  EXPECT_EQ(AudioManager::Instance.get(), s.manager);
}

TEST(AudioManager, ALaterManagerRemovesItselfAndSubscribesNothing) {
  Sound s;
  s.app.scenes().registerScene("Game", 2, [] { Sound::makeManager(); });
  // Taken after the first manager has started, so its own subscription is already in the count.
  const size_t listeners = AudioManager::OnPlayMusic.size();
  s.app.scenes().loadScene("Game");
  s.app.step();
  EXPECT_EQ(AudioManager::OnPlayMusic.size(), listeners);
  // The extra step lets the removal of the second manager complete before the managers are
  // counted.
  s.app.step();
  EXPECT_EQ(engine::findObjectsOfType<AudioManager>().size(), 1u);
  EXPECT_EQ(AudioManager::Instance.get(), s.manager);
  AudioManager::PlayMusic(record(clip("song", 60)));
  EXPECT_TRUE(s.music->isPlaying());
}

TEST(AudioManager, StaticCallsBeforeAManagerHasStartedChangeNothing) {
  HeadlessApp app;
  // Built without the fixture, whose constructor steps the app: here the manager exists but has
  // not started. The key checks below also need prefs that hold nothing from an earlier test.
  auto* m = Sound::makeManager();
  auto* first = m->object()->getComponents<AudioSource>()[0];
  AudioManager::SetSounMute();
  AudioManager::SetSoundFxMute();
  AudioManager::PlayMusic(record(clip("song", 60)));
  AudioManager::PlaySoundFx(record(clip("coin")));
  EXPECT_FALSE(engine::prefs().hasKey("playSound"));
  EXPECT_FALSE(engine::prefs().hasKey("playFx"));
  EXPECT_FALSE(m->isStarted);
  EXPECT_EQ(first->clip(), nullptr);
  EXPECT_TRUE(m->SoundThrish.empty());
}

}  // namespace
