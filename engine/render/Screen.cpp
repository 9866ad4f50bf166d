/*
 * Tracks the window's size and the rendering resolution separately; they move together until
 * setResolution() splits them. It also holds at most one pending capture, which the window backend
 * takes or the end of the frame drops when there are no pixels.
 */
#include "engine/render/Screen.hpp"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Log.hpp"

namespace engine {

Screen::Screen(App& app) {
  auto num = [&](const char* key, float fallback) {
    const std::string v = app.setting(key);
    return v.empty() ? fallback : float(std::atof(v.c_str()));
  };
  windowWidth_ = width_ = int(num("screen.width", 1280));
  windowHeight_ = height_ = int(num("screen.height", 720));
  dpi_ = num("screen.dpi", 96.0f);
}

Screen& Screen::get() { return App::current().service<Screen>(); }

ScreenOrientation Screen::orientation() {
  const Screen& s = get();
  if (s.orientation_) return *s.orientation_;
  return s.width_ >= s.height_ ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

void Screen::setResolution(int w, int h, bool fullscreen) {
  Screen& s = get();
  // A rejected size leaves the fullscreen flag unchanged too.
  if (w <= 0 || h <= 0) return;
  s.width_ = w;
  s.height_ = h;
  s.customResolution_ = true;
  s.fullscreen_ = fullscreen;
}

void Screen::captureScreenshot(std::filesystem::path file) { get().captureRequest_ = std::move(file); }

std::optional<std::filesystem::path> Screen::takeCaptureRequest() {
  auto r = std::move(captureRequest_);
  // A moved-from optional still counts as holding a value, so without this reset the same request
  // would be handed out again.
  captureRequest_.reset();
  return r;
}

void Screen::onEndOfFrame() {
  if (hasPixels_ || !captureRequest_) return;
  logWarning("screen capture: no window, so no pixels to write to " + captureRequest_->string());
  captureRequest_.reset();
  lastCaptureWritten_ = false;
}

void Screen::setWindowSize(int w, int h) {
  if (w <= 0 || h <= 0) return;
  // A lowered resolution keeps its proportion of the new window.
  if (customResolution_) {
    // The ratios need the old window size, so windowWidth_ and windowHeight_ are overwritten last.
    // Rendering at 640 in a 1280 window gives 0.5, and a 1920 window then renders at 960.
    const float fx = float(width_) / float(windowWidth_);
    const float fy = float(height_) / float(windowHeight_);
    width_ = std::max(1, int(float(w) * fx + 0.5f));
    height_ = std::max(1, int(float(h) * fy + 0.5f));
  } else {
    width_ = w;
    height_ = h;
  }
  windowWidth_ = w;
  windowHeight_ = h;
}

}  // namespace engine
