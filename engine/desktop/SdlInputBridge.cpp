/*
 * Turns SDL keyboard, text, mouse, wheel and touch events into calls on the static feed functions
 * of Input, and lends Input the system clipboard. GlBackend handles window events itself and
 * passes the rest here with the window's current size. That size matters because mouse positions
 * arrive in points and touches as fractions, while both are fed in pixels. Event types without a
 * case are dropped.
 */
#include "engine/desktop/SdlInputBridge.hpp"

#include <SDL.h>

#include <optional>
#include <string>

#include "engine/core/App.hpp"
#include "engine/input/Input.hpp"

namespace engine {

namespace {

// The ranges rely on Key keeping its letters, digits and F1 to F12 consecutive and in SDL's order:
// SDLK_c is SDLK_a + 2, so it gives Key::A + 2. A key with no match gives an empty result.
std::optional<Key> mapKey(SDL_Keycode k) {
  if (k >= SDLK_a && k <= SDLK_z) return Key(int(Key::A) + int(k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9) return Key(int(Key::Alpha0) + int(k - SDLK_0));
  if (k >= SDLK_F1 && k <= SDLK_F12) return Key(int(Key::F1) + int(k - SDLK_F1));
  switch (k) {
    case SDLK_SPACE: return Key::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Return;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Escape;  // the phone's back key
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_TAB: return Key::Tab;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_LEFT: return Key::LeftArrow;
    case SDLK_RIGHT: return Key::RightArrow;
    case SDLK_UP: return Key::UpArrow;
    case SDLK_DOWN: return Key::DownArrow;
    case SDLK_LSHIFT: return Key::LeftShift;
    case SDLK_RSHIFT: return Key::RightShift;
    case SDLK_LCTRL: return Key::LeftControl;
    case SDLK_RCTRL: return Key::RightControl;
    case SDLK_LALT: return Key::LeftAlt;
    case SDLK_RALT: return Key::RightAlt;
    default: return std::nullopt;
  }
}

// SDL numbers the middle button 2 and the right one 3, so the order changes here; -1 makes the
// caller drop the event.
int mapButton(Uint8 b) {
  switch (b) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
  }
}

}  // namespace

void forwardSdlInputEvent(const SDL_Event& e, const SdlWindowSize& size) {
  // GlBackend pumps events even without an Input service, so they end here.
  if (!App::exists() || !App::current().findService<Input>()) return;
  // A window 1280 points and 2560 pixels wide gives 2, so x = 100 becomes 200; a zero size falls
  // back to 1 instead of dividing by zero.
  const float sx = size.pointsWidth > 0 ? float(size.pixelsWidth) / float(size.pointsWidth) : 1.0f;
  const float sy = size.pointsHeight > 0 ? float(size.pixelsHeight) / float(size.pointsHeight) : 1.0f;
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (e.key.repeat) {
        // A held backspace or return repeats in typed text; keys themselves do not repeat.
        const auto k = mapKey(e.key.keysym.sym);
        // An empty k equals no Key, so unmapped keys feed nothing.
        if (k == Key::Backspace) Input::feedText("\b");
        if (k == Key::Return) Input::feedText("\n");
        return;
      }
      if (auto k = mapKey(e.key.keysym.sym)) Input::feedKey(*k, e.type == SDL_KEYDOWN);
      return;
    case SDL_TEXTINPUT:
      Input::feedText(e.text.text);
      return;
    // Mouse events SDL makes up from touches are left out: the touches come on their own.
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return;
      Input::feedMouseMove(float(e.motion.x) * sx, float(e.motion.y) * sy);
      return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) return;
      const int b = mapButton(e.button.button);
      if (b < 0) return;
      // The position goes first, so the button change lands where the click happened even without
      // a preceding motion event.
      Input::feedMouseMove(float(e.button.x) * sx, float(e.button.y) * sy);
      Input::feedMouseButton(b, e.type == SDL_MOUSEBUTTONDOWN);
      return;
    }
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) return;
      // Flipped scrolling reports the opposite sign, so it is negated back.
      const float notches = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.preciseY : e.wheel.preciseY;
      Input::feedMouseWheel(notches);
      return;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      // Finger positions come as 0..1 of the window.
      Input::feedTouch(static_cast<long long>(e.tfinger.fingerId), e.tfinger.x * float(size.pixelsWidth),
                       e.tfinger.y * float(size.pixelsHeight), e.type != SDL_FINGERUP);
      return;
    default:
      return;
  }
}

void useSdlClipboard(bool on) {
  if (!on) {
    Input::setClipboardBackend(nullptr, nullptr);
    return;
  }
  Input::setClipboardBackend(
      [] {
        std::string text;
        if (char* t = SDL_GetClipboardText()) {
          text = t;
          // SDL allocated the text, so it is freed once copied.
          SDL_free(t);
        }
        return text;
      },
      [](const std::string& text) { SDL_SetClipboardText(text.c_str()); });
}

}  // namespace engine
