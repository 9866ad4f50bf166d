#pragma once
// Keys, the mouse, touches and the accelerometer as the game reads them, one frame at a time.
//
// Index: reading (static, the shape game code uses); axes; typed text and the clipboard; feeding
// (the window backend and scripts); the service; frame rules.
//
// Coordinates are screen pixels with the origin at the top-left corner and y growing downwards,
// the same space as the immediate-mode GUI and the retained UI. The window feeds window pixels;
// they are scaled to the rendering resolution when the game renders below the window size.
//
// Frame rules:
//   - Input::onInput runs first in every frame step: it asks the window to pump its events
//     (setEventPump), feeds the events of a playing InputScript, then applies every queued
//     event in order. Edges (pressed, released, touch Began/Ended) last exactly one frame.
//   - A key, button or finger that goes down and up between two frames is seen down (pressed)
//     in one frame and released in the next, so a quick tap is never lost.
//   - The mouse stands in for one finger: while its left button is held there is a touch
//     (Began, Moved or Stationary, Ended in the frame it is let go). A window that also sends
//     real touches must not feed the mouse events its platform makes up from those touches.
//   - Touch fingerIds are small numbers handed out in the order fingers go down (0 first) and
//     reused once a finger has ended.
//   - After onInput the touch-gesture recogniser runs (TouchGestures) and raises its events.
//   - Then the axes move towards what their keys ask, by the unscaled frame time (so they
//     work on paused screens too).
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/App.hpp"
#include "engine/core/Math.hpp"
#include "engine/input/KeyCode.hpp"

namespace engine {

class InputScript;
class TouchGestures;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vec2 position{0, 0};       // screen pixels, top-left origin
  Vec2 deltaPosition{0, 0};  // since the last frame (0 in the Began frame)
  float deltaTime = 0;       // unscaled seconds since the last frame
  TouchPhase phase = TouchPhase::Began;
  int tapCount = 1;
  bool fromMouse = false;
};

// How a keyboard axis follows its keys: towards -1 or +1 at `sensitivity` units a second while
// one side is held, back to 0 at `gravity` units a second when neither (or both) is; with
// `snap`, pressing the other side first jumps to 0, so a reversal never lingers on the old side.
struct AxisSmoothing {
  float gravity = 3.0f;
  float sensitivity = 3.0f;
  bool snap = true;
};

// The pointer the GUI and the UI follow: the first touch, else the mouse. Both edges in one
// frame mean that the last press ended and a new one began (a finger lifted as the next went
// down): handle the release first, at `releasePosition`; `position` is the new press's.
struct Pointer {
  Vec2 position{0, 0};
  bool down = false;      // held (or the first frame of a press)
  bool pressed = false;   // went down this frame
  bool released = false;  // went up this frame
  Vec2 releasePosition{0, 0};  // where it went up (while `released`)
};

class Input final : public Service {
 public:
  explicit Input(App& app);
  ~Input() override;

  // ---- reading (the current app's input) ----
  static Input& get();
  static bool keyDown(Key key);      // held
  static bool keyPressed(Key key);   // went down this frame
  static bool keyReleased(Key key);  // went up this frame
  // While the app's full-screen cover is up (App::raiseCover) every game reading above and
  // below reads idle; the overlay that holds the cover reads through these instead.
  static bool covered();
  static bool overlayKeyReleased(Key key);
  static Pointer overlayPointer();
  static bool anyKeyDown();
  static bool anyKeyPressed();

  static Vec2 mousePosition();
  static bool mouseButtonDown(int button = 0);      // 0 left, 1 right, 2 middle
  static bool mouseButtonPressed(int button = 0);
  static bool mouseButtonReleased(int button = 0);
  static float mouseScrollDelta();                  // wheel notches this frame (up > 0)

  static int touchCount();
  // The touch at `index` (0 .. touchCount()-1); a default touch outside that range.
  static Touch touch(int index);
  static const std::vector<Touch>& touches();
  static Pointer pointer();

  // Zero on a desktop unless a script or a test sets it.
  static Vec3 acceleration();
  static void setAcceleration(const Vec3& a);

  static TouchGestures& gestures();

  // ---- axes ----
  // "Horizontal": the left and right arrows, and A and D, from -1 (left) to +1 (right),
  // smoothed as `horizontalSmoothing` says. Unknown names read 0.
  static float axis(std::string_view name);
  // The same without smoothing: -1, 0 or +1.
  static float axisRaw(std::string_view name);
  AxisSmoothing horizontalSmoothing;

