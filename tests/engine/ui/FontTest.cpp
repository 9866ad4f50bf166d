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

bool installed(char32_t cp) { return SystemFonts::get().fallbackFor("DejaVu Sans", cp).has_value(); }

// Devanagari is shaped: a consonant with a virama joins the next one into a conjunct, and the
// i-sign, typed after its consonant, is drawn before it.
TEST(Font, DevanagariJoins) {
  if (!installed(U'\u0915')) GTEST_SKIP() << "no Devanagari font (apt-get install fonts-noto-core)";
  const TextLayout conjunct = font().layout("\u0915\u094d\u0937", {0, 0, 0, 0}, sized(32));  // k + virama + ssa
  EXPECT_LT(conjunct.glyphs.size(), 3u);
  EXPECT_FALSE(conjunct.glyphs.empty());

  const TextLayout ka = font().layout("\u0915", {0, 0, 0, 0}, sized(32));
  const TextLayout ki = font().layout("\u0915\u093f", {0, 0, 0, 0}, sized(32));
  ASSERT_EQ(ka.glyphs.size(), 1u);
  ASSERT_EQ(ki.glyphs.size(), 2u);
  EXPECT_LT(ki.glyphs[0].rect.x, ki.glyphs[1].rect.x);
  EXPECT_EQ(coverage(ki, ki.glyphs[1]), coverage(ka, ka.glyphs[0])) << "the consonant comes second";
  EXPECT_NE(coverage(ki, ki.glyphs[0]), coverage(ka, ka.glyphs[0])) << "the sign comes first";
  EXPECT_EQ(ki.glyphs[0].codepoint, U'\u0915') << "both belong to the consonant's cluster";
  EXPECT_EQ(ki.lines[0].text, "\u0915\u093f");
  EXPECT_EQ(ki.lines[0].height, font().lineHeight(32)) << "the line keeps the family's height";
}

// A text that starts in Arabic script runs from the right: its first letter stands rightmost,
// its first word right of the second, and its letters join.
TEST(Font, ArabicRunsFromTheRight) {
  if (!installed(U'\u0633')) GTEST_SKIP() << "no Arabic font (apt-get install fonts-dejavu-core)";
  const TextLayout word = font().layout("\u0633\u0644\u0627\u0645", {0, 0, 0, 0}, sized(32));  // salam
  ASSERT_GE(word.glyphs.size(), 3u);
  auto xOf = [](const TextLayout& l, char32_t cp) {
    for (const GlyphQuad& g : l.glyphs)
      if (g.codepoint == cp) return g.rect.x;
    return -1.0f;
  };
  EXPECT_GT(xOf(word, U'\u0633'), xOf(word, U'\u0644'));
  EXPECT_GT(xOf(word, U'\u0644'), xOf(word, U'\u0645'));
  const TextLayout alone = font().layout("\u0633", {0, 0, 0, 0}, sized(32));
  ASSERT_EQ(alone.glyphs.size(), 1u);
  EXPECT_NE(coverage(word, word.glyphs[0]), coverage(alone, alone.glyphs[0])) << "the joined form";

  // Two words, a digit first: still from the right, and inside the line's own width.
  const TextLayout two = font().layout("1 \u0633\u0644\u0627\u0645 \u0645\u0646", {0, 0, 0, 0}, sized(32));
  EXPECT_GT(xOf(two, U'\u0633'), xOf(two, U'\u0646'));
  EXPECT_GT(xOf(two, U'1'), xOf(two, U'\u0633'));
  for (const GlyphQuad& g : two.glyphs) {
    EXPECT_GE(g.rect.x, -1.0f);
    EXPECT_LE(g.rect.x + g.rect.width, two.lines[0].width + 1);
  }
  // Aligned to the right, the first letter ends at the right edge.
  const TextLayout right = font().layout("\u0633\u0644\u0627\u0645", {0, 0, 400, 50}, sized(32, TextAnchor::UpperRight));
  EXPECT_EQ(right.lines[0].x + right.lines[0].width, 400);
  EXPECT_GT(xOf(right, U'\u0633'), 300);
  // A Latin text keeps running from the left.
  const TextLayout latin = font().layout("ab \u0633", {0, 0, 0, 0}, sized(32));
  EXPECT_LT(xOf(latin, U'a'), xOf(latin, U'b'));
  EXPECT_LT(xOf(latin, U'b'), xOf(latin, U'\u0633'));
}

