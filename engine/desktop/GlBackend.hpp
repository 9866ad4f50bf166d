#pragma once
// The desktop window: an SDL2 window with an OpenGL 3.3 core context, made by the app when a
// display is present (app/main.cpp chooses). Resizable, it opens at the Screen's window size
// (1280 x 720 unless the settings "screen.width"/"screen.height" say otherwise); F11 toggles
// full screen; the close button quits the app cleanly. Losing focus or being minimised sends
// the application-pause notification (true), coming back sends it with false, as a phone does.
//
// When it runs in the frame step (App.hpp):
//   onInput       (1)  pumps the window's events: window changes here, keys, mouse and touches
//                      to the game's input (once per frame; when the input service exists
//                      before the window, the input calls the pump at the start of its step)
//   onRender      (9)  draws every camera into the off-screen target (GlRenderer)
//   onEndOfFrame  (13) paints the 2D list of the GUI and UI over it, writes a pending screen
//                      capture, scales the frame into the window and swaps
// With the real clock the swap waits for the display's refresh (vsync); where vsync is not
// available (or the setting "render.vsync" is "0") frames are paced to 60 per second instead,
// unless a manual clock drives the app.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/App.hpp"
#include "engine/render/GlRenderer.hpp"

union SDL_Event;

namespace engine {

class Texture;

class GlBackend final : public Service {
 public:
  explicit GlBackend(App& app);
  ~GlBackend() override;

  // Whether there is a display to open a window on: DISPLAY or WAYLAND_DISPLAY is set and SDL
  // reaches it (SDL_VIDEODRIVER, when set, is taken as the user's choice, even "offscreen").
  // Only the kind of display the environment names is tried, so a dead one fails quietly.
  static bool displayAvailable();

  // False when the window or its GL context could not be made (see error()); the app then
  // runs as if headless.
  bool ok() const { return ok_; }
  const std::string& error() const { return error_; }

  // Handles every pending window event (at most once per frame).
  void pumpEvents();

  // What the desktop tells the window; post() queues one as the system would (tests, tools),
  // to be handled at the next pump.
  enum class WindowEvent { FocusLost, FocusGained, Minimized, Restored, Close, Quit, F11 };
  void post(WindowEvent event);

  bool fullscreen() const { return fullscreen_; }
  void setFullscreen(bool fullscreen);
  // The window's size in pixels (its drawable area), as the display server has it: read after
  // a full-screen switch and at every size event, so the picture always fills the window.
  int windowWidth() const;
  int windowHeight() const;
  bool vsync() const { return vsync_; }
  // The last finished frame at the rendering resolution (for tests and captures).
  Texture capture();
  // What the last frame drew (zeros without a window).
  RenderStats stats() const { return renderer_ ? renderer_->stats() : RenderStats{}; }

  void onInput() override;
  void onRender() override;
  void onEndOfFrame() override;
  void onQuit() override;

 private:
  void handle(const SDL_Event& e);
  void readWindowSize();
  void setWindowSize(int w, int h);
  void updatePause();
  void close();

  App& app_;
  void* window_ = nullptr;   // SDL_Window
  void* context_ = nullptr;  // SDL_GLContext
  std::unique_ptr<GlRenderer> renderer_;  // lives only while the GL context does
  bool ok_ = false;
  bool videoInit_ = false;
  bool pumpRegistered_ = false;
  std::string error_;
  bool vsync_ = false;
  bool paced_ = false;
  double nextFrame_ = 0.0;
  bool fullscreen_ = false;
  int width_ = 0, height_ = 0;
  bool focused_ = true;
  bool minimized_ = false;
  bool paused_ = false;
  int sleepTimeout_ = -2;
  bool frameBegun_ = false;
  std::int64_t pumpedFrame_ = -1;
};

}  // namespace engine
