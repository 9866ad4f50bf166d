/*
 * Picks which sound switch is visible, lets time run again and hands the way out to the ad
 * service. MainMenue() only asks for the ad; the scene changes when the answer comes back through
 * onMessage().
 */
#include "menus/UIPauseMenue.hpp"

#include "engine/core/Message.hpp"
#include "engine/core/Time.hpp"
#include "menus/FullScreenAd.hpp"
#include "menus/ScreenTools.hpp"
#include "runner/AudioManager.hpp"

void UIPauseMenue::onEnable() {
  const AudioManager* sound = AudioManager::Instance.get();
  // Without an audio manager the sound counts as playing, so Mute is the switch shown.
  const bool muted = sound && sound->isMuteSound == 1;
  screens::show(Mute, !muted);
  screens::show(UnMute, muted);
}

void UIPauseMenue::Resume() {
  obj().setActive(false);
  engine::Time::setTimeScale(1);
}

void UIPauseMenue::MainMenue() { askForFullScreenAd(obj()); }

void UIPauseMenue::MuteSound() {
  AudioManager::SetSounMute();
  AudioManager::SetSoundFxMute();
  screens::show(Mute, false);
  screens::show(UnMute, true);
}

void UIPauseMenue::UnMuteSound() {
  AudioManager::setSoundUnMute();
  AudioManager::setSoundFxUnMute();
  screens::show(Mute, true);
  screens::show(UnMute, false);
}

void UIPauseMenue::QuorzelVideoAdFinished(bool) {
  // The way out skips Resume(), so the time scale is put back here before the menu loads.
  engine::Time::setTimeScale(1);
  screens::load("MainMenue");
}

bool UIPauseMenue::onMessage(const engine::Message& message) {
  return message.route("Resume", this, &UIPauseMenue::Resume) ||
         message.route("MainMenue", this, &UIPauseMenue::MainMenue) ||
         message.route("QuorzelVideoAdFinished", this, &UIPauseMenue::QuorzelVideoAdFinished);
}
