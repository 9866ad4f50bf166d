/*
 * Plays music and effects through the audio sources of one object. The static calls reach the live
 * manager through Instance, either directly or by raising an event that onEnable subscribed to. An
 * effect passes the mute flag and the repeat guard, then a routine gives it to an idle pool
 * source. The first music track starts directly, later ones through a rise routine, and stopping
 * runs a fade routine. Rise and fade steer the same volume, so starting one has to stop the other.
 */
#include "runner/AudioManager.hpp"

#include <algorithm>

#include "engine/core/App.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Time.hpp"
#include "engine/platform/Prefs.hpp"

namespace {
constexpr const char* kMusicKey = "playSound";
constexpr const char* kFxKey = "playFx";
}  // namespace

// ---- static operations ----

void AudioManager::PlaySoundFx(const clsAudio& fx) {
  if (AudioManager* m = Instance.get()) m->HandleOnPlaySoundFx(fx);
}

void AudioManager::PlayMusic(const clsAudio& fx) {
  if (Instance) OnPlayMusic.raise(fx);
}

void AudioManager::StopLooping(const clsAudio& fx) {
  if (Instance) onStopLooping.raise(fx);
}

void AudioManager::StopAudio() {
  if (Instance) onStopAudio.raise();
}

void AudioManager::SetSounMute() {
  AudioManager* m = Instance.get();
  if (!m) return;
  m->isMuteSound = 1;
  if (engine::AudioSource* music = m->SoundAudio.get()) music->stop();
  // Stored as well as set, because StopAllAudio and StartAudio reload the flags from the
  // preferences and would undo a change held only in memory.
  engine::prefs().setInt(kMusicKey, 1);
}

void AudioManager::SetSoundFxMute() {
  AudioManager* m = Instance.get();
  if (!m) return;
  m->isMuteFx = 1;
  engine::prefs().setInt(kFxKey, 1);
}

void AudioManager::setSoundUnMute() {
  AudioManager* m = Instance.get();
  if (!m) return;
  // Has to be stored before StartAudio, which reloads the flags; with the old value the music
  // would stay silent.
  engine::prefs().setInt(kMusicKey, 0);
  m->isMuteSound = 0;
  m->StartAudio();
}

void AudioManager::setSoundFxUnMute() {
  AudioManager* m = Instance.get();
  if (!m) return;
  m->isMuteFx = 0;
  engine::prefs().setInt(kFxKey, 0);
}

// ---- instance operations ----

void AudioManager::loadMuteFlags() {
  isMuteFx = engine::prefs().getInt(kFxKey, 0);
  isMuteSound = engine::prefs().getInt(kMusicKey, 0);
}

void AudioManager::StopLoopAudio() {
  if (engine::AudioSource* loop = LoopAudioSource.get()) loop->stop();
  // Forgetting the loop keeps a later StartAudio from bringing it back.
  soundingLoop_ = nullptr;
  resumeLoop_ = false;
}

void AudioManager::StopAllAudio() {
  loadMuteFlags();
  if (engine::AudioSource* music = SoundAudio.get()) music->pause();
  engine::AudioSource* loop = soundingLoop_.get();
  // Read before the pool is stopped. The earlier value is kept for a second StopAllAudio in a row:
  // by then the loop is silent, and isPlaying alone would lose the wish to resume it.
  resumeLoop_ = resumeLoop_ || (loop && loop->isPlaying());
  for (const auto& source : AudioSourceLIst)
    if (engine::AudioSource* s = source.get()) s->stop();
  onStopAllAudio.raise();
}

void AudioManager::StartAudio() {
  loadMuteFlags();
  if (isMuteSound != 1)
    if (engine::AudioSource* music = SoundAudio.get(); music && music->clip()) music->play();
  // While effects are muted resumeLoop_ stays set, so a StartAudio after unmuting can still bring
  // the loop back.
  if (isMuteFx != 1 && resumeLoop_) {
    // Only the loop that was sounding comes back: an ended loop keeps its clip on its source
    // and would otherwise play for ever.
    if (engine::AudioSource* loop = soundingLoop_.get(); loop && loop->clip()) loop->play();
    resumeLoop_ = false;
  }
  if (isMuteSound != 1 || isMuteFx != 1) onStartAllAudio.raise();
}

