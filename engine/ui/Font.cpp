#include "engine/ui/Font.hpp"

// Index: faces, sizes and the glyph cache; shaping; rich-text parsing; line breaking; placing.

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string_view>
#include <type_traits>
#include <unordered_map>

#include "engine/core/Log.hpp"
#include "engine/platform/Utf8.hpp"
#include "engine/ui/FontAtlas.hpp"
#include "engine/ui/SystemFonts.hpp"

namespace engine {

// ---- faces, sizes and the glyph cache ----

namespace {

struct Metrics {
  float ascender = 0, height = 0;
};

struct Glyph {
  float advance = 0;
  int left = 0, top = 0, width = 0, height = 0;
  AtlasPlace place;
  bool hasBitmap = false;
};

// A character of the text with its rich-text style, the face that draws it, and, once shaped,
// the advance of the cluster it starts (the characters after the first of a cluster take none).
struct Item {
  char32_t cp;
  std::uint8_t style;
  std::uint16_t size;
  Color color;
  int face = 0;
  float advance = 0;
  bool clusterStart = true;
};

// A glyph as HarfBuzz placed it: its index in its face, the first character of its cluster, and
// its advance and offset in pixels (dy up).
struct Shaped {
  std::uint32_t glyph = 0;
  std::uint32_t cluster = 0;
  float advance = 0, dx = 0, dy = 0;
};

bool isControl(char32_t cp) { return cp < 0x20; }

// Letters of the scripts written from the right: Hebrew and Arabic (with its supplements and
// presentation forms).
bool isRightToLeft(char32_t cp) {
  return (cp >= 0x0590 && cp <= 0x08FF) || (cp >= 0xFB1D && cp <= 0xFDFF) || (cp >= 0xFE70 && cp <= 0xFEFF);
}
// A character that sets a text's direction: a letter of some script (not a digit, blank,
// punctuation or symbol of the shared blocks).
bool setsDirection(char32_t cp) {
  if (cp < 0x80) return (cp >= U'A' && cp <= U'Z') || (cp >= U'a' && cp <= U'z');
  if (cp < 0xC0) return false;
  if (cp >= 0x2000 && cp <= 0x2BFF) return false;  // punctuation, symbols, arrows, shapes
  if (cp >= 0x3000 && cp <= 0x303F) return false;  // CJK punctuation
  if (cp >= 0xFE00 && cp <= 0xFE0F) return false;  // variation selectors
  if (cp >= 0x0660 && cp <= 0x0669) return false;  // Arabic-Indic digits
  if (cp >= 0x06F0 && cp <= 0x06F9) return false;  // Persian digits
  return true;
}

// Characters that belong to the one before them and should come from its face when it has them:
// combining marks, joiners and variation selectors.
bool joinsPrevious(char32_t cp) {
  if (cp == 0x200C || cp == 0x200D || (cp >= 0xFE00 && cp <= 0xFE0F)) return true;
  switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), hb_codepoint_t(cp))) {
    case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK:
      return true;
    default:
      return false;
  }
}

int clampSize(int size) { return size <= 0 ? Font::kDefaultSize : std::min(size, Font::kMaxSize); }

}  // namespace

