#pragma once
// The fonts installed on the system, found through fontconfig: the file of a family in a
// style, and, for a character a family lacks, the installed font that has it, in fontconfig's
// order of preference for that family (the order the desktop's own programs fall back in).
// One per process, made at first use; main thread only. Without fontconfig's configuration
// every look-up finds nothing.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace engine {

struct FontFile {
  std::string path;
  int index = 0;  // the face in a font collection
};

class SystemFonts {
 public:
  static SystemFonts& get();
  ~SystemFonts();
  SystemFonts(const SystemFonts&) = delete;
  SystemFonts& operator=(const SystemFonts&) = delete;

  // fontconfig's best match for the family in that weight and slant: the family's own file
  // when it is installed, else the closest installed font.
  std::optional<FontFile> find(const std::string& family, bool bold, bool italic);
  // The first installed font, in fontconfig's order for `family`, that has a glyph for `cp`
  // and can be drawn at any size in one colour (bitmap-only and colour fonts are passed over).
  std::optional<FontFile> fallbackFor(const std::string& family, char32_t cp);

 private:
  SystemFonts();
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
