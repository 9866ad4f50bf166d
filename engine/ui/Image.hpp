#pragma once
// A picture on a canvas: a sprite, or a whole texture when no sprite is set, tinted by its
// colour. Filled images show only part of the picture, fillAmount (0 to 1) of it, cut the way
// fillMethod says, texture coordinates cut along:
//   Horizontal  origin 0 left, 1 right: a strip of that share of the width from that side.
//   Vertical    origin 0 bottom, 1 top: a strip of that share of the height from that side.
//   Radial90    origin 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right: a quarter turn
//               about that corner.
//   Radial180   origin 0 bottom, 1 left, 2 top, 3 right: a half turn about the middle of that
//               side.
//   Radial360   origin 0 bottom, 1 right, 2 top, 3 left: a full turn about the centre, starting
//               from that side.
// Radial fills turn clockwise on the screen (or the other way with fillClockwise off) and are
// painted as free-shaped quads (DrawQuad::freeform). Without any picture the image paints a
// plain fill of its colour.
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Sprite.hpp"

namespace engine {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

class Image : public Graphic {
 public:
  Sprite sprite;
  const Texture* texture = nullptr;  // used when no sprite is set
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  float fillAmount = 1.0f;
  bool fillClockwise = true;
  bool preserveAspect = false;  // fit the picture inside the rectangle, keeping its proportions

  const Texture* shownTexture() const override;
  const char* kind() const override { return "Image"; }
  void populate(const UiPaint& paint, std::vector<DrawQuad>& out) override;

  // The quads of a picture with texture coordinates `uv` filled into `rect` (screen pixels).
  static void fill(const Rect& rect, const Rect& uv, FillMethod method, int origin, float amount, bool clockwise,
                   const Texture* texture, const Color& color, std::vector<DrawQuad>& out);
};

}  // namespace engine