struct Font::Impl {
  // Faces are numbered: 0-3 the family's styles, 4 on the installed fonts it falls back to.
  static constexpr int kFirstFallback = 4;
  FT_Library library = nullptr;
  FT_Face faces[4] = {};
  int faceSize[4] = {0, 0, 0, 0};
  // Other installed fonts, opened the first time one of their characters is drawn, and for each
  // character the family lacks, the one it comes from (-1: no installed font has it).
  struct Fallback {
    FontFile file;
    FT_Face face = nullptr;
    int size = 0;
  };
  std::vector<Fallback> fallbacks;
  std::unordered_map<char32_t, int> fallbackOf;
  FontAtlas atlas;
  // Glyphs by face, size and glyph index.
  std::unordered_map<std::uint64_t, Glyph> glyphs;
  // HarfBuzz's view of a face at a size, and the shaped runs of text met so far (by face, size
  // and characters), so a text drawn every frame is shaped once.
  std::unordered_map<std::uint32_t, hb_font_t*> shapers;
  std::unordered_map<std::u32string, std::vector<Shaped>> shapedRuns;
  hb_buffer_t* buffer = hb_buffer_create();
  std::u32string runKey;
  std::vector<Shaped> shaped;
  // The text being laid out runs from the right (its first letter is of a right-to-left script).
  bool rightToLeft = false;
  std::unordered_map<std::uint32_t, Metrics> metrics;
  size_t rendered = 0;
  // Reused between layouts.
  struct Range {
    size_t begin, end;
  };
  std::vector<Item> items;
  std::vector<Range> ranges;
  std::u32string codepoints;
  std::vector<Color> colorStack;
  std::vector<int> sizeStack;
  TextLayout measured;

  ~Impl() {
    for (auto& [key, font] : shapers) hb_font_destroy(font);
    hb_buffer_destroy(buffer);
    for (FT_Face f : faces)
      if (f) FT_Done_Face(f);
    for (Fallback& f : fallbacks) FT_Done_Face(f.face);
    if (library) FT_Done_FreeType(library);
  }

  int faceIndex(int style) const { return faces[style] ? style : faces[style & 1] ? (style & 1) : 0; }

  FT_Face faceById(int id) const {
    return id < kFirstFallback ? faces[id] : fallbacks[size_t(id - kFirstFallback)].face;
  }

  // Face `id` set to `size` pixels.
  FT_Face sizedFace(int id, int size) {
    FT_Face f = faceById(id);
    int& current = id < kFirstFallback ? faceSize[id] : fallbacks[size_t(id - kFirstFallback)].size;
    if (current != size) {
      FT_Set_Pixel_Sizes(f, 0, FT_UInt(size));
      current = size;
    }
    return f;
  }

  // The face that draws `cp` in `style`: the family's, else the installed font that has it; a
  // mark or joiner stays with the face of the character before it (`previous`, -1 for none)
  // when that face has it, so the two are shaped together.
  int faceFor(int style, char32_t cp, int previous) {
    const int own = faceIndex(style);
    if (cp <= U' ') return own;
    if (previous >= 0 && joinsPrevious(cp)) {
      if (cp == 0x200C || cp == 0x200D || FT_Get_Char_Index(faceById(previous), FT_ULong(cp)) != 0) return previous;
    }
    if (FT_Get_Char_Index(faces[own], FT_ULong(cp)) != 0) return own;
    auto [it, fresh] = fallbackOf.try_emplace(cp, -1);
    if (fresh) it->second = openFallback(cp);
    return it->second < 0 ? own : kFirstFallback + it->second;  // none: the family's empty box
  }

  int openFallback(char32_t cp) {
    const char* family = faces[0]->family_name;
    const auto file = SystemFonts::get().fallbackFor(family ? family : "sans-serif", cp);
    if (!file) return -1;
    int at = -1;
    for (size_t i = 0; i < fallbacks.size(); ++i)
      if (fallbacks[i].file.path == file->path && fallbacks[i].file.index == file->index) at = int(i);
    if (at < 0) {
      FT_Face face = nullptr;
      if (FT_New_Face(library, file->path.c_str(), FT_Long(file->index), &face) != 0) {
        logWarning("font: cannot open " + file->path);
        return -1;
      }
      fallbacks.push_back({*file, face, 0});
      at = int(fallbacks.size()) - 1;
    }
    // fontconfig's list of characters and the font's own table might not agree.
    return FT_Get_Char_Index(fallbacks[size_t(at)].face, FT_ULong(cp)) != 0 ? at : -1;
  }

