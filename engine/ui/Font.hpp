#pragma once
// Text: FreeType faces of one family (regular, bold, italic, bold italic), their glyphs cached
// in a FontAtlas, and the layout of a text in a rectangle: size, colour, alignment (upper /
// middle / lower x left / center / right), word wrap and rich-text tags. Layout uses FreeType's
// metrics only, so a headless run and the desktop place every glyph at the same pixel.
//
// Rich text (when TextSettings::richText is on):
//   <b>..</b>  <i>..</i>  <size=N>..</size>
//   <color=#rrggbb>..</color>  <color=#rrggbbaa>..</color>  <color=red>..</color>
//     (names: red, green, blue, white, black, yellow, cyan, magenta, grey, gray, orange)
// A tag that is not one of these, a closing tag without its opening one, and every tag when
// rich text is off, are shown as the text they are. An opening tag left unclosed runs to the
// end of the text.
//
// A character the family lacks is drawn from another installed font that has it, the one
// fontconfig prefers for the family (SystemFonts); a combining mark stays with the font of the
// character it sits on when that font has it. Only a character no installed font has shows as
// the family's empty box. Line heights stay the family's own.
//
// The text is shaped with HarfBuzz in runs of one face and size, so joined scripts (Devanagari,
// Thai) get their conjuncts, reordered vowel signs and placed marks; a line wraps only between
// clusters (a consonant with its signs stays together). Shaped runs are cached by face, size and
// characters, so a text laid out every frame is shaped once.
//
// A text whose first letter is of a right-to-left script (Arabic, Persian, Hebrew) runs from
// the right: it is shaped right to left (Arabic letters join) and each line is laid out from
// its right end. One direction holds for the whole text: a Latin word inside it runs from the
// right too.
//
// Not handled: kerning and Latin ligatures (left off, so Latin, Greek and Cyrillic keep one
// glyph per letter), and texts that mix the two directions.
//
// Coordinates are screen pixels, top-left origin, y down. Glyph positions are whole pixels.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/render/DrawList2D.hpp"

namespace engine {

class Texture;
class FontAtlas;

enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

struct TextSettings {
  int fontSize = 0;  // pixels; 0 = Font::kDefaultSize
  FontStyle fontStyle = FontStyle::Normal;
  Color color = Color::white();
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wordWrap = false;  // wrap at the rectangle's width (when it is above 0)
  bool richText = true;
  float lineSpacing = 1.0f;
  bool operator==(const TextSettings&) const = default;
};

struct GlyphQuad {
  Rect rect;  // screen pixels
  Rect uv;    // in the font's atlas texture, v down
  Color color;
  char32_t codepoint = 0;  // the first character of the cluster it belongs to
  int line = 0;
};

struct TextLine {
  int firstGlyph = 0;  // into TextLayout::glyphs
  int glyphCount = 0;
  float x = 0, y = 0;  // top-left of the line
  float width = 0, height = 0;
  float baseline = 0;  // y of the baseline
  std::string text;    // the line's characters, tags removed (UTF-8)
};

struct TextLayout {
  std::vector<GlyphQuad> glyphs;  // visible glyphs only (no spaces)
  std::vector<TextLine> lines;
  Rect bounds;                    // the lines' box
  const Texture* texture = nullptr;
  std::uint64_t atlasGeneration = 0;
};

class Font {
 public:
  static constexpr int kDefaultSize = 16;
  static constexpr int kMaxSize = 256;

  // The DejaVu Sans family, shared by the whole process: its files in $WD_FONT_DIR when that is
  // set, else where fontconfig finds them (or its closest installed match), else in
  // /usr/share/fonts/truetype/dejavu. When the files are missing it is not valid() and lays out
  // nothing (logged).
  static Font& standard();

  // A family from font files; a style whose file is missing uses the regular face.
  Font(const std::string& regular, const std::string& bold = {}, const std::string& italic = {},
       const std::string& boldItalic = {});
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  bool valid() const;

  // Lays `text` out in `rect`.
  TextLayout layout(std::string_view text, const Rect& rect, const TextSettings& settings);
  // The same into `out`, reusing its storage (for callers that lay out every frame).
  void layout(std::string_view text, const Rect& rect, const TextSettings& settings, TextLayout& out);
  // The size the text takes; wraps at `wrapWidth` when settings.wordWrap and it is above 0.
  Vec2 measure(std::string_view text, const TextSettings& settings, float wrapWidth = 0);
  // Distance between two baselines at `size` pixels.
  float lineHeight(int size, FontStyle style = FontStyle::Normal);
  float ascender(int size, FontStyle style = FontStyle::Normal);

  const Texture* atlas() const;
  std::uint64_t atlasGeneration() const;

  // Number of glyphs rendered into the atlas so far (they are cached).
  size_t glyphsRendered() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
