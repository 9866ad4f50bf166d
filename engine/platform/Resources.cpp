/*
 * Maps relative names to paths under one root folder, which is fixed at construction. Each lookup
 * passes through resolve(), which checks the name's text before joining it, so a refused name is
 * logged and never reaches Files.
 */
#include "engine/platform/Resources.hpp"


#include "engine/core/Log.hpp"
#include "engine/platform/Files.hpp"

namespace fs = std::filesystem;

namespace engine {
namespace {

// Largest shipped file we read whole: far above any fallback picture.
constexpr std::size_t kMaxResourceBytes = 64u * 1024u * 1024u;

fs::path executableFolder() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  return exe.parent_path();
}

}  // namespace

Resources::Resources(App& app) : root_(app.config().resourcesDir) {
  if (root_.empty()) root_ = defaultRoot();
}

Resources::Resources(fs::path root) : root_(std::move(root)) {}

fs::path Resources::defaultRoot(const EnvLookup& env) {
  if (auto value = env("WD_RESOURCES"); value && !value->empty()) return *value;
  const fs::path folder = executableFolder();
  // When the executable's link cannot be read, the folder is taken relative to the working
  // directory.
  return folder.empty() ? fs::path("resources") : folder / "resources";
}

bool Resources::isSafeRelativePath(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.front() == '\\') return false;
  std::size_t start = 0;
  // The bound is <= so that a trailing separator yields one last empty part: for "a/" the second
  // pass starts at 2, equal to the size, and the path is refused. For "a/b" start ends at 4, past
  // the size of 3, and the loop stops.
  while (start <= path.size()) {
    std::size_t end = path.find_first_of("/\\", start);
    if (end == std::string_view::npos) end = path.size();
    const std::string_view part = path.substr(start, end - start);
    if (part.empty() || part == "..") return false;
    for (unsigned char c : part) {
      if (c == 0) return false;
    }
    start = end + 1;
  }
  return true;
}

std::optional<fs::path> Resources::resolve(std::string_view relativePath) const {
  if (!isSafeRelativePath(relativePath)) {
    logWarning("Resources: refused path \"" + std::string(relativePath.substr(0, 200)) + "\"");
    return std::nullopt;
  }
  // The check has to come first: joining an absolute path with / would discard root_ altogether.
  return root_ / fs::path(std::string(relativePath));
}

bool Resources::exists(std::string_view relativePath) const {
  auto path = resolve(relativePath);
  return path && Files::isFile(*path);
}

std::optional<std::vector<std::uint8_t>> Resources::bytes(std::string_view relativePath) const {
  auto path = resolve(relativePath);
  if (!path) return std::nullopt;
  return Files::readBytes(*path, kMaxResourceBytes);
}

std::optional<std::string> Resources::text(std::string_view relativePath) const {
  auto path = resolve(relativePath);
  if (!path) return std::nullopt;
  return Files::readText(*path, kMaxResourceBytes);
}

}  // namespace engine
