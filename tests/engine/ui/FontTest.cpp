#include <gtest/gtest.h>

#include "engine/render/Texture.hpp"
#include "engine/ui/Font.hpp"
#include "engine/ui/FontAtlas.hpp"
#include "engine/ui/SystemFonts.hpp"

using namespace engine;

namespace {

Font& font() { return Font::standard(); }

TextSettings sized(int size, TextAnchor a = TextAnchor::UpperLeft, bool wrap = false) {
  TextSettings s;
  s.fontSize = size;
  s.alignment = a;
  s.wordWrap = wrap;
  return s;
}

TEST(Font, StandardFamilyLoads) {
  ASSERT_TRUE(font().valid());
  EXPECT_GT(font().lineHeight(20), 20.0f);
  EXPECT_LT(font().lineHeight(20), 30.0f);
  EXPECT_GT(font().ascender(20), 14.0f);
  EXPECT_EQ(font().lineHeight(0), font().lineHeight(Font::kDefaultSize));
}

TEST(Font, OneLineInTheCorner) {
  const TextLayout l = font().layout("Hello", {10, 20, 300, 100}, sized(20));
  ASSERT_EQ(l.lines.size(), 1u);
  EXPECT_EQ(l.lines[0].text, "Hello");
  EXPECT_EQ(l.lines[0].x, 10);
  EXPECT_EQ(l.lines[0].y, 20);
  EXPECT_EQ(l.lines[0].baseline, 20 + font().ascender(20));
  EXPECT_EQ(l.glyphs.size(), 5u);
  EXPECT_EQ(l.texture, font().atlas());
  // Glyphs run left to right, sit on the baseline, and are whole pixels.
  for (size_t i = 1; i < l.glyphs.size(); ++i) EXPECT_GT(l.glyphs[i].rect.x, l.glyphs[i - 1].rect.x);
  for (const GlyphQuad& g : l.glyphs) {
    EXPECT_LE(g.rect.y + g.rect.height, l.lines[0].baseline + 1);
    EXPECT_EQ(g.rect.x, std::round(g.rect.x));
    EXPECT_GT(g.uv.width, 0);
  }
  const Vec2 size = font().measure("Hello", sized(20));
  EXPECT_EQ(size.x, l.lines[0].width);
  EXPECT_EQ(size.y, font().lineHeight(20));
  EXPECT_GT(size.x, 40);
}

TEST(Font, Alignment) {
  const Rect r{100, 50, 400, 200};
  const Vec2 size = font().measure("Wide text", sized(24));
  struct Case {
    TextAnchor anchor;
    float x, y;
  } cases[] = {
      {TextAnchor::UpperLeft, 100, 50},
      {TextAnchor::UpperCenter, std::round(100 + (400 - size.x) / 2), 50},
      {TextAnchor::UpperRight, std::round(500 - size.x), 50},
      {TextAnchor::MiddleLeft, 100, std::round(50 + (200 - size.y) / 2)},
      {TextAnchor::MiddleCenter, std::round(100 + (400 - size.x) / 2), std::round(50 + (200 - size.y) / 2)},
      {TextAnchor::MiddleRight, std::round(500 - size.x), std::round(50 + (200 - size.y) / 2)},
      {TextAnchor::LowerLeft, 100, std::round(250 - size.y)},
      {TextAnchor::LowerCenter, std::round(100 + (400 - size.x) / 2), std::round(250 - size.y)},
      {TextAnchor::LowerRight, std::round(500 - size.x), std::round(250 - size.y)},
  };
  for (const Case& c : cases) {
    const TextLayout l = font().layout("Wide text", r, sized(24, c.anchor));
    ASSERT_EQ(l.lines.size(), 1u);
    EXPECT_EQ(l.lines[0].x, c.x) << int(c.anchor);
    EXPECT_EQ(l.lines[0].y, c.y) << int(c.anchor);
  }
}

TEST(Font, WrapsAtSpacesWithinTheWidth) {
  const std::string text = "the quick brown fox jumps over the lazy dog";
  const float width = font().measure("the quick brown", sized(20)).x + 2;
  const TextLayout l = font().layout(text, {0, 0, width, 500}, sized(20, TextAnchor::UpperLeft, true));
  std::vector<std::string> lines;
  for (const TextLine& line : l.lines) {
    lines.push_back(line.text);
    EXPECT_LE(line.width, width) << line.text;
  }
  const std::vector<std::string> expected = {"the quick brown", "fox jumps over", "the lazy dog"};
  EXPECT_EQ(lines, expected);
  // Lines stack by the line height.
  for (size_t i = 0; i < l.lines.size(); ++i) EXPECT_EQ(l.lines[i].y, float(i) * font().lineHeight(20));
  EXPECT_EQ(l.bounds.height, 3 * font().lineHeight(20));
  // Without wrapping it stays one line.
  EXPECT_EQ(font().layout(text, {0, 0, width, 500}, sized(20)).lines.size(), 1u);
}

TEST(Font, LineBreaksAndLongWords) {
  struct Case {
    const char* text;
    float width;  // 0: no wrap
    std::vector<std::string> lines;
  } cases[] = {
      {"a\n\nb", 0, {"a", "", "b"}},
      {"one\ntwo", 0, {"one", "two"}},
      {"", 0, {""}},
      {"Supercalifragilistic", 60, {}},  // broken between characters, filled in below
  };
  for (const Case& c : cases) {
    const TextLayout l = font().layout(c.text, {0, 0, c.width, 0}, sized(20, TextAnchor::UpperLeft, c.width > 0));
    if (c.lines.empty()) {
      ASSERT_GT(l.lines.size(), 2u) << c.text;
      std::string joined;
      for (const TextLine& line : l.lines) {
        EXPECT_LE(line.width, c.width);
        EXPECT_FALSE(line.text.empty());
        joined += line.text;
      }
      EXPECT_EQ(joined, c.text);
      continue;
    }
    std::vector<std::string> got;
    for (const TextLine& line : l.lines) got.push_back(line.text);
    EXPECT_EQ(got, c.lines) << c.text;
  }
}

TEST(Font, RichTextTags) {
  TextSettings s = sized(20);
  s.color = {0.5f, 0.5f, 0.5f, 1};
  struct Case {
    const char* text;
    bool rich;
    std::string shown;
  } cases[] = {
      {"<color=#ff0000>red</color> plain", true, "red plain"},
      {"<b>bold</b>", true, "bold"},
      {"<i>x</i><size=40>y</size>", true, "xy"},
      {"<color=#00ff0080>half</color>", true, "half"},
      {"<x>hi", true, "<x>hi"},                       // not a tag we know
      {"</b>x", true, "</b>x"},                       // closes nothing
      {"<color=#zz0000>x</color>", true, "<color=#zz0000>x</color>"},
      {"<b>open", true, "open"},                      // runs to the end
      {"<b>x</b>", false, "<b>x</b>"},                // rich text off
      {"a < b > c", true, "a < b > c"},
  };
  for (const Case& c : cases) {
    s.richText = c.rich;
    const TextLayout l = font().layout(c.text, {0, 0, 0, 0}, s);
    ASSERT_EQ(l.lines.size(), 1u) << c.text;
    EXPECT_EQ(l.lines[0].text, c.shown) << c.text;
  }

  s.richText = true;
  const TextLayout red = font().layout("<color=#ff0000>ab</color>cd", {0, 0, 0, 0}, s);
  ASSERT_EQ(red.glyphs.size(), 4u);
  EXPECT_EQ(red.glyphs[0].color, Color(1, 0, 0, 1));
  EXPECT_EQ(red.glyphs[1].color, Color(1, 0, 0, 1));
  EXPECT_EQ(red.glyphs[2].color, s.color);
  const TextLayout named = font().layout("<color=yellow>a</color>", {0, 0, 0, 0}, s);
  EXPECT_EQ(named.glyphs[0].color, Color(1, 1, 0, 1));
  const TextLayout alpha = font().layout("<color=#00ff0080>a</color>", {0, 0, 0, 0}, s);
  EXPECT_NEAR(alpha.glyphs[0].color.a, 128.0f / 255.0f, 1e-6);

  // Bold glyphs come from the bold face: wider.
  EXPECT_GT(font().measure("<b>mmmm</b>", s).x, font().measure("mmmm", s).x);
  // A bigger size in the line makes the line taller.
  const TextLayout big = font().layout("a<size=40>B</size>c", {0, 0, 0, 0}, s);
  EXPECT_EQ(big.lines[0].height, font().lineHeight(40));
}

TEST(Font, CyrillicAndGreek) {
  // Cyrillic and Greek are in the DejaVu fonts.
  const TextLayout l = font().layout("ПОИА ΧΡΟΝΙΑ", {0, 0, 0, 0}, sized(20));
  EXPECT_EQ(l.glyphs.size(), 10u);
  EXPECT_EQ(l.lines[0].text, "ПОИА ΧΡΟΝΙΑ");
}

// The coverage of a laid-out glyph, read back from the font's atlas, row by row from the top.
std::vector<std::uint8_t> coverage(const TextLayout& l, const GlyphQuad& g) {
  const Texture& t = *l.texture;
  const float s = float(t.width());
  const int x0 = int(g.uv.x * s + 0.5f), y0 = int(g.uv.y * s + 0.5f);
  std::vector<std::uint8_t> out;
  for (int y = 0; y < int(g.rect.height); ++y)
    for (int x = 0; x < int(g.rect.width); ++x) out.push_back(t.getPixel(x0 + x, t.height() - 1 - (y0 + y)).a);
  return out;
}

// The cat and the dog are not in DejaVu: they come from another installed font, as two
// different pictures, and not as the same empty box twice.
TEST(Font, CharactersTheFamilyLacksComeFromAnotherInstalledFont) {
  if (!SystemFonts::get().fallbackFor("DejaVu Sans", U'\u732b'))
    GTEST_SKIP() << "no installed font has the character (apt-get install fonts-droid-fallback)";
  const TextLayout l = font().layout("\u732b \u72ac", {0, 0, 0, 0}, sized(32));
  ASSERT_EQ(l.glyphs.size(), 2u);
  EXPECT_NE(coverage(l, l.glyphs[0]), coverage(l, l.glyphs[1]));
  EXPECT_GT(l.glyphs[0].rect.width, 20.0f) << "a full-width picture";
  EXPECT_EQ(l.lines[0].height, font().lineHeight(32)) << "the line keeps the family's height";
  EXPECT_EQ(l.lines[0].text, "\u732b \u72ac");

  // Latin letters still come from DejaVu: the same pictures as before any fallback.
  const TextLayout latin = font().layout("a\u732b", {0, 0, 0, 0}, sized(32));
  const TextLayout plain = font().layout("a", {0, 0, 0, 0}, sized(32));
  EXPECT_EQ(coverage(latin, latin.glyphs[0]), coverage(plain, plain.glyphs[0]));
  EXPECT_EQ(latin.glyphs[0].rect.width, plain.glyphs[0].rect.width);
}

// Finding DejaVu through fontconfig gives the same faces as the Debian folder always had.
TEST(Font, FamilyIsFoundThroughFontconfig) {
  const auto regular = SystemFonts::get().find("DejaVu Sans", false, false);
  const auto boldItalic = SystemFonts::get().find("DejaVu Sans", true, true);
  if (!regular) GTEST_SKIP() << "no fontconfig configuration";
  EXPECT_NE(regular->path.find("DejaVuSans.ttf"), std::string::npos) << regular->path;
  ASSERT_TRUE(boldItalic);
  EXPECT_NE(boldItalic->path.find("DejaVuSans-BoldOblique.ttf"), std::string::npos) << boldItalic->path;
}

TEST(FontAtlas, GrowsThenStartsAgain) {
  FontAtlas atlas(64, 128);
  std::vector<std::uint8_t> glyph(30 * 30, 200);
  const std::uint64_t v0 = atlas.texture().version();
  auto first = atlas.add(30, 30, glyph.data(), 30);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->x, 0);
  EXPECT_EQ(first->y, 0);
  EXPECT_GT(atlas.texture().version(), v0);
  // Coverage becomes alpha of white pixels; the top-left place is the texture's top rows.
  EXPECT_EQ(atlas.texture().getPixel(0, 63), (Color32{255, 255, 255, 200}));
  EXPECT_EQ(atlas.texture().getPixel(40, 63).a, 0);
  const Rect uv = atlas.uv(*first);
  EXPECT_EQ(uv, (Rect{0, 0, 30.0f / 64, 30.0f / 64}));

