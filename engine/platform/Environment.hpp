#pragma once
// Reading the process environment through a replaceable look-up, so that the parts that depend
// on it (folders, locale) can be tested with a table instead of the real environment.
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Gives the value of an environment variable, or nothing when it is unset.
using EnvLookup = std::function<std::optional<std::string>(std::string_view name)>;

// The real process environment (getenv). Main thread only.
EnvLookup systemEnvironment();
// A fixed table, for tests.
EnvLookup tableEnvironment(std::map<std::string, std::string, std::less<>> values);

// The user's data and state folders after the XDG rules: the variable when it holds an
// absolute path, else $HOME/.local/share (data) or $HOME/.local/state (state). Empty when
// neither the variable nor a home folder is known.
std::filesystem::path xdgDataHome(const EnvLookup& env = systemEnvironment());
std::filesystem::path xdgStateHome(const EnvLookup& env = systemEnvironment());
// The game's data folder: <appFolder> under the XDG data folder, else under the system temp
// folder when no home is known.
std::filesystem::path defaultDataDir(std::string_view appFolder, const EnvLookup& env = systemEnvironment());

}  // namespace engine
