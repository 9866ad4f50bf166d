#pragma once
// Hands the window's input events (keys, mouse, wheel, touches, typed text) to the game's input
// (Input's feed calls) in window pixels. Window events (size, focus, close) are the window backend's
// own and never come here. Events are dropped while the app has no input service.
union SDL_Event;

namespace engine {

struct SdlWindowSize {
  int pointsWidth = 0, pointsHeight = 0;  // what SDL's mouse coordinates count in
  int pixelsWidth = 0, pixelsHeight = 0;  // the drawable area (larger on high-dpi screens)
};

void forwardSdlInputEvent(const SDL_Event& event, const SdlWindowSize& size);

// Makes the input's clipboard the system's (while the window's video system is up), or its own
// plain text again.
void useSdlClipboard(bool on);

}  // namespace engine
