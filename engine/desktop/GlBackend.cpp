#include "engine/desktop/GlBackend.hpp"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "engine/core/Log.hpp"
#include "engine/desktop/SdlInputBridge.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/DrawList2D.hpp"
#include "engine/render/QualitySettings.hpp"
#include "engine/render/Screen.hpp"
#include "engine/render/Texture.hpp"
#include "engine/render/TextureFiles.hpp"

namespace engine {

namespace {
SDL_Window* win(void* w) { return static_cast<SDL_Window*>(w); }
constexpr double kPacedFrame = 1.0 / 60.0;
}  // namespace

bool GlBackend::displayAvailable() {
  auto set = [](const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
  };
  const bool chosen = set("SDL_VIDEODRIVER");  // the user named a video driver: take it
  if (!chosen && !set("DISPLAY") && !set("WAYLAND_DISPLAY")) return false;
  SDL_SetMainReady();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  bool any = SDL_GetNumVideoDisplays() > 0;
  // SDL falls back to drivers that show nothing; those are no display for us.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (!chosen && (driver == "offscreen" || driver == "dummy" || driver == "evdev")) any = false;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return any;
}

GlBackend::GlBackend(App& app) : app_(app) {
  const bool realClock = dynamic_cast<RealClock*>(&app.clock()) != nullptr;
  paced_ = realClock;  // until vsync is known to pace the swaps
  SDL_SetMainReady();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error_ = std::string("no video: ") + SDL_GetError();
    logWarning("window: " + error_ + "; running without a window");
    return;
  }
  videoInit_ = true;
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // the scene has its own depth buffer off-screen

  Screen& screen = app.service<Screen>();
  window_ = SDL_CreateWindow(app.config().appName.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             screen.windowWidth(), screen.windowHeight(),
                             SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    error_ = std::string("cannot open the window: ") + SDL_GetError();
    logWarning("window: " + error_);
    close();
    return;
  }
  context_ = SDL_GL_CreateContext(win(window_));
  if (!context_) {
    error_ = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
    logWarning("window: " + error_);
    close();
    return;
  }
  SDL_GL_MakeCurrent(win(window_), context_);
  renderer_ = std::make_unique<GlRenderer>();
  if (!renderer_->init(error_)) {
    logWarning("window: " + error_);
    close();
    return;
  }
  if (app.setting("render.vsync") != "0") {
    vsync_ = SDL_GL_SetSwapInterval(1) == 0;
  } else {
    SDL_GL_SetSwapInterval(0);
  }
  paced_ = realClock && !vsync_;

  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(win(window_), &w, &h);
  screen.setWindowSize(w, h);
  float ddpi = 0;
  screen.setDpi(SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(win(window_)), &ddpi, nullptr, nullptr) == 0 ? ddpi : 0.0f);
  screen.setHasPixels(true);
  // The input asks for the events at the start of its own step, so they count this frame.
  if (app.findService<Input>()) {
    Input::setEventPump([this] { pumpEvents(); });
    useSdlClipboard(true);
    pumpRegistered_ = true;
  }
  ok_ = true;
}

GlBackend::~GlBackend() { close(); }

void GlBackend::close() {
  if (auto* s = app_.findService<Screen>()) s->setHasPixels(false);
  if (pumpRegistered_) {
    Input::setEventPump(nullptr);  // the input was made before us, so it is still there
    useSdlClipboard(false);
    pumpRegistered_ = false;
  }
  if (renderer_) {
    SDL_GL_MakeCurrent(win(window_), context_);
    renderer_.reset();  // its GL objects go while the context is current
  }
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(win(window_));
  context_ = nullptr;
  window_ = nullptr;
  if (videoInit_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  videoInit_ = false;
  ok_ = false;
}

void GlBackend::onQuit() {
  if (!window_) return;
  close();
  if (error_.empty()) error_ = "closed";
}

int GlBackend::windowWidth() const {
  int w = 0, h = 0;
  if (window_) SDL_GL_GetDrawableSize(win(window_), &w, &h);
  return w;
}

int GlBackend::windowHeight() const {
  int w = 0, h = 0;
  if (window_) SDL_GL_GetDrawableSize(win(window_), &w, &h);
  return h;
}

void GlBackend::setFullscreen(bool fullscreen) {
  if (!window_) return;
  if (SDL_SetWindowFullscreen(win(window_), fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    logWarning(std::string("window: cannot change full screen: ") + SDL_GetError());
    return;
  }
  fullscreen_ = fullscreen;
  Screen& screen = Screen::get();
  screen.setFullscreen(fullscreen);
  screen.setWindowSize(windowWidth(), windowHeight());
}

void GlBackend::updatePause() {
  const bool paused = !focused_ || minimized_;
  if (paused == paused_) return;
  paused_ = paused;
  app_.setApplicationPaused(paused);
}

void GlBackend::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      app_.quit();
      return;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          Screen::get().setWindowSize(windowWidth(), windowHeight());
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          if (!focused_) {
            focused_ = true;
            app_.setApplicationFocus(true);
            updatePause();
          }
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          if (focused_) {
            focused_ = false;
            app_.setApplicationFocus(false);
            updatePause();
          }
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
          minimized_ = true;
          updatePause();
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
          minimized_ = false;
          updatePause();
          break;
        case SDL_WINDOWEVENT_CLOSE:
          app_.quit();
          break;
        default:
          break;
      }
      return;
    case SDL_KEYDOWN:
      if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat) setFullscreen(!fullscreen_);
      break;
    default:
      break;
  }
  SdlWindowSize size;
  SDL_GetWindowSize(win(window_), &size.pointsWidth, &size.pointsHeight);
  SDL_GL_GetDrawableSize(win(window_), &size.pixelsWidth, &size.pixelsHeight);
  forwardSdlInputEvent(e, size);
}

