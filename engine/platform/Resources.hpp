#pragma once
// Files shipped with the app (fallback pictures as raw bytes, the version text), loaded by a
// path relative to the resources folder: "_QuorzelBasic/pp/<name>", "VDMversion".
//
// The folder is the app's resourcesDir when set, else $WD_RESOURCES, else "resources" beside
// the executable. Absolute paths and paths with a ".." component are refused, so a name taken
// from a server reply can never reach outside the folder.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/App.hpp"
#include "engine/platform/Environment.hpp"

namespace engine {

class Resources final : public Service {
 public:
  explicit Resources(App& app);
  explicit Resources(std::filesystem::path root);

  // $WD_RESOURCES when set, else "resources" beside the running executable.
  static std::filesystem::path defaultRoot(const EnvLookup& env = systemEnvironment());
  // True for a relative path without "..", empty or NUL parts ("a/b.jpg"); "\" counts as a
  // separator too.
  static bool isSafeRelativePath(std::string_view relativePath);

  const std::filesystem::path& root() const { return root_; }
  // The file's full path when the relative path is safe; nothing otherwise (whether or not
  // the file exists).
  std::optional<std::filesystem::path> resolve(std::string_view relativePath) const;
  bool exists(std::string_view relativePath) const;
  // The file's bytes or text; nothing when refused, missing or unreadable.
  std::optional<std::vector<std::uint8_t>> bytes(std::string_view relativePath) const;
  std::optional<std::string> text(std::string_view relativePath) const;

 private:
  std::filesystem::path root_;
};

}  // namespace engine
