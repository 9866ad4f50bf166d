#include "engine/render/SdlInputBridge.hpp"

#include <SDL.h>

namespace engine {

void forwardSdlInputEvent(const SDL_Event& event, int windowWidth, int windowHeight) {
  // The game's input service takes these once it is part of the engine.
  (void)event;
  (void)windowWidth;
  (void)windowHeight;
}

}  // namespace engine