  const std::uint64_t g0 = atlas.generation();
  std::vector<AtlasPlace> places{*first};
  for (int i = 0; i < 3; ++i) places.push_back(*atlas.add(30, 30, glyph.data(), 30));
  // Four 31-pixel cells fill 64 x 64; the next one grows the atlas to 128 and keeps places.
  auto grown = atlas.add(30, 30, glyph.data(), 30);
  ASSERT_TRUE(grown);
  EXPECT_EQ(atlas.side(), 128);
  EXPECT_GT(atlas.generation(), g0);
  EXPECT_EQ(atlas.texture().getPixel(0, 127).a, 200);  // the first glyph is still at the top-left
  EXPECT_EQ(atlas.uv(*first), (Rect{0, 0, 30.0f / 128, 30.0f / 128}));
  // Fill it up: the atlas cannot grow past 128, so it empties and says so.
  bool cleared = false;
  for (int i = 0; i < 20 && !cleared; ++i)
    if (!atlas.add(30, 30, glyph.data(), 30)) cleared = atlas.takeCleared();
  EXPECT_TRUE(cleared);
  EXPECT_EQ(atlas.texture().getPixel(0, 127).a, 0);
  EXPECT_FALSE(atlas.add(200, 10, glyph.data(), 200));  // larger than the biggest atlas
}

TEST(Font, GlyphsAreCached) {
  Font& f = font();
  f.layout("cache me", {0, 0, 0, 0}, sized(33));
  const size_t rendered = f.glyphsRendered();
  f.layout("cache me", {5, 5, 0, 0}, sized(33));
  EXPECT_EQ(f.glyphsRendered(), rendered);
  f.layout("cache me", {5, 5, 0, 0}, sized(34));
  EXPECT_GT(f.glyphsRendered(), rendered);
}

}  // namespace