// ---- effects ----

void AudioManager::HandleOnPlaySoundFx(const clsAudio& fx) {
  if (isMuteFx == 1 || !fx.Clip) return;
  const double now = engine::Time::time();
  const std::string& name = fx.Clip->name();
  // Entries are keyed by clip name, so records with the same clip but another volume or pitch
  // share one guard.
  auto entry = std::find_if(SoundThrish.begin(), SoundThrish.end(),
                            [&](const StrSoundSthish& e) { return e.SoundName == name; });
  if (entry == SoundThrish.end()) {
    SoundThrish.push_back({name, now + MassSoundThrishHole});
  } else {
    // The window runs from the accepted request, not from the delayed start, and a refused request
    // does not extend it: with 0.1 s, a clip accepted at 2.0 is refused until 2.1.
    if (now < entry->NextPlaySoud) return;
    entry->NextPlaySoud = now + MassSoundThrishHole;
  }
  startRoutine(playSound(fx));
}

// Takes the record by value, because the routine outlives the call and the caller's record may be
// gone after the wait.
engine::Routine AudioManager::playSound(clsAudio fx) {
  // A wait of 0 s of game time would never end while the game is paused: play at once.
  if (fx.delay > 0) co_await engine::waitSeconds(fx.delay);
  engine::AudioSource* free = nullptr;
  for (const auto& source : AudioSourceLIst) {
    engine::AudioSource* s = source.get();
    if (s && !s->isPlaying()) {
      free = s;
      break;
    }
  }
  if (!free) co_return;  // every pool source busy: the effect is dropped
  free->setPitch(fx.pitch);
  if (fx.isLooping) {
    // One looping effect at a time: the previous loop falls silent before the new one takes its
    // place.
    if (engine::AudioSource* old = LoopAudioSource.get()) old->stop();
    free->setClip(fx.Clip);
    free->setVolume(fx.Volume);
    free->setLoop(true);
    free->play();
    LoopAudioSource = free;
    soundingLoop_ = free;
    resumeLoop_ = false;
  } else {
    free->playOneShot(fx.Clip, fx.Volume);
  }
}

void AudioManager::HandleonStopLooping(const clsAudio& fx) {
  if (!fx.Clip) return;  // would match every source without a clip
  for (const auto& source : AudioSourceLIst) {
    engine::AudioSource* s = source.get();
    if (!s || s->clip() != fx.Clip) continue;
    s->setLoop(false);
    s->stop();
    // Without its clip the source no longer matches a later request for the same sound. Only the
    // first matching source is stopped per call.
    s->setClip(nullptr);
    if (soundingLoop_ == s) {
      soundingLoop_ = nullptr;
      resumeLoop_ = false;
    }
    return;
  }
}

// ---- music ----

void AudioManager::HandleOnPlayMusic(const clsAudio& fx) {
  engine::AudioSource* music = SoundAudio.get();
  if (!music) return;
  // A record without a clip is a request to fade the music out.
  if (!fx.Clip) {
    startFade();
    return;
  }
  // A fade still running would pull the new music down and stop it.
  stopRoutine(fade_);
  if (isStarted) {
    music->setLoop(true);
    // Replaces a rise in progress, so that two routines do not raise the volume at the same time.
    stopRoutine(rise_);
    rise_ = startRoutine(ChangeSoundTransistion(fx));
    return;
  }
  isStarted = true;
  music->setVolume(fx.Volume);
  // The clip is set even while music is muted, so that StartAudio has something to play after
  // unmuting.
  music->setClip(fx.Clip);
  music->setPitch(fx.pitch);
  music->setLoop(true);
  if (isMuteSound != 1) music->play();
}

