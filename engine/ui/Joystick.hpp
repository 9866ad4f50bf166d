#pragma once
// An on-screen joystick, driven by a finger (or the mouse, which stands in for one). A touch that
// goes down on it is followed until it is lifted; the stick's axis is the finger's offset from
// the centre over `radius`, x to the right and y UP (towards the top of the screen), at most 1
// long, 0 inside the dead zone.
//
// Reports, by message (method name) to each listener object, with the joystick's own object as
// the argument:
//   "On_JoystickMove"     every frame (per-frame call) while the axis is not 0;
//   "On_JoystickMoveEnd"  once when the axis returns to 0: the finger lifted or back in the
//                         middle, the joystick switched off.
// A listener reads the report (the joystick's name and axis) from the argument:
//
//   bool onMessage(const Message& m) override {
//     if (m.name == "On_JoystickMove") { JoystickReport r = Joystick::reportOf(m); ... }
//   }
//
// With `keys` on, the arrow keys (and W, A, S, D) push the stick while no finger holds it, like
// a finger at full push: one key gives an axis of length 1, two at right angles a diagonal cut
// to length 1; the reports are the same as for a finger.
//
// It works while the game is paused (it reads the touches, not game time). In tests and headless
// runs it is driven by touches from an InputScript, or directly with scriptMove / scriptEnd.
// It draws itself in the immediate-mode GUI while showOnScreen is on.
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Message.hpp"
#include "engine/render/DrawList2D.hpp"

namespace engine {

class Object;
class Texture;

struct JoystickReport {
  std::string name;
  Vec2 axis{0, 0};
  bool valid = false;  // false: the argument was no joystick
};

class Joystick : public Component {
 public:
  std::string joystickName;   // empty: the object's name
  Vec2 center{-1, -1};        // screen pixels; negative: 1.5 radii in from the bottom-left corner
  float radius = 80.0f;       // pixels from the centre for a full push
  float deadZone = 0.1f;      // share of the radius that counts as 0
  // Dynamic: a touch that goes down anywhere in `area` (empty: the left half of the screen)
  // puts the stick's centre there. Otherwise the touch must go down within the radius.
  bool dynamic = false;
  Rect area;
  bool keys = false;  // the arrow keys and W, A, S, D push the stick too
  std::vector<Handle<Object>> listeners;

  bool showOnScreen = true;
  const Texture* baseTexture = nullptr;   // none: plain discs of `color`
  const Texture* thumbTexture = nullptr;
  Color color{1, 1, 1, 0.5f};
  int guiDepth = -100;

  std::string name() const;
  Vec2 axis() const { return axis_; }
  bool moving() const { return moving_; }
  Vec2 currentCenter() const;
  void addListener(Object* listener);

  // Holds the axis at `axis` (clamped to length 1) until scriptEnd().
  void scriptMove(Vec2 axis);
  void scriptEnd();

  static JoystickReport reportOf(const Message& m);
  static JoystickReport reportOf(const Object* joystickObject);

  void update() override;
  void onGUI() override;
  void onDisable() override;

 private:
  void send(const char* method);
  static Vec2 keyAxis();
  Vec2 axis_{0, 0};
  bool moving_ = false;
  int finger_ = -1;
  Vec2 grabCenter_{0, 0};
  bool scripted_ = false;
  Vec2 scriptAxis_{0, 0};
};

}  // namespace engine
