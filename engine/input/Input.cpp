/*
 * Collects input events in a queue and turns them, once a frame, into the state that game code
 * reads. Feed and queue calls append events, and onInput swaps the queue out, clears the last
 * frame's edges, applies the events in order and then rebuilds touches, gestures and axes from the
 * result. Readers are static and go through the current app's Input, so they see the same values
 * until the next onInput. The game-facing button, key, wheel and touch readers go idle while the
 * app is covered, but the state underneath keeps being tracked.
 */
#include "engine/input/Input.hpp"

#include <algorithm>

#include "engine/input/InputScript.hpp"
#include "engine/input/TouchGestures.hpp"
#include "engine/render/Screen.hpp"

namespace engine {

namespace {
// Key under which the left mouse button appears in fingers_. Real fingers must not use it, so
// negative platform keys are shifted down by one when they are queued.
constexpr long long kMouseFinger = -1;
}

// One queued change; `kind` decides which fields count. `code` is a key or a button index, and
// apply() uses it as an array index without checking, so whoever queues an event must validate it
// first.
struct Input::Event {
  enum Kind { KeyEv, MouseMove, MouseButton, Wheel, TouchEv, Accel, Text } kind = KeyEv;
  int code = 0;
  bool down = false;
  bool screen = false;  // position already in screen pixels
  Vec2 pos{0, 0};
  long long finger = 0;
  Vec3 v{0, 0, 0};
  float amount = 0;
  std::string text;
};

Input::Input(App& app) : app_(app), gestures_(std::make_unique<TouchGestures>()) {}
// Defined here and not in the header because the unique_ptr members need the complete InputScript
// and TouchGestures types to destroy them.
Input::~Input() = default;

Input& Input::get() { return App::current().service<Input>(); }

// ---- reading ----

namespace {
// Guards the array index: 0, negative values and anything from kKeyCount up are refused, so such a
// key reads as not down and is not queued.
bool validKey(Key k) { return int(k) > 0 && int(k) < kKeyCount; }
bool validButton(int b) { return b >= 0 && b < 3; }
}  // namespace

bool Input::keyDown(Key key) { return !covered() && validKey(key) && get().keys_.down[size_t(key)]; }
bool Input::keyPressed(Key key) { return !covered() && validKey(key) && get().keys_.pressed[size_t(key)]; }
bool Input::keyReleased(Key key) { return !covered() && overlayKeyReleased(key); }
bool Input::overlayKeyReleased(Key key) { return validKey(key) && get().keys_.released[size_t(key)]; }
bool Input::anyKeyDown() {
  if (covered()) return false;
  const Input& in = get();
  return std::any_of(in.keys_.down.begin(), in.keys_.down.end(), [](bool b) { return b; }) ||
         std::any_of(in.buttons_.down.begin(), in.buttons_.down.end(), [](bool b) { return b; });
}
bool Input::anyKeyPressed() {
  if (covered()) return false;
  const Input& in = get();
  return std::any_of(in.keys_.pressed.begin(), in.keys_.pressed.end(), [](bool b) { return b; }) ||
         std::any_of(in.buttons_.pressed.begin(), in.buttons_.pressed.end(), [](bool b) { return b; });
}

Vec2 Input::mousePosition() { return get().mouse_; }
bool Input::mouseButtonDown(int b) { return !covered() && validButton(b) && get().buttons_.down[size_t(b)]; }
bool Input::mouseButtonPressed(int b) { return !covered() && validButton(b) && get().buttons_.pressed[size_t(b)]; }
bool Input::mouseButtonReleased(int b) { return !covered() && validButton(b) && get().buttons_.released[size_t(b)]; }
float Input::mouseScrollDelta() { return covered() ? 0.0f : get().wheel_; }

int Input::touchCount() { return int(touches().size()); }
Touch Input::touch(int index) {
  const auto& t = touches();
  return index >= 0 && index < int(t.size()) ? t[size_t(index)] : Touch{};
}
const std::vector<Touch>& Input::touches() {
  // The function returns a reference, so the empty list has to outlive the call.
  static const std::vector<Touch> none;
  return covered() ? none : get().touches_;
}

bool Input::covered() { return App::exists() && App::current().covered(); }

Pointer Input::pointer() { return covered() ? Pointer{} : overlayPointer(); }


// Touches win over the mouse. The front touch is the finger that has been listed longest, since
// new fingers are appended and removal keeps the order; a lifted finger stays in front for the one
// frame in which it reads Ended.
Pointer Input::overlayPointer() {
  const Input& in = get();
  Pointer p;
  if (!in.touches_.empty()) {
    const Touch& t = in.touches_.front();
    p.position = t.position;
    p.pressed = t.phase == TouchPhase::Began;
    p.released = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    p.down = !p.released;
    p.releasePosition = t.position;
    // On a handover both edges are set: `releasePosition` keeps the lifted finger's place while
    // `position`, `pressed` and `down` switch to the new one.
    if (p.released) {
      // A finger that went down as the first one was lifted takes over in the same frame.
      for (const Touch& next : in.touches_)
        if (next.phase == TouchPhase::Began) {
          p.position = next.position;
          p.pressed = p.down = true;
          break;
        }
    }
    return p;
  }
  p.position = in.mouse_;
  p.down = in.buttons_.down[0];
  p.pressed = in.buttons_.pressed[0];
  p.released = in.buttons_.released[0];
  // The mouse may have moved on after the button went up in the same batch. Released at (10, 10)
  // and then moved to (50, 10), the pointer reports position 50 but releasePosition 10.
  p.releasePosition = p.released ? in.leftUpPosition_ : in.mouse_;
  return p;
}

Vec3 Input::acceleration() { return get().acceleration_; }
void Input::setAcceleration(const Vec3& a) { get().acceleration_ = a; }
TouchGestures& Input::gestures() { return *get().gestures_; }

// ---- axes ----

namespace {
constexpr std::string_view kHorizontal = "Horizontal";
}

float Input::horizontalRaw() const {
  auto held = [&](Key k) { return keys_.down[size_t(k)]; };
  // Opposite sides cancel out: 1 - 1 = 0. The cover is not looked at here; axis() and axisRaw() do
  // that.
  return float(int(held(Key::RightArrow) || held(Key::D)) - int(held(Key::LeftArrow) || held(Key::A)));
}

float Input::axisRaw(std::string_view name) {
  return name == kHorizontal && !covered() ? get().horizontalRaw() : 0.0f;
}

float Input::axis(std::string_view name) { return name == kHorizontal && !covered() ? get().horizontal_ : 0.0f; }

// Runs once per frame from onInput, with frameDelta_ already set. At the default sensitivity of 3
// and a frame of 0.1 s the axis moves by 0.3, so it needs four frames to get from 0 to 1.
void Input::updateAxes() {
  const float target = horizontalRaw();
  const AxisSmoothing& s = horizontalSmoothing;
  if (target == 0) {
    horizontal_ = moveTowards(horizontal_, 0.0f, s.gravity * frameDelta_);
    return;
  }
  // The product is negative only when the axis still lies on the side opposite to the held key.
  // From -0.8 with right held it becomes 0 and then, in the same frame, starts towards +1.
  if (s.snap && horizontal_ * target < 0) horizontal_ = 0;
  horizontal_ = moveTowards(horizontal_, target, s.sensitivity * frameDelta_);
}

// ---- typed text and the clipboard ----

const std::string& Input::inputString() { return get().text_; }

std::string Input::clipboard() {
  const Input& in = get();
  return in.clipboardGet_ ? in.clipboardGet_() : in.clipboard_;
}

void Input::setClipboard(const std::string& text) {
  Input& in = get();
  if (in.clipboardSet_)
    in.clipboardSet_(text);
  else
    in.clipboard_ = text;
}

// Two empty functions bring back the plain clipboard_ string. It still holds what was last stored
// without a backend; nothing is carried over from the backend's text.
void Input::setClipboardBackend(std::function<std::string()> getText, std::function<void(const std::string&)> setText) {
  Input& in = get();
  in.clipboardGet_ = std::move(getText);
  in.clipboardSet_ = std::move(setText);
}

// ---- feeding ----

void Input::feedKey(Key key, bool down) { get().queueKey(key, down); }

void Input::feedMouseMove(float x, float y) {
  Event e;
  e.kind = Event::MouseMove;
  e.pos = {x, y};
  get().queue_.push_back(e);
}

void Input::feedMouseButton(int button, bool down) {
  // Dropped here because apply() indexes the button arrays with this number.
  if (!validButton(button)) return;
  Event e;
  e.kind = Event::MouseButton;
  e.code = button;
  e.down = down;
  e.screen = true;
  e.pos = {-1, -1};  // at the last position
  get().queue_.push_back(e);
}

void Input::feedMouse(float x, float y, bool leftDown) {
  // The move must be queued first: a button event takes effect wherever mouse_ is when it is
  // applied.
  feedMouseMove(x, y);
  feedMouseButton(0, leftDown);
}

void Input::feedMouseWheel(float notches) { get().queueWheel(notches); }

void Input::feedTouch(long long fingerKey, float x, float y, bool down) {
  Event e;
  e.kind = Event::TouchEv;
  e.finger = fingerKey < 0 ? fingerKey - 1 : fingerKey;  // never the mouse finger's key
  e.pos = {x, y};
  // True for a finger moving as well as for one landing; apply() tells them apart by whether the
  // finger is already known.
  e.down = down;
  get().queue_.push_back(e);
}

void Input::feedAcceleration(const Vec3& a) {
  Event e;
  e.kind = Event::Accel;
  e.v = a;
  get().queue_.push_back(e);
}

void Input::feedText(std::string_view utf8) { get().queueText(utf8); }

void Input::applicationPause(bool paused) { app_.setApplicationPaused(paused); }

void Input::setEventPump(std::function<void()> pump) { get().pump_ = std::move(pump); }

void Input::queueKey(Key key, bool down) {
  if (!validKey(key)) return;
  Event e;
  e.kind = Event::KeyEv;
  e.code = int(key);
  e.down = down;
  queue_.push_back(e);
}

void Input::queueMouse(Vec2 screenPos, bool moveOnly, int button, bool down) {
  Event m;
  m.kind = Event::MouseMove;
  m.pos = screenPos;
  m.screen = true;
  // The move goes in ahead of the button, so the press or release happens at screenPos.
  queue_.push_back(m);
  if (moveOnly || !validButton(button)) return;
  Event b;
  b.kind = Event::MouseButton;
  b.code = button;
  b.down = down;
  b.screen = true;
  b.pos = screenPos;
  queue_.push_back(b);
}

void Input::queueWheel(float notches) {
  Event e;
  e.kind = Event::Wheel;
  e.amount = notches;
  queue_.push_back(e);
}

void Input::queueTouch(long long fingerKey, Vec2 screenPos, bool down) {
  Event e;
  e.kind = Event::TouchEv;
  // Shifting every negative key keeps them distinct: -1 becomes -2 and -2 becomes -3, so none
  // equals kMouseFinger.
  e.finger = fingerKey < 0 ? fingerKey - 1 : fingerKey;
  e.pos = screenPos;
  e.screen = true;
  e.down = down;
  queue_.push_back(e);
}

void Input::queueText(std::string_view utf8) {
  if (utf8.empty()) return;
  Event e;
  e.kind = Event::Text;
  e.text.assign(utf8);
  queue_.push_back(std::move(e));
}

// Keeps its own copy, so the caller's script may change or go away. A script already playing is
// replaced, and playback starts from frame 0.
void Input::play(const InputScript& script) {
  script_ = std::make_unique<InputScript>(script);
  scriptFrame_ = 0;
}
void Input::stopScript() { script_.reset(); }
// scriptFrame_ is the next frame to feed. For a script of length 3 this turns false as soon as
// frame 2 has been fed, though script_ itself stays until stopScript() or another play().
bool Input::scriptPlaying() const { return script_ && scriptFrame_ < script_->length(); }

// ---- the frame ----

Vec2 Input::toScreen(Vec2 p) const {
  const Screen& s = app_.service<Screen>();
  // Without a window size there is nothing to scale by, and the division below would be by zero.
  // Otherwise, with a 1920 wide window rendered at 960, x = 100 becomes 50.
  if (s.windowWidth() <= 0 || s.windowHeight() <= 0) return p;
  return {p.x * float(Screen::width()) / float(s.windowWidth()),
          p.y * float(Screen::height()) / float(s.windowHeight())};
}

template <size_t N>
void Input::Edges<N>::beginFrame() {
  pressed.fill(false);
  released.fill(false);
  downThisBatch.fill(false);
  // Completes the releases that release() put off: the press was visible for a whole frame, and
  // now `released` shows for one frame with `down` false.
  for (size_t i = 0; i < N; ++i) {
    if (!deferredUp[i]) continue;
    deferredUp[i] = false;
    down[i] = false;
    released[i] = true;
  }
}

template <size_t N>
void Input::Edges<N>::press(size_t i) {
  if (deferredUp[i]) {
    deferredUp[i] = false;  // down, up and down again in one batch: still held
  } else if (!down[i]) {
    // Reached only when not already held, so repeated down events for a held key make no new
    // `pressed` edge.
    down[i] = true;
    pressed[i] = true;
    downThisBatch[i] = true;
  }
}

template <size_t N>
bool Input::Edges<N>::release(size_t i) {
  if (!down[i] || deferredUp[i]) return false;
  // Pressed in this same batch: letting go now would leave `down` false before anyone could read
  // it. The release waits for the next beginFrame().
  if (downThisBatch[i]) {
    deferredUp[i] = true;
    return false;
  }
  // Held since an earlier frame, so it can go up at once. If it goes down again in the same batch,
  // both edges show in this frame and it ends up held.
  down[i] = false;
  released[i] = true;
  return true;
}

void Input::beginFrame() {
  keys_.beginFrame();
  buttons_.beginFrame();
  // Must follow buttons_.beginFrame(), which may just have carried out a postponed release, and
  // precede this batch's moves, so that mouse_ is still the position from the frame before.
  if (buttons_.released[0]) leftUpPosition_ = mouse_;
  wheel_ = 0;
  text_.clear();
  // Fingers that ended were reported last frame and can go. This comes before the loop that turns
  // pendingUp into ended; the other way round, a quick tap would vanish without an Ended touch.
  std::erase_if(fingers_, [](const Finger& f) { return f.ended; });
  for (Finger& f : fingers_) {
    f.began = false;
    // Taken before any event is applied, so the frame's delta covers all moves of the batch
    // together.
    f.previous = f.position;
    if (f.pendingUp) {
      f.pendingUp = false;
      f.ended = true;
    }
  }
}

// Skips fingers that have been lifted but are still listed, so a platform key reused in the same
// batch starts a new finger. The pointer is good only until fingers_ changes.
Input::Finger* Input::finger(long long key) {
  for (Finger& f : fingers_)
    if (f.key == key && !f.ended && !f.pendingUp) return &f;
  return nullptr;
}

void Input::fingerDown(long long key, Vec2 pos) {
  // A second down for a finger already held counts as a move.
  if (Finger* f = finger(key)) {
    f->position = pos;
    return;
  }
  // Takes the lowest id not in the list. Lifted fingers keep theirs until they are removed: if 0
  // and 1 are listed and 0 has just ended, a new finger gets 2.
  int id = 0;
  while (std::any_of(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.fingerId == id; })) ++id;
  Finger f;
  f.key = key;
  f.fingerId = id;
  f.position = f.previous = pos;
  f.began = true;
  fingers_.push_back(f);
}