  // ---- typed text and the clipboard ----
  // The text typed this frame (UTF-8), in order: the characters, '\b' for each backspace and
  // '\n' for each return (the keys going down, and their repeats while held, add these).
  static const std::string& inputString();
  // The system clipboard on a desktop (the window installs it); a plain text otherwise.
  static std::string clipboard();
  static void setClipboard(const std::string& text);
  static void setClipboardBackend(std::function<std::string()> get, std::function<void(const std::string&)> set);

  // ---- feeding (window backend; any time, applied at the next onInput) ----
  static void feedKey(Key key, bool down);
  static void feedMouseMove(float x, float y);             // window pixels
  static void feedMouseButton(int button, bool down);      // at the last fed position
  static void feedMouse(float x, float y, bool leftDown);  // move, then the left button
  static void feedMouseWheel(float notches);               // up > 0
  // A real finger: `fingerKey` is the platform's own id for it (any number).
  static void feedTouch(long long fingerKey, float x, float y, bool down);
  static void feedAcceleration(const Vec3& a);
  // Typed characters (UTF-8; '\b' and '\n' as in inputString()).
  static void feedText(std::string_view utf8);
  // Called at the start of every onInput, before the queue is applied (the window pumps here).
  static void setEventPump(std::function<void()> pump);

  // The same in screen pixels (scripts and tests); instance calls on this app's input.
  void queueKey(Key key, bool down);
  void queueMouse(Vec2 screenPos, bool moveOnly, int button = 0, bool down = false);
  void queueWheel(float notches);
  void queueTouch(long long fingerKey, Vec2 screenPos, bool down);
  void queueText(std::string_view utf8);
  // The application-pause notification (true: paused) of a phone going to the background and
  // back, told to every component and service at once.
  void applicationPause(bool paused);

  // Plays a script: its frame 0 is the next frame step's input.
  void play(const InputScript& script);
  void stopScript();
  bool scriptPlaying() const;

  // The mouse stands in for a finger (default true).
  bool mouseAsTouch = true;

  void onInput() override;

 private:
  struct Event;
  // Held state with one-frame edges, for the keys and for the mouse buttons. A press and its
  // release in one batch of events show the press now and the release in the next frame.
  template <size_t N>
  struct Edges {
    std::array<bool, N> down{};
    std::array<bool, N> pressed{};
    std::array<bool, N> released{};
    std::array<bool, N> downThisBatch{};
    std::array<bool, N> deferredUp{};
    // Clears the edges and lets go of what was released in the batch it went down.
    void beginFrame();
    void press(size_t i);
    // True when it is released now (not deferred to the next frame).
    bool release(size_t i);
  };
  struct Finger {
    long long key = 0;     // platform id; -1 for the mouse finger
    int fingerId = 0;
    Vec2 position{0, 0};
    Vec2 previous{0, 0};
    bool began = false;
    bool ended = false;
    bool pendingUp = false;  // went up in the batch it went down: ends next frame
  };
  void beginFrame();
  void apply(const Event& e);
  void fingerDown(long long key, Vec2 pos);
  void fingerMove(long long key, Vec2 pos);
  void fingerUp(long long key);
  Finger* finger(long long key);
  Vec2 toScreen(Vec2 windowPos) const;
  void buildTouches();
  void updateAxes();
  float horizontalRaw() const;

  App& app_;
  std::vector<Event> queue_;
  std::vector<Event> batch_;
  Edges<kKeyCount> keys_;
  Vec2 mouse_{0, 0};
  Edges<3> buttons_;
  Vec2 leftUpPosition_{0, 0};  // where the left button last went up
  float wheel_ = 0;
  std::vector<Finger> fingers_;
  std::vector<Touch> touches_;
  Vec3 acceleration_{0, 0, 0};
  float frameDelta_ = 0;
  std::function<void()> pump_;
  std::unique_ptr<InputScript> script_;
  int scriptFrame_ = 0;
  std::unique_ptr<TouchGestures> gestures_;
  float horizontal_ = 0;
  std::string text_;
  std::string clipboard_;
  std::function<std::string()> clipboardGet_;
  std::function<void(const std::string&)> clipboardSet_;
};

}  // namespace engine
