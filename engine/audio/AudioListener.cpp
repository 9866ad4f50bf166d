/*
 * Forwards each listener switch to the current app's mixer through AudioSystem::get(), so no value
 * lives in the component and every AudioListener sees the same state.
 */
#include "engine/audio/AudioListener.hpp"

#include "engine/audio/AudioSystem.hpp"

namespace engine {

bool AudioListener::pause() { return AudioSystem::get().mixer().listenerPaused(); }
void AudioListener::setPause(bool paused) { AudioSystem::get().mixer().setListenerPaused(paused); }
float AudioListener::volume() { return AudioSystem::get().mixer().listenerVolume(); }
void AudioListener::setVolume(float volume) { AudioSystem::get().mixer().setListenerVolume(volume); }

}  // namespace engine
