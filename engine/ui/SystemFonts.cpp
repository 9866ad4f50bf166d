/*
 * Answers font look-ups by building a fontconfig pattern, letting fontconfig match or sort the
 * installed fonts against it, and reading the file path and face index from the result. One
 * configuration, loaded with the singleton, serves both kinds of query. A style look-up matches
 * afresh on each call, while fallbacks walk a sorted list kept per family, so only the first
 * fallback for a family pays for the sort.
 */
#include "engine/ui/SystemFonts.hpp"

#include <fontconfig/fontconfig.h>

#include <map>

namespace engine {

namespace {

std::optional<FontFile> fileOf(FcPattern* font) {
  FcChar8* path = nullptr;
  // The path belongs to the pattern, so it is copied into the FontFile before the caller destroys
  // the pattern.
  if (FcPatternGetString(font, FC_FILE, 0, &path) != FcResultMatch || !path) return std::nullopt;
  int index = 0;
  FcPatternGetInteger(font, FC_INDEX, 0, &index);
  return FontFile{reinterpret_cast<const char*>(path), index};
}

bool flag(FcPattern* font, const char* name) {
  FcBool value = FcFalse;
  return FcPatternGetBool(font, name, 0, &value) == FcResultMatch && value == FcTrue;
}

}  // namespace

struct SystemFonts::Impl {
  FcConfig* config = FcInitLoadConfigAndFonts();
  // Every installed font in fontconfig's order for a family, made at the first fallback.
  std::map<std::string, FcFontSet*, std::less<>> sorted;

  ~Impl() {
    // FcFini expects fontconfig's objects to be released already, so the sets and the
    // configuration go first.
    for (auto& [family, set] : sorted) FcFontSetDestroy(set);
    if (config) FcConfigDestroy(config);
    FcFini();  // fontconfig's own caches; nothing else in the game uses it
  }

  // A pattern for the family, completed the way fontconfig completes a program's request.
  FcPattern* request(const std::string& family, bool bold, bool italic) const {
    FcPattern* p = FcPatternCreate();
    FcPatternAddString(p, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(p, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(p, FC_SLANT, italic ? FC_SLANT_OBLIQUE : FC_SLANT_ROMAN);
    // The configuration's rules run before the defaults, which only fill in what is still unset.
    FcConfigSubstitute(config, p, FcMatchPattern);
    FcDefaultSubstitute(p);
    return p;
  }

  FcFontSet* sortedFor(const std::string& family) {
    if (auto it = sorted.find(family); it != sorted.end()) return it->second;
    FcPattern* p = request(family, false, false);
    FcResult result = FcResultNoMatch;
    // Not trimmed: trimming would drop fonts whose characters earlier ones cover, yet fallbackFor
    // may pass over those earlier ones as bitmap or colour fonts.
    FcFontSet* set = FcFontSort(config, p, FcFalse, nullptr, &result);
    FcPatternDestroy(p);
    sorted.emplace(family, set);
    return set;
  }
};

SystemFonts& SystemFonts::get() {
  static SystemFonts fonts;
  return fonts;
}

SystemFonts::SystemFonts() : impl_(std::make_unique<Impl>()) {}
SystemFonts::~SystemFonts() = default;

std::optional<FontFile> SystemFonts::find(const std::string& family, bool bold, bool italic) {
  if (!impl_->config) return std::nullopt;
  FcPattern* p = impl_->request(family, bold, italic);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(impl_->config, p, &result);
  FcPatternDestroy(p);
  if (!match) return std::nullopt;
  auto file = fileOf(match);
  FcPatternDestroy(match);
  return file;
}

std::optional<FontFile> SystemFonts::fallbackFor(const std::string& family, char32_t cp) {
  if (!impl_->config) return std::nullopt;
  FcFontSet* set = impl_->sortedFor(family);
  if (!set) return std::nullopt;
  for (int i = 0; i < set->nfont; ++i) {
    FcPattern* font = set->fonts[i];
    FcCharSet* chars = nullptr;
    if (FcPatternGetCharSet(font, FC_CHARSET, 0, &chars) != FcResultMatch || !FcCharSetHasChar(chars, FcChar32(cp)))
      continue;
    if (!flag(font, FC_SCALABLE) || flag(font, FC_COLOR)) continue;
    if (auto file = fileOf(font)) return file;
  }
  return std::nullopt;
}

}  // namespace engine
