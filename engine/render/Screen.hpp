#pragma once
// The screen as the game sees it: size in pixels, dots per inch (0 when the platform does not
// know), orientation, the rendering resolution (lower than the window when the game asks, then
// scaled up), and the sleep time-out. The window backend keeps it up to date; headless runs use
// the settings "screen.width", "screen.height" and "screen.dpi" (1280 x 720, 96 by default).
#include <filesystem>
#include <optional>

#include "engine/core/App.hpp"

namespace engine {

// How the picture stands on the device. A desktop window never turns: the orientation the game
// sets is recorded and read back as it was set (AutoRotation included), and the window keeps
// its shape. Until the game sets one, it reads LandscapeLeft for a window at least as wide as
// high and Portrait for a taller one.
enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

class Screen final : public Service {
 public:
  explicit Screen(App& app);

  // Static access to the current app's screen.
  static Screen& get();
  static int width() { return get().width_; }
  static int height() { return get().height_; }
  static float dpi() { return get().dpi_; }
  static ScreenOrientation orientation();
  static void setOrientation(ScreenOrientation o) { get().orientation_ = o; }
  // Which orientations AutoRotation may turn to (all allowed at first); recorded on a desktop.
  static bool autorotateToPortrait() { return get().autorotate_[0]; }
  static bool autorotateToPortraitUpsideDown() { return get().autorotate_[1]; }
  static bool autorotateToLandscapeLeft() { return get().autorotate_[2]; }
  static bool autorotateToLandscapeRight() { return get().autorotate_[3]; }
  static void setAutorotateToPortrait(bool on) { get().autorotate_[0] = on; }
  static void setAutorotateToPortraitUpsideDown(bool on) { get().autorotate_[1] = on; }
  static void setAutorotateToLandscapeLeft(bool on) { get().autorotate_[2] = on; }
  static void setAutorotateToLandscapeRight(bool on) { get().autorotate_[3] = on; }
  // Renders at w x h from now on (the window keeps its size and the picture is scaled up).
  static void setResolution(int w, int h, bool fullscreen = false);
  static int sleepTimeout() { return get().sleepTimeout_; }
  static void setSleepTimeout(int value) { get().sleepTimeout_ = value; }
  static constexpr int kNeverSleep = -1;

  // The window's own size in pixels (what the player's window shows).
  int windowWidth() const { return windowWidth_; }
  int windowHeight() const { return windowHeight_; }
  bool fullscreen() const { return fullscreen_; }
  // ---- screen capture ----
  // Writes the picture of the current frame, as the player sees it at the rendering resolution,
  // to `file` as PNG once the frame is finished. Only a window has pixels: headless runs write
  // nothing and log a warning.
  static void captureScreenshot(std::filesystem::path file);
  // Whether the last capture was written (false until one is).
  bool lastCaptureWritten() const { return lastCaptureWritten_; }
  // For the window backend: it paints, so it takes the pending request and reports the outcome.
  void setHasPixels(bool hasPixels) { hasPixels_ = hasPixels; }
  std::optional<std::filesystem::path> takeCaptureRequest();
  void reportCapture(bool written) { lastCaptureWritten_ = written; }
  // Frame step 13: without a window a pending capture is dropped with a warning.
  void onEndOfFrame() override;

  // Called by the window backend when the window changes size.
  void setWindowSize(int w, int h);
  void setDpi(float dpi) { dpi_ = dpi; }
  void setFullscreen(bool fullscreen) { fullscreen_ = fullscreen; }

 private:
  int width_ = 1280, height_ = 720;
  int windowWidth_ = 1280, windowHeight_ = 720;
  bool customResolution_ = false;
  bool fullscreen_ = false;
  float dpi_ = 96.0f;
  int sleepTimeout_ = -2;  // the system's setting
  std::optional<ScreenOrientation> orientation_;  // as the game set it
  bool autorotate_[4] = {true, true, true, true};
  std::optional<std::filesystem::path> captureRequest_;
  bool hasPixels_ = false;
  bool lastCaptureWritten_ = false;
};

}  // namespace engine
