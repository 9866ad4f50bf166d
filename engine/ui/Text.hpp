#pragma once
// A text on a canvas, laid out by the Font in its rectangle. fontSize is in canvas units; the
// glyphs are rendered at the size they take on the screen (fontSize x the canvas scale), so
// they stay sharp under a scaled canvas. The layout is kept until the text, the settings, the
// rectangle or the font's atlas change.
#include <string>

#include "engine/ui/Font.hpp"
#include "engine/ui/Graphic.hpp"

namespace engine {

class Text : public Graphic {
 public:
  Text();

  std::string text;
  Font* font = nullptr;  // null: Font::standard()
  int fontSize = 14;
  FontStyle fontStyle = FontStyle::Normal;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wordWrap = true;
  bool richText = true;
  float lineSpacing = 1.0f;

  const char* kind() const override { return "Text"; }
  std::string_view shownText() const override { return text; }
  void populate(const UiPaint& paint, std::vector<DrawQuad>& out) override;

  // The layout of the last pass (screen pixels); empty before the first.
  const TextLayout& layout() const { return layout_; }
  // The layout it would have now, in its current rectangle.
  TextLayout layoutNow();
  // The font and the settings it is laid out with at `scale` screen pixels per canvas unit.
  Font& shownFont() const { return font ? *font : Font::standard(); }
  TextSettings settingsFor(Vec2 scale) const;

 private:
  void layoutFor(const Rect& rect, Vec2 scale);
  TextLayout layout_;
  std::string laidText_;
  const Font* laidFont_ = nullptr;
  Rect laidRect_;
  TextSettings laidSettings_;
  std::uint64_t laidGeneration_ = 0;
};

}  // namespace engine
