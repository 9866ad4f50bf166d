// Whisker Dash: command line, backend choice and the start of the build list.
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "engine/desktop/GlBackend.hpp"
#include "engine/platform/Environment.hpp"
#include "engine/platform/UrlOpener.hpp"
#include "engine/render/Screen.hpp"
#include "engine/ui/UiServices.hpp"
#include "scenes/BuildList.hpp"

namespace {

constexpr const char* kUsage =
    "Usage: whiskerdash [options]\n"
    "  --headless        run without a window (also when no display is present)\n"
    "  --frames N        stop after N frames and exit 0\n"
    "  --screenshot PATH write the picture of the last frame (--frames, 60 if not given) to\n"
    "                    PATH as PNG, then exit (needs a window)\n"
    "  --fixed-dt S      manual clock: every frame advances S seconds (reproducible runs)\n"
    "  --data-dir PATH   keep the preference store and caches in PATH\n"
    "  --seed N          seed of the random source\n"
    "  --scene NAME      start in scene NAME instead of build index 0\n"
    "  --server URL      the promotion server, \"https://host[:port]\" or \"http://host[:port]\"\n"
    "  --help            this text\n";

struct Options {
  bool headless = false;
  long long frames = 0;
  double fixedDt = 0.0;
  std::string dataDir;
  unsigned long long seed = 0;
  std::string scene;
  std::string screenshot;
  std::string server;
};

// Asks for the screen capture at the start of the frame whose picture is wanted.
class ScreenshotAtFrame final : public engine::Service {
 public:
  explicit ScreenshotAtFrame(engine::App& app) : app_(app) {}
  void arm(std::string path, long long frame) {
    path_ = std::move(path);
    frame_ = frame;
  }
  void onInput() override {
    if (!path_.empty() && app_.time().frameCount == frame_) engine::Screen::captureScreenshot(path_);
  }

 private:
  engine::App& app_;
  std::string path_;
  long long frame_ = 0;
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
    } else if (a == "--screenshot") {
      if (!value(v) || v.empty()) return 1;
      o.screenshot = v;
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

  // A window when a display is there (and not --headless), else the same game without one.
  const bool window = !opt.headless && engine::GlBackend::displayAvailable();
  engine::AppConfig config;
  config.appIdentifier = "com.quorzel.whiskerdash";
  config.headless = !window;
  config.dataDir = opt.dataDir.empty() ? engine::defaultDataDir(config.appFolder) : std::filesystem::path(opt.dataDir);
  config.seed = opt.seed;
  if (!opt.server.empty()) config.settings["server"] = opt.server;  // read by the launch's ServerConfig
  if (opt.fixedDt > 0) config.clock = std::make_unique<engine::ManualClock>(opt.fixedDt);
  if (opt.headless)
    std::puts("Whisker Dash: running headless");
  else if (!window)
    std::puts("Whisker Dash: no display found, running headless");

  engine::App app(std::move(config));
  engine::installUiServices(app);  // screen, input and the GUI pass from the first frame
  if (window) {
    auto& gl = app.service<engine::GlBackend>();
    if (gl.ok()) {
      std::printf("Whisker Dash: window open (%d x %d; F11 for full screen)\n", gl.windowWidth(), gl.windowHeight());
      // On a desktop a tapped web or store link goes to the desktop's opener; headless runs
      // only record what they would have opened.
      engine::UrlOpener::global().setMode(engine::UrlOpener::Mode::Launch);
    } else
      std::printf("Whisker Dash: %s, running headless\n", gl.error().c_str());
  }
  std::fflush(stdout);  // the start notice shows at once, also when the output goes to a pipe or a log
  const long long frames = !opt.screenshot.empty() && opt.frames == 0 ? 60 : opt.frames;
  if (!opt.screenshot.empty()) app.service<ScreenshotAtFrame>().arm(opt.screenshot, frames);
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
  app.run(frames);
  if (!opt.screenshot.empty()) {
    const auto* screen = app.findService<engine::Screen>();
    if (!screen || !screen->lastCaptureWritten()) {
      std::fprintf(stderr, "no screenshot written to %s\n", opt.screenshot.c_str());
      return 1;
    }
    std::printf("Whisker Dash: screenshot written to %s\n", opt.screenshot.c_str());
  }
  return 0;
}