  const Metrics& metricsOf(int style, int size) {
    const std::uint32_t key = std::uint32_t(style) << 16 | std::uint32_t(size);
    auto it = metrics.find(key);
    if (it != metrics.end()) return it->second;
    FT_Face f = sizedFace(faceIndex(style), size);
    Metrics m;
    m.ascender = std::round(float(f->size->metrics.ascender) / 64.0f);
    m.height = std::round(float(f->size->metrics.height) / 64.0f);
    return metrics.emplace(key, m).first->second;
  }

  const Glyph& glyph(int face, int size, std::uint32_t index) {
    const std::uint64_t key = std::uint64_t(face) << 48 | std::uint64_t(size) << 32 | std::uint64_t(index);
    auto it = glyphs.find(key);
    if (it != glyphs.end()) return it->second;
    Glyph g;
    FT_Face f = sizedFace(face, size);
    FT_Int32 load = FT_LOAD_RENDER;
    if (face >= kFirstFallback) load |= FT_LOAD_NO_BITMAP;  // some fonts carry one-bit pictures for small sizes
    if (FT_Load_Glyph(f, FT_UInt(index), load) == 0) {
      const FT_GlyphSlot slot = f->glyph;
      g.advance = float(slot->advance.x) / 64.0f;
      g.left = slot->bitmap_left;
      g.top = slot->bitmap_top;
      g.width = int(slot->bitmap.width);
      g.height = int(slot->bitmap.rows);
      if (g.width > 0 && g.height > 0 && slot->bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
        auto place = atlas.add(g.width, g.height, slot->bitmap.buffer, slot->bitmap.pitch);
        if (!place && atlas.takeCleared()) {
          // The atlas was full and is empty again: every cached place is gone.
          glyphs.clear();
          place = atlas.add(g.width, g.height, slot->bitmap.buffer, slot->bitmap.pitch);
        }
        if (place) {
          g.place = *place;
          g.hasBitmap = true;
          ++rendered;
        }
      }
    }
    return glyphs.emplace(key, g).first->second;
  }

  // HarfBuzz's font for face `id` at `size`; the face must be set to that size while shaping.
  hb_font_t* shaper(int id, int size) {
    const std::uint32_t key = std::uint32_t(id) << 16 | std::uint32_t(size);
    auto it = shapers.find(key);
    if (it != shapers.end()) return it->second;
    hb_font_t* font = hb_ft_font_create_referenced(sizedFace(id, size));
    // Hinted advances, the ones the glyphs are rendered with.
    hb_ft_font_set_load_flags(font, id >= kFirstFallback ? FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP : FT_LOAD_DEFAULT);
    return shapers.emplace(key, font).first->second;
  }

  // The glyphs of items [begin, end), all of one face and size, clusters counted from `begin`.
  const std::vector<Shaped>& shapeRun(size_t begin, size_t end) {
    const int face = items[begin].face, size = items[begin].size;
    runKey.assign({char32_t(face), char32_t(size), char32_t(rightToLeft)});
    for (size_t k = begin; k < end; ++k) runKey.push_back(items[k].cp);
    auto [it, fresh] = shapedRuns.try_emplace(runKey);
    if (!fresh) return it->second;
    if (shapedRuns.size() > 4096) {  // a text that keeps changing: start the cache again
      shapedRuns.clear();
      it = shapedRuns.try_emplace(runKey).first;
    }
    hb_buffer_clear_contents(buffer);
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(runKey.data() + 3), int(end - begin), 0,
                        int(end - begin));
    // One direction per text; script and language come from the characters.
    hb_buffer_set_direction(buffer, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer);
    // No kerning anywhere, and no ligatures in the alphabets the family draws: Latin, Greek and
    // Cyrillic text keep one glyph per letter at the advances they always had.
    static const hb_feature_t kOff[] = {{HB_TAG('k', 'e', 'r', 'n'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
                                        {HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END}};
    const hb_script_t script = hb_buffer_get_script(buffer);
    const bool alphabet = script == HB_SCRIPT_LATIN || script == HB_SCRIPT_GREEK || script == HB_SCRIPT_CYRILLIC ||
                          script == HB_SCRIPT_COMMON;
    hb_font_t* font = shaper(face, size);
    sizedFace(face, size);
    hb_shape(font, buffer, kOff, alphabet ? 2 : 1);
    unsigned count = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &count);
    std::vector<Shaped>& out = it->second;
    out.reserve(count);
    for (unsigned g = 0; g < count; ++g)
      out.push_back({info[g].codepoint, info[g].cluster, float(pos[g].x_advance) / 64.0f,
                     float(pos[g].x_offset) / 64.0f, float(pos[g].y_offset) / 64.0f});
    if (rightToLeft) {
      // HarfBuzz hands right-to-left glyphs over from the left, clusters falling: put the
      // clusters back in the text's order, each keeping its glyphs in drawing order.
      std::vector<Shaped> logical;
      logical.reserve(out.size());
      for (size_t endOf = out.size(); endOf > 0;) {
        size_t first = endOf - 1;
        while (first > 0 && out[first - 1].cluster == out[endOf - 1].cluster) --first;
        logical.insert(logical.end(), out.begin() + std::ptrdiff_t(first), out.begin() + std::ptrdiff_t(endOf));
        endOf = first;
      }
      out.swap(logical);
    }
    return out;
  }

