/*
 * Turns one input source per frame into a stick axis and tells the listeners about it. The update
 * takes a scripted axis first, then a finger, then the keys, applies the dead zone and stores the
 * result, which drawing and reports read. A moving flag closes a run of move messages with a
 * single end message, also when the joystick is disabled halfway.
 */
#include "engine/ui/Joystick.hpp"

#include "engine/core/Object.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Screen.hpp"
#include "engine/ui/Gui.hpp"

namespace engine {

namespace {
Vec2 clampLength(Vec2 v) {
  const float l = glm::length(v);
  return l > 1.0f ? v / l : v;
}
}  // namespace

std::string Joystick::name() const { return joystickName.empty() && object() ? obj().name() : joystickName; }

Vec2 Joystick::currentCenter() const {
  if (finger_ >= 0 && dynamic) return grabCenter_;
  if (center.x >= 0 && center.y >= 0) return center;
  // Pixel y grows downwards, so the height is the bottom edge: radius 80 on a 600 pixel high
  // screen gives (120, 480).
  return {radius * 1.5f, float(Screen::height()) - radius * 1.5f};
}

void Joystick::addListener(Object* listener) { listeners.emplace_back(listener); }

void Joystick::scriptMove(Vec2 a) {
  scripted_ = true;
  scriptAxis_ = clampLength(a);
}

void Joystick::scriptEnd() {
  // Stays on for one more update, which takes the zero axis, sends the end message if the stick
  // was moving, and then clears the flag.
  scripted_ = true;
  scriptAxis_ = {0, 0};
}

JoystickReport Joystick::reportOf(const Message& m) { return reportOf(m.asObject().get()); }

JoystickReport Joystick::reportOf(const Object* o) {
  const Joystick* j = o ? o->getComponent<Joystick>() : nullptr;
  if (!j) return {};
  return {j->name(), j->axis_, true};
}

Vec2 Joystick::keyAxis() {
  auto held = [](Key a, Key b) { return Input::keyDown(a) || Input::keyDown(b); };
  const float x = float(held(Key::RightArrow, Key::D)) - float(held(Key::LeftArrow, Key::A));
  const float y = float(held(Key::UpArrow, Key::W)) - float(held(Key::DownArrow, Key::S));
  return clampLength({x, y});
}

void Joystick::send(const char* method) {
  // A listener may destroy the joystick at once: stop there (going, it sent the end itself).
  const Handle<Component> self(this);
  const Handle<Object> me(object());
  // Loops over a copy, since a listener may add another while it handles the message and so
  // invalidate the iterators.
  const std::vector<Handle<Object>> copy = listeners;
  for (const Handle<Object>& h : copy) {
    if (!self) return;
    if (Object* o = h.get()) o->sendMessage(method, me);
  }
}

void Joystick::update() {
  Vec2 a(0, 0);
  if (scripted_) {
    a = scriptAxis_;
    if (scriptAxis_ == Vec2(0, 0)) scripted_ = false;  // the end of a scripted move hands back to touch
  } else {
    const std::vector<Touch>& touches = Input::touches();
    const Touch* held = nullptr;
    if (finger_ >= 0) {
      for (const Touch& t : touches)
        if (t.fingerId == finger_) held = &t;
      // A lifted finger is let go before the search below, so a touch that began in the same frame
      // can take the stick.
      if (!held || held->phase == TouchPhase::Ended || held->phase == TouchPhase::Canceled) {
        finger_ = -1;
        held = nullptr;
      }
    }
    if (finger_ < 0) {
      for (const Touch& t : touches) {
        if (t.phase != TouchPhase::Began) continue;
        bool grab;
        if (dynamic) {
          const Rect region = area.width > 0 && area.height > 0
                                  ? area
                                  : Rect{0, 0, float(Screen::width()) * 0.5f, float(Screen::height())};
          grab = region.contains(t.position);
        } else {
          grab = glm::distance(t.position, currentCenter()) <= radius;
        }
        if (grab) {
          grabCenter_ = t.position;
          finger_ = t.fingerId;
          held = &t;
          break;
        }
      }
    }
    if (held) {
      // With radius 80, a finger 40 pixels right of the centre and 80 above it gives d = (0.5,
      // -1); y is flipped to (0.5, 1) and the length cut to 1, about (0.45, 0.89).
      const Vec2 d = (held->position - currentCenter()) / std::max(radius, 1.0f);
      a = clampLength({d.x, -d.y});
    } else if (keys) {
      a = keyAxis();
    }
  }
  // The dead zone cuts without rescaling: at 0.1 the axis jumps from 0 to a length of about 0.1 as
  // the finger crosses it.
  if (glm::length(a) < deadZone) a = {0, 0};
  axis_ = a;
  if (axis_ != Vec2(0, 0)) {
    moving_ = true;
    send("On_JoystickMove");
  } else if (moving_) {
    // Cleared before sending, so a listener that disables the joystick from here does not make
    // onDisable send a second end.
    moving_ = false;
    send("On_JoystickMoveEnd");
  }
}

void Joystick::onDisable() {
  finger_ = -1;
  scripted_ = false;
  axis_ = {0, 0};
  if (moving_) {
    moving_ = false;
    send("On_JoystickMoveEnd");
  }
}

void Joystick::onGUI() {
  if (!showOnScreen) return;
  Gui::setDepth(guiDepth);
  Gui::setColor(color);
  const Vec2 c = currentCenter();
  const Rect base{c.x - radius, c.y - radius, radius * 2, radius * 2};
  const float t = radius * 0.45f;
  const Vec2 k = c + Vec2(axis_.x, -axis_.y) * radius;
  const Rect thumb{k.x - t, k.y - t, t * 2, t * 2};
  if (baseTexture)
    Gui::drawTexture(base, baseTexture, ScaleMode::ScaleToFit);
  else
    Gui::drawRect(base, {0.2f, 0.2f, 0.2f, 1});
  if (thumbTexture)
    Gui::drawTexture(thumb, thumbTexture, ScaleMode::ScaleToFit);
  else
    Gui::drawRect(thumb, {0.9f, 0.9f, 0.9f, 1});
  Gui::setColor(Color::white());
}

}  // namespace engine
