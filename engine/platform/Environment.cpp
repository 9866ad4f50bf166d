/*
 * Supplies environment look-ups, real or from a table, and derives the user's data and state
 * folders from them. Each folder function takes the look-up as an argument, so the same path rules
 * apply to both kinds.
 */
#include "engine/platform/Environment.hpp"


#include <cstdlib>

namespace engine {

EnvLookup systemEnvironment() {
  return [](std::string_view name) -> std::optional<std::string> {
    // getenv needs a terminated string, which a string_view does not promise.
    const char* value = std::getenv(std::string(name).c_str());
    if (!value) return std::nullopt;
    return std::string(value);
  };
}

EnvLookup tableEnvironment(std::map<std::string, std::string, std::less<>> values) {
  // The returned function owns the table, so it does not depend on the caller's copy.
  return [values = std::move(values)](std::string_view name) -> std::optional<std::string> {
    auto it = values.find(name);
    if (it == values.end()) return std::nullopt;
    return it->second;
  };
}

namespace {

std::filesystem::path homeFolder(const EnvLookup& env) {
  if (auto home = env("HOME"); home && !home->empty()) return *home;
  return {};
}

// With XDG_DATA_HOME=data and HOME=/home/u the relative value is dropped and the result is
// /home/u/.local/share.
std::filesystem::path xdgFolder(const EnvLookup& env, std::string_view variable, const char* fallback) {
  if (auto value = env(variable); value && !value->empty()) {
    std::filesystem::path p(*value);
    // Relative values are invalid under the XDG rules and are ignored.
    if (p.is_absolute()) return p;
  }
  std::filesystem::path home = homeFolder(env);
  if (home.empty()) return {};
  return home / fallback;
}

}  // namespace

std::filesystem::path xdgDataHome(const EnvLookup& env) { return xdgFolder(env, "XDG_DATA_HOME", ".local/share"); }
std::filesystem::path xdgStateHome(const EnvLookup& env) { return xdgFolder(env, "XDG_STATE_HOME", ".local/state"); }

std::filesystem::path defaultDataDir(std::string_view appFolder, const EnvLookup& env) {
  if (const std::filesystem::path base = xdgDataHome(env); !base.empty()) return base / appFolder;
  return std::filesystem::temp_directory_path() / appFolder;
}

}  // namespace engine