void Input::fingerMove(long long key, Vec2 pos) {
  if (Finger* f = finger(key)) f->position = pos;
}

void Input::fingerUp(long long key) {
  Finger* f = finger(key);
  if (!f) return;
  // A finger that landed in this batch must first be seen as Began, so its end is put off to the
  // next frame.
  if (f->began)
    f->pendingUp = true;
  else
    f->ended = true;
}

void Input::apply(const Event& e) {
  switch (e.kind) {
    case Event::KeyEv:
      if (e.down) {
        const Key k = Key(e.code);
        // Tested before press() sets `down`: another down event for a held key adds no character
        // here.
        if (!keys_.down[size_t(e.code)] && (k == Key::Backspace || k == Key::Return))
          text_ += k == Key::Backspace ? '\b' : '\n';
        keys_.press(size_t(e.code));
      } else
        keys_.release(size_t(e.code));
      break;
    case Event::MouseMove:
      mouse_ = e.screen ? e.pos : toScreen(e.pos);
      if (mouseAsTouch) fingerMove(kMouseFinger, mouse_);
      break;
    case Event::MouseButton: {
      const size_t b = size_t(e.code);
      if (e.down) {
        buttons_.press(b);
        if (b == 0 && mouseAsTouch) fingerDown(kMouseFinger, mouse_);
      } else if (buttons_.down[b] && !buttons_.deferredUp[b]) {
        // release() is false when the release is put off; beginFrame() then records the position
        // in the next frame.
        if (buttons_.release(b) && b == 0) leftUpPosition_ = mouse_;
        if (b == 0 && mouseAsTouch) fingerUp(kMouseFinger);
      }
      break;
    }
    case Event::Wheel:
      wheel_ += e.amount;
      break;
    case Event::TouchEv: {
      const Vec2 p = e.screen ? e.pos : toScreen(e.pos);
      if (e.down) {
        if (finger(e.finger))
          fingerMove(e.finger, p);
        else
          fingerDown(e.finger, p);
      } else {
        // Moves first, because fingerUp() takes no position and a lifted finger can no longer be
        // found by its key. The Ended touch thus reports where it was lifted.
        fingerMove(e.finger, p);
        fingerUp(e.finger);
      }
      break;
    }
    case Event::Accel:
      acceleration_ = e.v;
      break;
    case Event::Text:
      text_ += e.text;
      break;
  }
}