  // Faces, shaped glyphs and cluster advances for `items`. Runs break where the face or the size
  // changes and at control characters, which take no glyph (a tab is four spaces wide).
  void shapeItems() {
    shaped.clear();
    int previous = -1;
    for (Item& it : items) {
      it.face = faceFor(it.style, it.cp, previous);
      previous = isControl(it.cp) ? -1 : it.face;
      it.advance = 0;
      it.clusterStart = false;
    }
    for (size_t begin = 0; begin < items.size();) {
      Item& first = items[begin];
      if (isControl(first.cp)) {
        first.clusterStart = true;
        if (first.cp == U'\t') {
          FT_Face f = sizedFace(first.face, first.size);
          first.advance = 4.0f * glyph(first.face, first.size, FT_Get_Char_Index(f, U' ')).advance;
        }
        ++begin;
        continue;
      }
      size_t end = begin + 1;
      while (end < items.size() && !isControl(items[end].cp) && items[end].face == first.face &&
             items[end].size == first.size)
        ++end;
      for (const Shaped& g : shapeRun(begin, end)) {
        Item& cluster = items[begin + g.cluster];
        cluster.clusterStart = true;
        cluster.advance += g.advance;
        shaped.push_back(g);
        shaped.back().cluster += std::uint32_t(begin);
      }
      begin = end;
    }
  }
};

Font& Font::standard() {
  static Font font = [] {
    static const char* const kFiles[4] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf",
                                          "DejaVuSans-BoldOblique.ttf"};
    const char* dir = std::getenv("WD_FONT_DIR");
    std::string paths[4];
    for (int style = 0; style < 4; ++style) {
      if (dir && *dir) {
        paths[style] = (std::filesystem::path(dir) / kFiles[style]).string();
      } else if (auto file = SystemFonts::get().find("DejaVu Sans", style & 1, style & 2)) {
        paths[style] = file->path;
      } else {  // no fontconfig: where Debian puts the files
        paths[style] = (std::filesystem::path("/usr/share/fonts/truetype/dejavu") / kFiles[style]).string();
      }
    }
    return Font(paths[0], paths[1], paths[2], paths[3]);
  }();
  return font;
}

Font::Font(const std::string& regular, const std::string& bold, const std::string& italic,
           const std::string& boldItalic)
    : impl_(std::make_unique<Impl>()) {
  if (FT_Init_FreeType(&impl_->library) != 0) {
    impl_->library = nullptr;
    logError("font: FreeType did not start");
    return;
  }
  const std::string* paths[4] = {&regular, &bold, &italic, &boldItalic};
  for (int i = 0; i < 4; ++i) {
    if (paths[i]->empty()) continue;
    if (FT_New_Face(impl_->library, paths[i]->c_str(), 0, &impl_->faces[i]) != 0) {
      impl_->faces[i] = nullptr;
      logWarning("font: cannot open " + *paths[i]);
    }
  }
  if (!impl_->faces[0]) logError("font: no regular face, text will not be drawn");
}

