// Whisker Dash: command line, backend choice and the start of the build list.
//
// A command line the game cannot run with ends before anything starts, with exit code 2 and
// one line that names the flag and what it got, followed by the pointer to --help.
#include <getopt.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "engine/desktop/GlBackend.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/InputScript.hpp"
#include "engine/platform/Environment.hpp"
#include "engine/platform/Files.hpp"
#include "engine/platform/UrlOpener.hpp"
#include "engine/render/Screen.hpp"
#include "engine/ui/UiServices.hpp"
#include "launch/ServerConfig.hpp"
#include "scenes/BuildList.hpp"
#include "scenes/RunReport.hpp"

namespace {

namespace fs = std::filesystem;

constexpr const char* kProgram = "whiskerdash";
constexpr int kUsageExit = 2;
constexpr long long kScreenshotFrames = 60;

constexpr const char* kUsage =
    "Usage: whiskerdash [flags]\n"
    "\n"
    "  --headless          run without a window (also chosen when no display is present)\n"
    "  --frames N          stop after N frames and exit 0; 0, the default, runs until the\n"
    "                      window is closed (headless: until the game is interrupted)\n"
    "  --fixed-dt S        manual clock: every frame advances S seconds, S above 0\n"
    "                      (reproducible runs); default: the real clock\n"
    "  --data-dir PATH     keep the preference store and caches in PATH, made when missing;\n"
    "                      default: $XDG_DATA_HOME/whiskerdash, else ~/.local/share/whiskerdash\n"
    "  --seed N            seed of the random source; 0, the default, picks a random seed\n"
    "                      and prints it, so that the run can be repeated with --seed\n"
    "  --scene NAME        start in scene NAME; default: build index 0 (\"PrePostAd\")\n"
    "  --input PATH        play the input script in PATH (keys, taps, one action a line) from\n"
    "                      the first frame\n"
    "  --server URL        the promotion server, \"https://host[:port]\" or \"http://host[:port]\"\n"
    "                      (an IPv6 host in brackets, port 1-65535); default: none, the\n"
    "                      launch picture request fails and the launch goes on without it\n"
    "  --offline           the network reads unreachable (the game's offline paths)\n"
    "  --ads ok|fail|never how the stand-in advertising network answers ad loads\n"
    "  --screenshot PATH   capture the screen to PATH (PNG) at the last frame (--frames,\n"
    "                      60 by default) and exit; needs the window\n"
    "  --version           the game's name and version\n"
    "  --help              this text\n";

struct Options {
  bool headless = false;
  long long frames = 0;
  double fixedDt = 0.0;
  std::string dataDir;
  unsigned long long seed = 0;
  std::string scene;
  std::string screenshot;
  std::string server;
  bool offline = false;
  std::string ads;  // "ok", "fail" or "never": how the stand-in advertising network answers loads
  std::string input;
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

// Prints the run's end-of-run lines at the end of its last frame, while the scene still stands.
class RunReportAtFrame final : public engine::Service {
 public:
  explicit RunReportAtFrame(engine::App& app) : app_(app) {}
  void arm(long long frame) { frame_ = frame; }
  void onEndOfFrame() override {
    if (frame_ <= 0 || app_.time().frameCount != frame_) return;
    for (const std::string& line : scenes::endOfRunLines()) std::printf("%s\n", line.c_str());
    std::fflush(stdout);
  }