// Thai vowel and tone marks sit on their consonant and take no room of their own.
TEST(Font, ThaiMarksTakeNoAdvance) {
  if (!installed(U'\u0e01')) GTEST_SKIP() << "no Thai font (apt-get install fonts-noto-core)";
  struct Case {
    const char* word;
    const char* consonants;
    size_t glyphs;
  } cases[] = {
      {"\u0e01\u0e34\u0e19", "\u0e01\u0e19", 3},  // one vowel sign above
      {"\u0e17\u0e35\u0e48", "\u0e17", 3},        // a vowel sign with a tone mark over it
  };
  for (const Case& c : cases) {
    const TextLayout word = font().layout(c.word, {0, 0, 0, 0}, sized(32));
    EXPECT_EQ(word.glyphs.size(), c.glyphs) << c.word;
    EXPECT_EQ(word.lines[0].width, font().measure(c.consonants, sized(32)).x) << c.word;
    ASSERT_GE(word.glyphs.size(), 2u);
    // The first mark is over the first consonant.
    const GlyphQuad& base = word.glyphs[0];
    const GlyphQuad& mark = word.glyphs[1];
    const float middle = mark.rect.x + mark.rect.width / 2;
    EXPECT_GT(middle, base.rect.x) << c.word;
    EXPECT_LT(middle, base.rect.x + base.rect.width + 1) << c.word;
    EXPECT_LT(mark.rect.y + mark.rect.height, base.rect.y + base.rect.height) << c.word;
  }
  // A tone mark over a vowel sign stands higher than one straight on the consonant.
  const TextLayout stacked = font().layout("\u0e17\u0e35\u0e48", {0, 0, 0, 0}, sized(32));
  const TextLayout alone = font().layout("\u0e17\u0e48", {0, 0, 0, 0}, sized(32));
  ASSERT_EQ(stacked.glyphs.size(), 3u);
  ASSERT_EQ(alone.glyphs.size(), 2u);
  EXPECT_LT(stacked.glyphs[2].rect.y, alone.glyphs[1].rect.y);
  EXPECT_LE(stacked.glyphs[2].rect.y + stacked.glyphs[2].rect.height, stacked.glyphs[1].rect.y + 1);
}

// Wrapping breaks shaped text at its spaces, and a word too long for the width only between
// clusters: no line starts with a sign that belongs to the consonant before it.
TEST(Font, ShapedTextWraps) {
  if (!installed(U'\u0915')) GTEST_SKIP() << "no Devanagari font (apt-get install fonts-noto-core)";
  const std::string hello = "\u0928\u092e\u0938\u094d\u0924\u0947";      // namaste
  const std::string world = "\u0926\u0941\u0928\u093f\u092f\u093e";      // duniya
  const float width = font().measure(hello + " " + world, sized(24)).x + 2;
  const TextLayout l = font().layout(hello + " " + world + " " + hello, {0, 0, width, 0},
                                     sized(24, TextAnchor::UpperLeft, true));
  ASSERT_EQ(l.lines.size(), 2u);
  EXPECT_EQ(l.lines[0].text, hello + " " + world);
  EXPECT_EQ(l.lines[1].text, hello);
  EXPECT_LE(l.lines[0].width, width);
  EXPECT_EQ(l.lines[1].width, font().measure(hello, sized(24)).x);

  const std::string kshi = "\u0915\u094d\u0937\u093f";  // a conjunct with the i-sign
  const std::string longWord = kshi + kshi + kshi + kshi + kshi + kshi;
  const float half = font().measure(kshi, sized(24)).x / 2;
  const TextLayout narrow = font().layout(longWord, {0, 0, half, 0}, sized(24, TextAnchor::UpperLeft, true));
  ASSERT_GT(narrow.lines.size(), 1u);
  std::string joined;
  for (const TextLine& line : narrow.lines) {
    EXPECT_EQ(line.text, kshi) << "each line one whole cluster, even when it is wider";
    joined += line.text;
  }
  EXPECT_EQ(joined, longWord);
}

// Rich-text tags split the shaped runs and keep their colour and size.
TEST(Font, RichTextOnShapedRuns) {
  if (!installed(U'\u0915')) GTEST_SKIP() << "no Devanagari font (apt-get install fonts-noto-core)";
  TextSettings s = sized(20);
  s.color = {0.5f, 0.5f, 0.5f, 1};
  const TextLayout l = font().layout("<color=#ff0000>\u0915\u093f</color> <b>\u0915\u093f</b> a", {0, 0, 0, 0}, s);
  ASSERT_EQ(l.lines.size(), 1u);
  EXPECT_EQ(l.lines[0].text, "\u0915\u093f \u0915\u093f a");
  ASSERT_EQ(l.glyphs.size(), 5u);
  EXPECT_EQ(l.glyphs[0].color, Color(1, 0, 0, 1));
  EXPECT_EQ(l.glyphs[1].color, Color(1, 0, 0, 1));
  EXPECT_EQ(l.glyphs[2].color, s.color);
  EXPECT_EQ(l.glyphs[3].codepoint, U'\u0915');
  EXPECT_EQ(l.glyphs[4].codepoint, U'a');

  const TextLayout big = font().layout("a<size=40>\u0915\u093f</size>b", {0, 0, 0, 0}, s);
  ASSERT_EQ(big.glyphs.size(), 4u);
  EXPECT_EQ(big.lines[0].height, font().lineHeight(40));
  EXPECT_GT(big.glyphs[2].rect.height, l.glyphs[1].rect.height) << "the sized consonant is bigger";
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
