#pragma once
// Hands the window's input events (keys, mouse, wheel, touches) to the game's input, in
// window pixels. Window events (size, focus, close) are the window backend's own and never
// come here.
union SDL_Event;

namespace engine {

// `windowWidth` x `windowHeight` is the window's size, for touch positions (SDL gives those
// as 0..1 of the window).
void forwardSdlInputEvent(const SDL_Event& event, int windowWidth, int windowHeight);

}  // namespace engine