 private:
  engine::App& app_;
  long long frame_ = 0;
};

template <class T>
bool parseWhole(std::string_view text, T& out) {
  const auto r = std::from_chars(text.data(), text.data() + text.size(), out);
  return r.ec == std::errc() && r.ptr == text.data() + text.size();
}

bool parseSeconds(std::string_view text, double& out) {
  // from_chars reads "nan" and "inf" too; neither is a frame time.
  return parseWhole(text, out) && std::isfinite(out) && out > 0.0;
}

enum class Parsed { Run, Help, Version, Error };

// The flags; those without a short form are numbered past every character.
enum Flag : int {
  kHeadless = 256,
  kFrames,
  kFixedDt,
  kDataDir,
  kSeed,
  kScene,
  kServer,
  kScreenshot,
  kOffline,
  kAds,
  kInput,
  kVersion,
  kHelp = 'h',
};

const option kFlags[] = {
    {"headless", no_argument, nullptr, kHeadless},
    {"frames", required_argument, nullptr, kFrames},
    {"fixed-dt", required_argument, nullptr, kFixedDt},
    {"data-dir", required_argument, nullptr, kDataDir},
    {"seed", required_argument, nullptr, kSeed},
    {"scene", required_argument, nullptr, kScene},
    {"server", required_argument, nullptr, kServer},
    {"screenshot", required_argument, nullptr, kScreenshot},
    {"offline", no_argument, nullptr, kOffline},
    {"ads", required_argument, nullptr, kAds},
    {"input", required_argument, nullptr, kInput},
    {"version", no_argument, nullptr, kVersion},
    {"help", no_argument, nullptr, kHelp},
    {nullptr, 0, nullptr, 0},
};

const char* expected(int flag) {
  switch (flag) {
    case kFrames: return "expected a whole number of frames, 0 or more";
    case kFixedDt: return "expected a number of seconds above 0";
    case kDataDir: return "expected a folder";
    case kAds: return "expected ok, fail or never";
    case kSeed: return "expected a whole number, 0 or more";
    case kScene: return "expected the name of a scene";
    case kServer: return "expected an http or https address with a host and a port from 1 to 65535";
    case kScreenshot: return "expected a file name for the PNG";
    case kInput: return "expected an input script file";
    default: return "expected a value";
  }
}

const char* flagName(int flag) {
  for (const option& o : kFlags)
    if (o.name && o.val == flag) return o.name;
  return "?";
}

std::string badValue(int flag, std::string_view value) {
  return "--" + std::string(flagName(flag)) + ": " + expected(flag) + ", got '" + std::string(value) + "'";
}

Parsed parse(int argc, char** argv, Options& o, std::string& error) {
  opterr = 0;  // the messages are ours
  optind = 1;
  auto bad = [&](int flag, std::string_view value) {
    error = badValue(flag, value);
    return Parsed::Error;
  };
  // The leading ':' tells a missing value (':') from an unknown flag ('?').
  for (;;) {
    const int flag = getopt_long(argc, argv, ":h", kFlags, nullptr);
    if (flag == -1) break;
    const std::string_view v = optarg ? optarg : "";
    switch (flag) {
      case kHelp: return Parsed::Help;
      case kVersion: return Parsed::Version;
      case kHeadless: o.headless = true; break;
      case kFrames:
        if (!parseWhole(v, o.frames) || o.frames < 0) return bad(flag, v);
        break;
      case kFixedDt:
        if (!parseSeconds(v, o.fixedDt)) return bad(flag, v);
        break;
      case kSeed:
        if (!parseWhole(v, o.seed)) return bad(flag, v);
        break;
      case kDataDir:
        if (v.empty()) return bad(flag, v);
        o.dataDir = v;
        break;
      case kScene:
        if (v.empty()) return bad(flag, v);
        o.scene = v;
        break;
      case kScreenshot:
        if (v.empty()) return bad(flag, v);
        o.screenshot = v;
        break;
      case kOffline: o.offline = true; break;
      case kAds:
        if (v != "ok" && v != "fail" && v != "never") return bad(flag, v);
        o.ads = v;
        break;
      case kInput:
        if (v.empty()) return bad(flag, v);
        o.input = v;
        break;
      case kServer: {
        ServerConfig::Address address;
        if (!ServerConfig::parse(v, address)) return bad(flag, v);
        o.server = v;
        break;
      }
      case ':':
        error = "--" + std::string(flagName(optopt)) + ": " + expected(optopt) + ", got nothing";
        return Parsed::Error;
      default: {  // '?': a flag we do not know, or a value given to one that takes none
        const std::string_view arg = argv[optind - 1];
        if (optopt != 0 && arg.starts_with("--")) {
          error = "--" + std::string(flagName(optopt)) + ": takes no value, got '" +
                  std::string(arg.substr(arg.find('=') + 1)) + "'";
        } else if (optopt != 0) {
          error = std::string("unknown flag '-") + char(optopt) + "'";
        } else {
          const std::string given(arg.substr(0, arg.find('=')));
          std::string candidates;
          for (const option& f : kFlags)
            if (f.name && given.size() > 2 && std::string_view(f.name).starts_with(given.substr(2)))
              candidates += std::string(candidates.empty() ? "" : ", ") + "--" + f.name;
          error = candidates.empty() ? "unknown flag '" + given + "'"
                                     : "'" + given + "' is short for more than one flag: " + candidates;
        }
        return Parsed::Error;
      }
    }
  }
  if (optind < argc) {
    error = "unexpected argument '" + std::string(argv[optind]) + "' (every value follows its flag)";
    return Parsed::Error;
  }
  return Parsed::Run;
}

// Makes the --data-dir folder and checks that the game can write in it: a run whose saves
// would all be lost must not start. Empty when the folder is usable, else the reason.
std::string checkDataDir(const fs::path& folder) {
  std::error_code ec;
  const auto status = fs::status(folder, ec);
  if (fs::exists(status) && !fs::is_directory(status)) return "'" + folder.string() + "' is not a folder";
  fs::create_directories(folder, ec);
  if (ec) return "cannot make the folder '" + folder.string() + "': " + ec.message();
  // Permissions alone do not tell (a read-only file system, an administrator): try it.
  std::string probe = (folder / ".wd-write-check-XXXXXX").string();
  const int fd = ::mkstemp(probe.data());
  if (fd < 0) return "cannot write in the folder '" + folder.string() + "': " + std::strerror(errno);
  ::close(fd);
  ::unlink(probe.c_str());
  return {};
}

// A seed for a run that asked for none; never 0, which means "pick one".
unsigned long long randomSeed() {
  std::random_device device;
  unsigned long long seed = 0;
  while (seed == 0) seed = (std::uint64_t(device()) << 32) ^ device();
  return seed;
}

int usageError(const std::string& message) {
  std::fprintf(stderr, "%s: %s\n", kProgram, message.c_str());
  std::fprintf(stderr, "Try '%s --help' for the list of flags.\n", kProgram);
  return kUsageExit;
}

}  // namespace

int main(int argc, char** argv) {
  Options opt;
  std::string error;
  switch (parse(argc, argv, opt, error)) {
    case Parsed::Error: return usageError(error);
    case Parsed::Help: std::fputs(kUsage, stdout); return 0;
    case Parsed::Version: std::printf("Whisker Dash %s\n", WD_VERSION); return 0;
    case Parsed::Run: break;
  }
  if (!opt.dataDir.empty()) {
    if (const std::string why = checkDataDir(opt.dataDir); !why.empty()) {
      std::fprintf(stderr, "%s: --data-dir: %s\n", kProgram, why.c_str());
      return kUsageExit;
    }
  }
  std::optional<engine::InputScript> script;
  if (!opt.input.empty()) {
    constexpr std::size_t kScriptLimit = 16u << 20;  // far more than any script of keys and taps
    const std::optional<std::string> text = engine::Files::readText(opt.input, kScriptLimit);
    if (!text) return usageError("--input: cannot read the file '" + opt.input + "'");
    std::string why;
    script = engine::InputScript::parse(*text, &why);
    if (!script) return usageError("--input: " + opt.input + ": " + why);
  }
  const bool seedGiven = opt.seed != 0;
  if (!seedGiven) opt.seed = randomSeed();

  // A window when a display is there (and not --headless), else the same game without one.
  const bool window = !opt.headless && engine::GlBackend::displayAvailable();
  engine::AppConfig config;
  config.appIdentifier = "com.quorzel.whiskerdash";
  config.headless = !window;
  config.dataDir = opt.dataDir.empty() ? engine::defaultDataDir(config.appFolder) : std::filesystem::path(opt.dataDir);
  config.seed = opt.seed;
  if (!opt.server.empty()) config.settings["server"] = opt.server;  // read by the launch's ServerConfig
  if (opt.offline) config.settings["network.reachable"] = "0";     // reachability reads false
  if (!opt.ads.empty()) config.settings["ads.fill"] = opt.ads;     // the stand-in ad network
  if (opt.fixedDt > 0) config.clock = std::make_unique<engine::ManualClock>(opt.fixedDt);

  engine::App app(std::move(config));
  scenes::registerBuildList(app.scenes());
  if (!opt.scene.empty() && !app.scenes().hasScene(opt.scene)) {
    std::string names;
    for (int i = 0; i < app.scenes().sceneCountInBuildSettings(); ++i)
      names += (i ? ", " : "") + app.scenes().sceneName(i);
    return usageError("--scene: expected the name of a scene (" + names + "), got '" + opt.scene + "'");
  }

  if (!seedGiven) std::printf("Whisker Dash: random seed %llu (--seed %llu repeats this run)\n", opt.seed, opt.seed);
  if (opt.headless)
    std::puts("Whisker Dash: running headless");
  else if (!window)
    std::puts("Whisker Dash: no display found, running headless");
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
  const long long frames = !opt.screenshot.empty() && opt.frames == 0 ? kScreenshotFrames : opt.frames;
  if (!opt.screenshot.empty()) app.service<ScreenshotAtFrame>().arm(opt.screenshot, frames);
  // Every change of the active scene shows on its own line, for scripts that follow a run.
  app.scenes().activeSceneChanged.add(&app, [](const engine::SceneInfo&, const engine::SceneInfo& next) {
    std::printf("scene %s\n", next.name.c_str());
    std::fflush(stdout);
  });
  if (script) engine::Input::get().play(*script);
  if (!opt.scene.empty())
    app.scenes().loadScene(opt.scene);
  else
    app.scenes().loadScene(0);
  app.service<RunReportAtFrame>().arm(frames);
  app.run(frames);
  if (!opt.screenshot.empty()) {
    const auto* screen = app.findService<engine::Screen>();
    if (!screen || !screen->lastCaptureWritten()) {
      std::fprintf(stderr, "%s: no screenshot written to %s\n", kProgram, opt.screenshot.c_str());
      return 1;
    }
    std::printf("Whisker Dash: screenshot written to %s\n", opt.screenshot.c_str());
  }
  return 0;
}