// Lists fingers lifted this frame too, so touchCount() still includes them. Began is tested first,
// and a finger that moved while being lifted reads Ended with a nonzero delta.
void Input::buildTouches() {
  touches_.clear();
  for (const Finger& f : fingers_) {
    Touch t;
    t.fingerId = f.fingerId;
    t.position = f.position;
    t.deltaPosition = f.began ? Vec2(0, 0) : f.position - f.previous;
    t.deltaTime = frameDelta_;
    t.fromMouse = f.key == kMouseFinger;
    if (f.began)
      t.phase = TouchPhase::Began;
    else if (f.ended)
      t.phase = TouchPhase::Ended;
    else if (t.deltaPosition != Vec2(0, 0))
      t.phase = TouchPhase::Moved;
    else
      t.phase = TouchPhase::Stationary;
    touches_.push_back(t);
  }
}

void Input::onInput() {
  frameDelta_ = app_.time().unscaledDeltaTime;
  if (pump_) pump_();
  if (script_) {
    // Runs after the pump, so scripted events are applied after the window's events of the same
    // frame.
    script_->feed(scriptFrame_, *this);
    ++scriptFrame_;
  }
  beginFrame();
  // Events fed by a handler of this very frame go to the next frame.
  batch_.swap(queue_);
  for (const Event& e : batch_) apply(e);
  batch_.clear();
  buildTouches();
  // Under the full-screen cover the gestures see no finger: nothing the overlay takes is a swipe.
  static const std::vector<Touch> noTouches;
  // Only the gestures are cut off here. Keys, buttons and fingers were applied as usual, so their
  // held state is right when the cover goes away.
  const bool covered = app_.covered();
  gestures_->update(covered ? noTouches : touches_, mouse_, covered ? 0.0f : wheel_, app_.time().realtimeSinceStartup);
  updateAxes();
}

}  // namespace engine
