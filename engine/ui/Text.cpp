#include "engine/ui/Text.hpp"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.hpp"

namespace engine {

namespace {
constexpr Color kOwnColour{-1, -1, -1, 1};
}

Text::Text() { color = {0.2f, 0.2f, 0.2f, 1.0f}; }

TextSettings Text::settingsFor(Vec2 scale) const {
  TextSettings s;
  s.fontSize = std::max(1, int(std::lround(float(fontSize) * std::fabs(scale.y))));
  s.fontStyle = fontStyle;
  s.color = kOwnColour;  // glyphs without a colour tag: painted in the text's colour
  s.alignment = alignment;
  s.wordWrap = wordWrap;
  s.richText = richText;
  s.lineSpacing = lineSpacing;
  return s;
}

void Text::layoutFor(const Rect& rect, Vec2 scale) {
  Font& f = shownFont();
  const TextSettings s = settingsFor(scale);
  // Kept while nothing it depends on changed (no font: never laid out yet).
  if (laidFont_ == &f && laidText_ == text && laidRect_ == rect && laidSettings_ == s &&
      laidGeneration_ == f.atlasGeneration())
    return;
  f.layout(text, rect, s, layout_);
  laidFont_ = &f;
  laidText_ = text;
  laidRect_ = rect;
  laidSettings_ = s;
  laidGeneration_ = layout_.atlasGeneration;
}

TextLayout Text::layoutNow() {
  const RectTransform* rt = rectTransform();
  if (!rt) return {};
  const UiSpace sp = rt->space();
  layoutFor(sp.screenRect(), sp.scale);
  return layout_;
}

void Text::populate(const UiPaint& paint, std::vector<DrawQuad>& out) {
  if (text.empty()) return;
  layoutFor(paint.rect, paint.scale);
  const Color c = paintColor(paint.alpha, paint.interactable);
  for (const GlyphQuad& g : layout_.glyphs) {
    DrawQuad q;
    q.texture = layout_.texture;
    q.rect = g.rect;
    q.uv = g.uv;
    // Rich-text colours replace the text's own colour; the tint and the opacity still apply.
    const Color base = g.color == kOwnColour ? c : Color{g.color.r, g.color.g, g.color.b, g.color.a * c.a};
    q.color = base;
    out.push_back(q);
  }
}

}  // namespace engine
