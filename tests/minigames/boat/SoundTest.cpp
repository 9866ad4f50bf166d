// The boat game's sound player: clips by name, effects cutting each other off, music fades in
// real time, and what happens without a player.
#include "engine/core/Log.hpp"
#include "tests/minigames/boat/BoatFixture.hpp"

namespace {

// The tests call the static functions of PWLTSoundManager and read the result from its two
// sources, one for effects and one for music. The static calls go through soundMan, which the
// loaded scene's player fills and which is empty once that scene is gone. Loading the scene
// already starts the music, and the fade and pause tests rely on that.
class BoatSound : public BoatScene {
 protected:
  void SetUp() override { load(); }
};

TEST_F(BoatSound, ASecondEffectCutsTheFirst) {
  PWLTSoundManager::PlaySfx("Explosion");
  h.stepFor(0.1);
  PWLTSoundManager::PlaySfx("ButtonPress");
  EXPECT_EQ(lastEffect(), "ButtonPress");
  EXPECT_TRUE(effects().isPlaying());
  EXPECT_FLOAT_EQ(effects().time(), 0.0f);
}

TEST_F(BoatSound, PlayMusicRestartsFromTheStartAtFullVolume) {
  h.stepFor(0.5);
  // Volume and position are both moved away from their start values, so the checks below can see
  // each being reset.
  music().setVolume(0.3f);
  ASSERT_GT(music().time(), 0.2f);
  PWLTSoundManager::PlayMusic("IntroLoop");
  EXPECT_FLOAT_EQ(music().time(), 0.0f);
  EXPECT_FLOAT_EQ(music().volume(), 1.0f);
  EXPECT_TRUE(music().loop());
}

TEST_F(BoatSound, PlayMusicEndsARunningFade) {
  PWLTSoundManager::PauseMusic(0.5f);
  h.stepFor(0.2);
  // Comes 0.2 s into a 0.5 s fade. The 1 s that follows runs past the fade's old end, where a
  // leftover fade would have lowered the volume and paused the new music.
  PWLTSoundManager::PlayMusic("WaveRider");
  h.stepFor(1.0);
  EXPECT_TRUE(music().isPlaying());
  EXPECT_FLOAT_EQ(music().volume(), 1.0f);
  EXPECT_EQ(music().clip()->name(), "WaveRider");
}

TEST_F(BoatSound, PauseWithoutAFadeIsAtOnce) {
  PWLTSoundManager::PauseMusic(0.0f);
  EXPECT_FALSE(music().isPlaying());
  PWLTSoundManager::UnpauseMusic();
  EXPECT_TRUE(music().isPlaying());
}

TEST_F(BoatSound, AnUnknownNameIsLoggedAndNothingChanges) {
  engine::LogCapture log;
  // A known effect goes first, so the failed lookup has something it must leave in place.
  PWLTSoundManager::PlaySfx("Pause");
  PWLTSoundManager::PlaySfx("Trumpet");
  EXPECT_TRUE(log.contains("No sound clip found with name Trumpet"));
  EXPECT_EQ(lastEffect(), "Pause");
}

TEST_F(BoatSound, ASecondManagerStaysSilentAndTheFirstServes) {
  engine::LogCapture log;
  PWLTSoundManager* first = PWLTSoundManager::soundMan.get();
  auto* second = engine::Object::create("Another")->addComponent<PWLTSoundManager>();
  EXPECT_TRUE(log.contains("More than one SoundManager found in the scene"));
  EXPECT_EQ(PWLTSoundManager::soundMan.get(), first);
  EXPECT_FALSE(second->musicAudio);
}

TEST_F(BoatSound, AManagerOfAnUnloadedSceneCountsAsNone) {
  h.scenes().loadScene("MainMenue");
  h.step();
  EXPECT_FALSE(PWLTSoundManager::soundMan);
  engine::LogCapture log;
  PWLTSoundManager::PlayMusic("IntroLoop");
  PWLTSoundManager::PlaySfx("ButtonPress");
  PWLTSoundManager::PlaySfx(engine::AudioClip::tone("Beep", 440, 0.1f));
  PWLTSoundManager::PauseMusic(0.5f);
  PWLTSoundManager::UnpauseMusic();
  // One message for each of the five calls above, the overload that takes a clip included.
  EXPECT_EQ(log.count("Attempt to play a sound with no SoundManager in the scene"), 5u);
  h.step();
  // A fresh load of the scene registers its own player again.
  h.scenes().loadScene("Brontilwade");
  h.step();
  EXPECT_TRUE(PWLTSoundManager::soundMan);
}

}  // namespace
