#pragma once
// Something the retained UI paints on a canvas: an image or a text. It is painted in the
// rectangle of its RectTransform (added when the graphic wakes, if the object has none), in
// hierarchy order (a parent before its children, children in sibling order), and takes presses
// when raycastTarget is on. Its colour is multiplied by the tint of the selectable that uses it
// as target graphic and by the opacity of the canvas groups above it.
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/UiBehaviour.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Math.hpp"
#include "engine/render/DrawList2D.hpp"

namespace engine {

class RectTransform;
class Selectable;
class Texture;

// What a graphic is painted with in one pass.
struct UiPaint {
  Rect rect;              // screen pixels
  Vec2 scale{1, 1};       // screen pixels per canvas unit
  float alpha = 1.0f;     // from the canvas groups
  int sortOrder = 0;      // the canvas's
  bool interactable = true;  // the canvas groups above allow interaction (for the tint)
};

class Graphic : public UiBehaviour {
 public:
  UiRole uiRole() const override { return UiRole::Graphic; }

  Color color = Color::white();
  bool raycastTarget = true;

  RectTransform* rectTransform() const;
  // The colour it is painted with now: colour x tint x group alpha (`groupsInteractable`: what
  // the canvas groups above allow, for the tint of a control).
  Color paintColor(float groupAlpha, bool groupsInteractable = true) const;

  // Appends its quads for one pass.
  virtual void populate(const UiPaint& paint, std::vector<DrawQuad>& out) = 0;
  // For the record tests read: "Image", "Text", ...; the picture and text it shows.
  virtual const char* kind() const = 0;
  virtual const Texture* shownTexture() const { return nullptr; }
  virtual std::string_view shownText() const { return {}; }

  // The selectable whose tint applies (set by Selectable).
  void setTinter(Selectable* s);

  void awake() override;

 private:
  Handle<Selectable> tinter_;
};

}  // namespace engine