Font::~Font() = default;

bool Font::valid() const { return impl_->faces[0] != nullptr; }
const Texture* Font::atlas() const { return &impl_->atlas.texture(); }
std::uint64_t Font::atlasGeneration() const { return impl_->atlas.generation(); }
size_t Font::glyphsRendered() const { return impl_->rendered; }

float Font::lineHeight(int size, FontStyle style) {
  return valid() ? impl_->metricsOf(int(style), clampSize(size)).height : 0.0f;
}
float Font::ascender(int size, FontStyle style) {
  return valid() ? impl_->metricsOf(int(style), clampSize(size)).ascender : 0.0f;
}

// ---- rich-text parsing ----

namespace {

std::optional<Color> parseColor(std::string v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) v = v.substr(1, v.size() - 2);
  if (!v.empty() && v[0] == '#') {
    if (v.size() != 7 && v.size() != 9) return std::nullopt;
    unsigned vals[4] = {0, 0, 0, 255};
    for (size_t k = 0; k * 2 + 1 < v.size(); ++k) {
      const std::string byte = v.substr(1 + k * 2, 2);
      if (!std::isxdigit(static_cast<unsigned char>(byte[0])) || !std::isxdigit(static_cast<unsigned char>(byte[1])))
        return std::nullopt;
      vals[k] = unsigned(std::strtoul(byte.c_str(), nullptr, 16));
    }
    return Color(float(vals[0]) / 255.0f, float(vals[1]) / 255.0f, float(vals[2]) / 255.0f, float(vals[3]) / 255.0f);
  }
  for (char& c : v) c = char(std::tolower(static_cast<unsigned char>(c)));
  struct Named {
    const char* name;
    Color color;
  };
  static const Named names[] = {
      {"red", {1, 0, 0}},     {"green", {0, 0.5f, 0}},   {"blue", {0, 0, 1}},    {"white", {1, 1, 1}},
      {"black", {0, 0, 0}},   {"yellow", {1, 1, 0}},     {"cyan", {0, 1, 1}},    {"magenta", {1, 0, 1}},
      {"grey", {0.5f, 0.5f, 0.5f}}, {"gray", {0.5f, 0.5f, 0.5f}}, {"orange", {1, 0.65f, 0}},
  };
  for (const Named& n : names)
    if (v == n.name) return n.color;
  return std::nullopt;
}

// The rich-text state while parsing: what a tag changes, and whether it was a tag at all. The
// colour and size stacks are the font's, reused from one layout to the next.
struct RichState {
  int bold = 0, italic = 0;
  std::vector<Color>& colors;
  std::vector<int>& sizes;

  RichState(std::vector<Color>& c, std::vector<int>& s) : colors(c), sizes(s) {
    colors.clear();
    sizes.clear();
  }

