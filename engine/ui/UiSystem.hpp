#pragma once
// The retained UI's part of the GUI pass (run by Gui::onGui before the immediate GUI, so the
// retained UI is painted behind it):
//   1. lay out every canvas: root canvases in ascending sortOrder (ties: the one enabled
//      first), each tree walked parent first, children in sibling order, through the active
//      objects only; canvas groups multiply their opacity and settings down the tree;
//   2. route the pointer when an EventSystem is current: a press goes to the front-most element
//      under it that takes presses (the last painted: the highest canvas, the last in its tree)
//      on a canvas with an enabled GraphicRaycaster, outside any group that lets presses
//      through; the handler is the first enabled PointerHandler component on that element's
//      object or its parents. An element in front without a handler (a panel's background)
//      swallows the press. A handler that does not react now (a control that is not
//      interactable) swallows it too. Handlers run here, before painting, so what they change
//      is painted in the same frame;
//   3. paint every graphic into the 2D draw list and record what was painted for tests; the
//      canvases in front of the GUI are painted by paintFront() after the GUI's pass.
// A RectMask2D cuts what is painted below it to its rectangle (texture coordinates cut along)
// and takes the presses outside it away from the elements below it. Radially filled pictures
// are only dropped when wholly outside, not cut.
#include <string>
#include <vector>

#include "engine/core/App.hpp"
#include "engine/core/Handle.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/DrawList2D.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {

class Canvas;
class Component;
class Graphic;
class Object;
class PointerHandler;
class ScreenText;
class Texture;

// One painted graphic, as tests read it back.
struct UiDrawn {
  const Graphic* graphic = nullptr;
  const Object* object = nullptr;
  std::string kind;  // "Image", "Text", "ScreenText"
  Rect rect;         // screen pixels
  const Texture* texture = nullptr;
  std::string text;
  Color color;       // as painted: colour x tint x group opacity
  int sortOrder = 0;
  bool takesPresses = false;
  size_t firstQuad = 0;  // its quads in DrawList2D (for this frame)
  size_t quadCount = 0;
};

class UiSystem {
 public:
  explicit UiSystem(App& app);
  ~UiSystem();

  // The current app's retained UI.
  static UiSystem& get();

  void add(Canvas* canvas);
  void remove(Canvas* canvas);
  void add(ScreenText* text);
  void remove(ScreenText* text);

  void pass(DrawList2D& out, const Pointer& pointer, bool havePointer);
  // Paints the canvases in front of the GUI (after the GUI's own pass).
  void paintFront(DrawList2D& out);
  // The press of this frame went to a canvas in front of the GUI.
  bool frontTookPress() const { return frontTookPress_; }

  // What the last pass painted, back to front.
  const std::vector<UiDrawn>& drawn() const { return drawn_; }
  const UiDrawn* findDrawn(std::string_view text) const;
  const UiDrawn* findDrawn(const Object* object) const;
  // Lays the canvases out now and answers where a press at `p` would go: the front-most
  // graphic that takes presses, and the handler component that would get it (or null).
  Graphic* raycast(Vec2 p);
  Component* handlerAt(Vec2 p);

 private:
  struct Item {
    Handle<Graphic> graphic;
    Rect rect;
    Vec2 scale;
    float alpha;
    bool takesPresses;
    int sortOrder;
    bool clipped;
    Rect clip;  // screen pixels, from the RectMask2D components above
    bool interactable;  // what the canvas groups above allow
    bool front;         // on a canvas in front of the GUI
  };
  struct Walk {
    CanvasGroup::Effect fx;
    bool raycast;
    int sortOrder;
    bool clipped;
    Rect clip;
    bool front;
  };
  void collect();
  void walk(Object* o, const UiSpace& parent, Walk w, bool isRoot);
  bool route(const Pointer& pointer);
  Graphic* hit(Vec2 p) const;
  // The first enabled handler on the graphic's object or its parents (with `drags`: the first
  // that takes drags).
  Component* handlerFor(Graphic* g, bool drags = false) const;
  void paint(DrawList2D& out, bool front);

  App& app_;
  std::vector<Handle<Canvas>> canvases_;
  std::vector<Handle<ScreenText>> screenTexts_;
  std::vector<Canvas*> sorted_;
  std::vector<Item> items_;
  std::vector<UiDrawn> drawn_;
  std::vector<DrawQuad> scratch_;
  Handle<Component> pressed_;
  Handle<Component> dragger_;
  bool dragging_ = false;
  bool frontTookPress_ = false;
  size_t drawnCount_ = 0;
  Vec2 pressPosition_{0, 0};
  Vec2 lastPosition_{0, 0};
};

}  // namespace engine
