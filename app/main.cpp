// Whisker Dash: command line, backend choice and the start of the build list.
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "scenes/BuildList.hpp"

namespace {

constexpr const char* kUsage =
    "Usage: whiskerdash [options]\n"
    "  --headless        run without a window (also when no display is present)\n"
    "  --frames N        stop after N frames and exit 0\n"
    "  --fixed-dt S      manual clock: every frame advances S seconds (reproducible runs)\n"
    "  --data-dir PATH   keep the preference store and caches in PATH\n"
    "  --seed N          seed of the random source\n"
    "  --scene NAME      start in scene NAME instead of build index 0\n"
    "  --server URL      the promotion server, \"https://host[:port]\" (default: a host that never resolves)\n"
    "  --help            this text\n";

struct Options {
  bool headless = false;
  long long frames = 0;
  double fixedDt = 0.0;
  std::string dataDir;
  unsigned long long seed = 0;
  std::string scene;
  std::string server;
};

bool parseNumber(std::string_view text, double& out) {
  char* end = nullptr;
  std::string s(text);
  out = std::strtod(s.c_str(), &end);
  return !s.empty() && end && *end == '\0';
}

template <class T>
bool parseInt(std::string_view text, T& out) {
  auto r = std::from_chars(text.data(), text.data() + text.size(), out);
  return r.ec == std::errc() && r.ptr == text.data() + text.size();
}

// Returns 0 to run, 1 for an error, 2 for --help.
int parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    std::string_view a = argv[i];
    auto value = [&](std::string_view& v) {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "%s needs a value\n", argv[i]);
        return false;
      }
      v = argv[++i];
      return true;
    };
    std::string_view v;
    if (a == "--help" || a == "-h") return 2;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--frames") {
      if (!value(v) || !parseInt(v, o.frames) || o.frames < 0) return 1;
    } else if (a == "--fixed-dt") {
      if (!value(v) || !parseNumber(v, o.fixedDt) || !(o.fixedDt > 0)) return 1;
    } else if (a == "--data-dir") {
      if (!value(v)) return 1;
      o.dataDir = v;
    } else if (a == "--seed") {
      if (!value(v) || !parseInt(v, o.seed)) return 1;
    } else if (a == "--scene") {
      if (!value(v)) return 1;
      o.scene = v;
    } else if (a == "--server") {
      if (!value(v)) return 1;
      o.server = v;
    } else {
      std::fprintf(stderr, "unknown option %s\n", argv[i]);
      return 1;
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options opt;
  switch (parse(argc, argv, opt)) {
    case 1: std::fputs(kUsage, stderr); return 1;
    case 2: std::fputs(kUsage, stdout); return 0;
    default: break;
  }

  engine::AppConfig config;
  config.headless = true;  // the desktop window comes with the presentation layer
  config.dataDir = opt.dataDir;
  config.seed = opt.seed;
  if (!opt.server.empty()) config.settings["server"] = opt.server;
  if (opt.fixedDt > 0) config.clock = std::make_unique<engine::ManualClock>(opt.fixedDt);
  std::puts("Whisker Dash: running headless");

  engine::App app(std::move(config));
  scenes::registerBuildList(app.scenes());
  if (!opt.scene.empty()) {
    if (!app.scenes().hasScene(opt.scene)) {
      std::fprintf(stderr, "no scene named %s\n", opt.scene.c_str());
      return 1;
    }
    app.scenes().loadScene(opt.scene);
  } else {
    app.scenes().loadScene(0);
  }
  app.run(opt.frames);
  return 0;
}