  bool apply(std::u32string_view tag32) {
    std::string tag;
    for (char32_t c : tag32) {
      if (c > 0x7e) return false;
      tag.push_back(char(c));
    }
    std::string lower = tag;
    for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
    auto close = [](auto& stackOrCount) {
      if constexpr (std::is_same_v<std::decay_t<decltype(stackOrCount)>, int>) {
        if (stackOrCount == 0) return false;
        --stackOrCount;
      } else {
        if (stackOrCount.empty()) return false;
        stackOrCount.pop_back();
      }
      return true;
    };
    if (lower == "b") {
      ++bold;
      return true;
    }
    if (lower == "i") {
      ++italic;
      return true;
    }
    if (lower == "/b") return close(bold);
    if (lower == "/i") return close(italic);
    if (lower == "/color") return close(colors);
    if (lower == "/size") return close(sizes);
    if (lower.rfind("color=", 0) == 0) {
      auto c = parseColor(tag.substr(6));
      if (!c) return false;
      colors.push_back(*c);
      return true;
    }
    if (lower.rfind("size=", 0) == 0) {
      const std::string n = lower.substr(5);
      if (n.empty() || n.size() > 4 || !std::all_of(n.begin(), n.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
        return false;
      const int size = std::atoi(n.c_str());
      if (size <= 0) return false;
      sizes.push_back(std::min(size, Font::kMaxSize));
      return true;
    }
    return false;
  }
};

}  // namespace

// ---- line breaking and placing ----

TextLayout Font::layout(std::string_view text, const Rect& rect, const TextSettings& s) {
  TextLayout out;
  layout(text, rect, s, out);
  return out;
}

void Font::layout(std::string_view text, const Rect& rect, const TextSettings& s, TextLayout& out) {
  out.glyphs.clear();
  out.bounds = {rect.x, rect.y, 0, 0};
  out.texture = nullptr;
  out.atlasGeneration = 0;
  if (!valid()) {
    out.lines.clear();
    return;
  }
  Impl& im = *impl_;
  const int baseSize = clampSize(s.fontSize);
  const int baseStyle = int(s.fontStyle);
  std::u32string& cps = impl_->codepoints;
  decodeUtf8(text, cps);

  for (int attempt = 0; attempt < 3; ++attempt) {
    const std::uint64_t generation = im.atlas.generation();
    out.glyphs.clear();

    // 1. Characters with their style, size and colour.
    std::vector<Item>& items = im.items;
    items.clear();
    RichState rich(im.colorStack, im.sizeStack);
    for (size_t i = 0; i < cps.size(); ++i) {
      if (s.richText && cps[i] == U'<') {
        const size_t close = cps.find(U'>', i + 1);
        if (close != std::u32string::npos && close - i <= 64 &&
            rich.apply(std::u32string_view(cps).substr(i + 1, close - i - 1))) {
          i = close;
          continue;
        }
      }
      const int style = baseStyle | (rich.bold > 0 ? 1 : 0) | (rich.italic > 0 ? 2 : 0);
      items.push_back({cps[i], std::uint8_t(style), std::uint16_t(rich.sizes.empty() ? baseSize : rich.sizes.back()),
                       rich.colors.empty() ? s.color : rich.colors.back()});
    }
    im.rightToLeft = false;
    for (const Item& it : items)
      if (setsDirection(it.cp)) {
        im.rightToLeft = isRightToLeft(it.cp);
        break;
      }
    im.shapeItems();

    // 2. Lines: hard breaks at line feeds; with wrapping, soft breaks at the last space that
    //    keeps the line inside the width, or before the first cluster that does not fit.
    std::vector<Impl::Range>& ranges = im.ranges;
    ranges.clear();
    const bool wrap = s.wordWrap && rect.width > 0;
    size_t begin = 0;
    float pen = 0;
    std::ptrdiff_t lastSpace = -1;
    for (size_t i = 0; i < items.size(); ++i) {
      const char32_t cp = items[i].cp;
      if (cp == U'\n') {
        ranges.push_back({begin, i});
        begin = i + 1;
        pen = 0;
        lastSpace = -1;
        continue;
      }
      const float adv = items[i].advance;
      const bool space = cp == U' ' || cp == U'\t';
      if (wrap && !space && i > begin && items[i].clusterStart && pen + adv > rect.width + 0.01f) {
        if (lastSpace >= std::ptrdiff_t(begin)) {
          ranges.push_back({begin, size_t(lastSpace)});
          begin = size_t(lastSpace) + 1;
        } else {
          ranges.push_back({begin, i});
          begin = i;
        }
        pen = 0;
        for (size_t k = begin; k < i; ++k) pen += items[k].advance;
        lastSpace = -1;
      }
      if (space) lastSpace = std::ptrdiff_t(i);
      pen += adv;
    }
    ranges.push_back({begin, items.size()});

    // 3. Line sizes. The lines of the last layout are reused, so their texts keep their storage.
    const Metrics& base = im.metricsOf(baseStyle, baseSize);
    float total = 0;
    out.lines.resize(ranges.size());
    for (size_t li = 0; li < ranges.size(); ++li) {
      const Impl::Range& r = ranges[li];
      TextLine& line = out.lines[li];
      line.text.clear();
      line.firstGlyph = line.glyphCount = 0;
      line.x = line.y = 0;
      float ascender = 0, height = 0;
      float width = 0, visible = 0;
      for (size_t k = r.begin; k < r.end; ++k) {
        const Metrics& m = im.metricsOf(items[k].style, items[k].size);
        ascender = std::max(ascender, m.ascender);
        height = std::max(height, m.height);
        width += items[k].advance;
        if (items[k].cp != U' ' && items[k].cp != U'\t') visible = width;
        appendUtf8(line.text, items[k].cp);
      }
      if (r.begin == r.end) {
        ascender = base.ascender;
        height = base.height;
      }
      line.width = visible;  // trailing spaces take no room
      line.height = std::round(height * s.lineSpacing);
      line.baseline = ascender;  // relative for now
      total += line.height;
    }

    // 4. Places.
    const int row = int(s.alignment) / 3, col = int(s.alignment) % 3;
    float y = rect.y + (row == 0 ? 0.0f : row == 1 ? (rect.height - total) * 0.5f : rect.height - total);
    y = std::round(y);
    float minX = 0, maxX = 0;
    const std::vector<Shaped>& shaped = im.shaped;
    size_t next = 0;
    for (size_t li = 0; li < ranges.size(); ++li) {
      TextLine& line = out.lines[li];
      const float x = std::round(rect.x + (col == 0 ? 0.0f
                                           : col == 1 ? (rect.width - line.width) * 0.5f
                                                      : rect.width - line.width));
      line.x = x;
      line.y = y;
      line.baseline = y + line.baseline;
      line.firstGlyph = int(out.glyphs.size());
      // The glyphs of the line's clusters, in order (a space a soft break took has its glyph
      // skipped); control characters only move the pen.
      while (next < shaped.size() && shaped[next].cluster < ranges[li].begin) ++next;
      // Right to left, the clusters stand from the line's right end leftwards, the glyphs of
      // each in drawing order from its left edge.
      float penX = 0;
      for (size_t k = ranges[li].begin; k < ranges[li].end; ++k) {
        const Item& it = items[k];
        if (isControl(it.cp)) penX += it.advance;
        float drawX = im.rightToLeft ? line.width - (penX + it.advance) : penX;
        for (; next < shaped.size() && shaped[next].cluster == k; ++next) {
          const Shaped& sg = shaped[next];
          const Glyph& g = im.glyph(it.face, it.size, sg.glyph);
          if (g.hasBitmap) {
            GlyphQuad q;
            q.rect = {x + std::round(drawX + sg.dx) + float(g.left), line.baseline - std::round(sg.dy) - float(g.top),
                      float(g.width), float(g.height)};
            q.uv = im.atlas.uv(g.place);
            q.color = it.color;
            q.codepoint = it.cp;
            q.line = int(li);
            out.glyphs.push_back(q);
          }
          penX += sg.advance;
          drawX += sg.advance;
        }
      }
      line.glyphCount = int(out.glyphs.size()) - line.firstGlyph;
      if (li == 0 || x < minX) minX = x;
      if (li == 0 || x + line.width > maxX) maxX = x + line.width;
      y += line.height;
    }
    out.bounds = {minX, out.lines.empty() ? rect.y : out.lines.front().y, maxX - minX, total};
    out.texture = &im.atlas.texture();
    out.atlasGeneration = im.atlas.generation();
    if (generation == im.atlas.generation()) break;  // no glyph moved while laying out
  }
}

Vec2 Font::measure(std::string_view text, const TextSettings& settings, float wrapWidth) {
  TextLayout& l = impl_->measured;
  layout(text, {0, 0, settings.wordWrap ? wrapWidth : 0, 0}, settings, l);
  return {l.bounds.width, l.bounds.height};
}

}  // namespace engine
