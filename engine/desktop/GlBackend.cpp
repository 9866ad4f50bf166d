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

// Last: it brings the X headers, whose macros (None, Bool, Status) would clash with names above.
#include <SDL_syswm.h>

namespace engine {

namespace {
SDL_Window* win(void* w) { return static_cast<SDL_Window*>(w); }
constexpr double kPacedFrame = 1.0 / 60.0;

bool envSet(const char* name) {
  const char* v = std::getenv(name);
  return v && *v;
}

// SDL tries every video driver it has; one that was never asked for complains on the terminal
// (Wayland's about XDG_RUNTIME_DIR when only an X display is named, and that display is gone).
// So only the driver of the display the environment names is tried; a video driver the user
// names in SDL_VIDEODRIVER wins over this.
void chooseVideoDriver() {
  const bool x11 = envSet("DISPLAY"), wayland = envSet("WAYLAND_DISPLAY");
  if (x11 != wayland) SDL_SetHint(SDL_HINT_VIDEODRIVER, x11 ? "x11" : "wayland");
}

// SDL takes a switch to full screen for done at once and reports the desktop's size; on X the
// window manager carries the switch out later, or, without one, never. So on X the window's
// size is what the X server says, and what its configure events say from then on.
bool x11Window(SDL_Window* w, SDL_SysWMinfo& info) {
  SDL_VERSION(&info.version);
  return SDL_GetWindowWMInfo(w, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11;
}

void drawableSize(SDL_Window* w, int& width, int& height) {
  SDL_GL_GetDrawableSize(w, &width, &height);
#ifdef SDL_VIDEO_DRIVER_X11
  SDL_SysWMinfo info;
  XWindowAttributes a;
  if (x11Window(w, info) && XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &a) != 0) {
    width = a.width;
    height = a.height;
  }
#endif
}

// The new size when `e` is an X configure event of the window `w`.
bool x11Configured(SDL_Window* w, const SDL_Event& e, int& width, int& height) {
#ifdef SDL_VIDEO_DRIVER_X11
  SDL_SysWMinfo info;
  if (e.syswm.msg && e.syswm.msg->subsystem == SDL_SYSWM_X11 && x11Window(w, info)) {
    const XEvent& x = e.syswm.msg->msg.x11.event;
    if (x.type == ConfigureNotify && x.xconfigure.window == info.info.x11.window) {
      width = x.xconfigure.width;
      height = x.xconfigure.height;
      return true;
    }
  }
#endif
  (void)w, (void)e, (void)width, (void)height;
  return false;
}
}  // namespace

bool GlBackend::displayAvailable() {
  const bool chosen = envSet("SDL_VIDEODRIVER");  // the user named a video driver: take it
  if (!chosen && !envSet("DISPLAY") && !envSet("WAYLAND_DISPLAY")) return false;
  chooseVideoDriver();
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
  chooseVideoDriver();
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

  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);  // the X server's configure events
  readWindowSize();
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

int GlBackend::windowWidth() const { return window_ ? width_ : 0; }
int GlBackend::windowHeight() const { return window_ ? height_ : 0; }

void GlBackend::readWindowSize() {
  int w = 0, h = 0;
  drawableSize(win(window_), w, h);
  setWindowSize(w, h);
}

void GlBackend::setWindowSize(int w, int h) {
  if (w <= 0 || h <= 0) return;
  width_ = w;
  height_ = h;
  Screen::get().setWindowSize(w, h);
}

void GlBackend::setFullscreen(bool fullscreen) {
  if (!window_) return;
  if (SDL_SetWindowFullscreen(win(window_), fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    logWarning(std::string("window: cannot change full screen: ") + SDL_GetError());
    return;
  }
  fullscreen_ = fullscreen;
  Screen::get().setFullscreen(fullscreen);
  readWindowSize();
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
          readWindowSize();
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
    case SDL_SYSWMEVENT: {
      int w = 0, h = 0;
      if (x11Configured(win(window_), e, w, h)) setWindowSize(w, h);
      return;
    }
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