// Switches the clip at once and then raises the volume from where it stands, with no overlap of
// the two tracks. At 0.5 per second, going from 0.1 to 0.6 takes about one second.
engine::Routine AudioManager::ChangeSoundTransistion(clsAudio fx) {
  engine::AudioSource* music = SoundAudio.get();
  if (!music) co_return;
  music->setClip(fx.Clip);
  music->setPitch(fx.pitch);
  if (isMuteSound == 1) {
    music->setVolume(fx.Volume);
    co_return;
  }
  music->play();
  // Without the cap, a Volume of 1.5 would never be reached and the loop would not end.
  const float target = std::min(fx.Volume, 1.0f);  // a source plays at most at full volume
  while (true) {
    const float dt = engine::Time::deltaTime();
    music->setVolume(music->volume() + smoothSoundTransistion * dt);
    if (music->volume() >= target) co_return;
    co_await engine::waitSeconds(dt);
    // Fetched again after each wait, since the source may have been destroyed meanwhile.
    if (!(music = SoundAudio.get())) co_return;
  }
}

void AudioManager::HandleStopSound() { startFade(); }

void AudioManager::startFade() {
  if (!SoundAudio) return;
  // A rise still running would hold the volume up against the fade for ever.
  stopRoutine(rise_);
  stopRoutine(fade_);
  fade_ = startRoutine(AduiosStop());
}

engine::Routine AudioManager::AduiosStop() {
  while (engine::AudioSource* music = SoundAudio.get()) {
    const float dt = engine::Time::deltaTime();
    music->setVolume(music->volume() - smoothSoundTransistion * dt);
    // Decided before the wait, so the last step is still heard for one interval before the stop.
    // From volume 0.5 at 0.5 per second, the floor of 0.1 is reached after about 0.8 s.
    const bool last = music->volume() <= kFadeFloor;
    co_await engine::waitSeconds(dt);
    if (last) {
      if ((music = SoundAudio.get())) music->stop();
      co_return;
    }
  }
}

// ---- lifecycle ----

void AudioManager::onEnable() {
  if (copy_) return;
  if (Instance && Instance.get() != this) {
    // The flag also makes start return early, so a copy does not take over Instance if start still
    // runs on it.
    copy_ = true;
    engine::destroy(object());
    return;
  }
  OnPlayMusic.add(this, [this](const clsAudio& fx) { HandleOnPlayMusic(fx); });
  onStopLooping.add(this, [this](const clsAudio& fx) { HandleonStopLooping(fx); });
  onStopAudio.add(this, [this] { HandleStopSound(); });
  engine::app().scenes().sceneLoaded.add(this, [this](const engine::SceneInfo& s) { onSceneLoaded(s.buildIndex); });
  subscribed_ = true;
}

void AudioManager::onDisable() {
  // A copy never subscribed, so it has nothing to remove.
  if (!subscribed_) return;
  OnPlayMusic.remove(this);
  onStopLooping.remove(this);
  onStopAudio.remove(this);
  engine::app().scenes().sceneLoaded.remove(this);
  subscribed_ = false;
}

void AudioManager::start() {
  if (copy_) return;
  Instance = this;
  loadMuteFlags();
  // The order of the sources on the object decides their roles: of four, the first plays music and
  // the other three form the effect pool.
  const std::vector<engine::AudioSource*> sources = object()->getComponents<engine::AudioSource>();
  SoundAudio = sources.empty() ? nullptr : sources.front();
  AudioSourceLIst.clear();
  for (size_t i = 1; i < sources.size(); ++i) AudioSourceLIst.emplace_back(sources[i]);
  engine::dontDestroyOnLoad(object());
}

void AudioManager::onSceneLoaded(int buildIndex) {
  if (buildIndex != kClearingBuildIndex) return;
  // This includes the music source, so StartAudio plays no music until a new track has been set.
  for (engine::AudioSource* s : object()->getComponents<engine::AudioSource>()) s->setClip(nullptr);
}