void GlBackend::post(WindowEvent event) {
  SDL_Event e{};
  auto window = [&](Uint8 what) {
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    e.window.windowID = window_ ? SDL_GetWindowID(win(window_)) : 0;
  };
  switch (event) {
    case WindowEvent::FocusLost: window(SDL_WINDOWEVENT_FOCUS_LOST); break;
    case WindowEvent::FocusGained: window(SDL_WINDOWEVENT_FOCUS_GAINED); break;
    case WindowEvent::Minimized: window(SDL_WINDOWEVENT_MINIMIZED); break;
    case WindowEvent::Restored: window(SDL_WINDOWEVENT_RESTORED); break;
    case WindowEvent::Close: window(SDL_WINDOWEVENT_CLOSE); break;
    case WindowEvent::Quit: e.type = SDL_QUIT; break;
    case WindowEvent::F11:
      e.type = SDL_KEYDOWN;
      e.key.keysym.sym = SDLK_F11;
      e.key.keysym.scancode = SDL_SCANCODE_F11;
      e.key.state = SDL_PRESSED;
      break;
  }
  SDL_PushEvent(&e);
}

void GlBackend::pumpEvents() {
  if (!window_ || pumpedFrame_ == app_.time().frameCount) return;
  pumpedFrame_ = app_.time().frameCount;
  SDL_Event e;
  while (SDL_PollEvent(&e)) handle(e);

  const int timeout = Screen::sleepTimeout();
  if (timeout != sleepTimeout_) {
    sleepTimeout_ = timeout;
    if (timeout == Screen::kNeverSleep)
      SDL_DisableScreenSaver();
    else
      SDL_EnableScreenSaver();
  }
}

void GlBackend::onInput() { pumpEvents(); }

void GlBackend::onRender() {
  if (!ok_) return;
  renderer_->beginFrame(Screen::width(), Screen::height(), QualitySettings::antiAliasing());
  for (Camera* c : Camera::allCameras()) renderer_->drawCamera(*c);
  frameBegun_ = true;
}

void GlBackend::onEndOfFrame() {
  if (ok_) {
    if (!frameBegun_) onRender();  // made in the middle of a frame
    frameBegun_ = false;
    renderer_->endScene();
    static const std::vector<DrawQuad> none;
    DrawList2D* list = app_.findService<DrawList2D>();
    renderer_->draw2D(list ? list->quads() : none);
    Screen& screen = Screen::get();
    if (auto file = screen.takeCaptureRequest()) {
      const bool written = savePng(*file, capture());
      if (!written) logWarning("screen capture: cannot write " + file->string());
      screen.reportCapture(written);
    }
    renderer_->present(windowWidth(), windowHeight());
    SDL_GL_SwapWindow(win(window_));
  }
  if (paced_) {
    const double now = app_.clock().now();
    nextFrame_ = std::max(nextFrame_ + kPacedFrame, now);
    const double wait = nextFrame_ - now;
    if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
  }
}

Texture GlBackend::capture() {
  if (!renderer_) return Texture();
  int w = 0, h = 0;
  std::vector<std::uint8_t> bytes = renderer_->readPixels(w, h);
  std::vector<Color32> pixels(size_t(w) * size_t(h));
  std::memcpy(pixels.data(), bytes.data(), std::min(bytes.size(), pixels.size() * sizeof(Color32)));
  return Texture(w, h, std::move(pixels));
}

}  // namespace engine
