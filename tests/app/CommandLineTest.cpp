// The game's command line as a player meets it: the built game is run with each command line
// and its exit code and output are read back.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "engine/testing/TempDir.hpp"

namespace {

namespace fs = std::filesystem;

constexpr const char* kHint = "Try 'whiskerdash --help' for the list of flags.\n";

struct GameRun {
  int exitCode = -1;
  std::string out, err;
};

struct RunOptions {
  std::vector<std::pair<std::string, std::optional<std::string>>> env{};  // nullopt: unset
  bool asNobody = false;  // drop root's rights first (root writes everywhere)
};

std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs the built game with `args`; its output goes to files, so nothing can fill a pipe.
GameRun runGame(const std::vector<std::string>& args, const RunOptions& options = {}) {
  engine::testing::TempDir outputs("wd-game-output");
  fs::permissions(outputs.path(), fs::perms(0777));
  const fs::path out = outputs / "out", err = outputs / "err";
  std::vector<std::string> argv = {WD_GAME};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<char*> cargv;
  for (std::string& a : argv) cargv.push_back(a.data());
  cargv.push_back(nullptr);

  const pid_t pid = ::fork();
  if (pid == 0) {
    const int o = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    const int e = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (o < 0 || e < 0 || ::dup2(o, 1) < 0 || ::dup2(e, 2) < 0) ::_exit(126);
    for (const auto& [name, value] : options.env) {
      if (value)
        ::setenv(name.c_str(), value->c_str(), 1);
      else
        ::unsetenv(name.c_str());
    }
    if (options.asNobody && ::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(126);
    ::execv(cargv[0], cargv.data());
    ::_exit(127);
  }
  GameRun r;
  int status = 0;
  if (pid > 0 && ::waitpid(pid, &status, 0) == pid) r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  r.out = readFile(out);
  r.err = readFile(err);
  return r;
}

// A headless run of two frames on the manual clock, keeping its data in `dataDir`.
std::vector<std::string> shortRun(const fs::path& dataDir, std::vector<std::string> more = {}) {
  std::vector<std::string> args = {"--headless", "--frames", "2", "--fixed-dt", "0.02", "--data-dir", dataDir.string()};
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

size_t count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
  return n;
}

TEST(CommandLine, BadCommandLinesNameTheProblemInOneLineAndExit2) {
  struct Case {
    std::vector<std::string> args;
    std::string line;
  } cases[] = {
      {{"--frames", "-1"}, "whiskerdash: --frames: expected a whole number of frames, 0 or more, got '-1'"},
      {{"--frames", "abc"}, "whiskerdash: --frames: expected a whole number of frames, 0 or more, got 'abc'"},
      {{"--frames=12x"}, "whiskerdash: --frames: expected a whole number of frames, 0 or more, got '12x'"},
      {{"--frames"}, "whiskerdash: --frames: expected a whole number of frames, 0 or more, got nothing"},
      {{"--fixed-dt", "0"}, "whiskerdash: --fixed-dt: expected a number of seconds above 0, got '0'"},
      {{"--fixed-dt", "-0.5"}, "whiskerdash: --fixed-dt: expected a number of seconds above 0, got '-0.5'"},
      {{"--fixed-dt", "nan"}, "whiskerdash: --fixed-dt: expected a number of seconds above 0, got 'nan'"},
      {{"--fixed-dt=inf"}, "whiskerdash: --fixed-dt: expected a number of seconds above 0, got 'inf'"},
      {{"--fixed-dt", "0.02s"}, "whiskerdash: --fixed-dt: expected a number of seconds above 0, got '0.02s'"},
      {{"--seed", "-3"}, "whiskerdash: --seed: expected a whole number, 0 or more, got '-3'"},
      {{"--data-dir="}, "whiskerdash: --data-dir: expected a folder, got ''"},
      {{"--screenshot", ""}, "whiskerdash: --screenshot: expected a file name for the PNG, got ''"},
      {{"--bogus"}, "whiskerdash: unknown flag '--bogus'"},
      {{"--bogus=1"}, "whiskerdash: unknown flag '--bogus'"},
      {{"-x"}, "whiskerdash: unknown flag '-x'"},
      {{"--s", "1"}, "whiskerdash: '--s' is short for more than one flag: --seed, --scene, --server, --screenshot"},
      {{"--headless=yes"}, "whiskerdash: --headless: takes no value, got 'yes'"},
      {{"--offline=1"}, "whiskerdash: --offline: takes no value, got '1'"},
      {{"--ads", "maybe"}, "whiskerdash: --ads: expected ok, fail or never, got 'maybe'"},
      {{"--help=all"}, "whiskerdash: --help: takes no value, got 'all'"},
      {{"600"}, "whiskerdash: unexpected argument '600' (every value follows its flag)"},
      {{"--scene", "Nowhere"},
       "whiskerdash: --scene: expected the name of a scene (PrePostAd, MainMenue, Game, Brontilwade, Mewpass, select level, howtoplay_run, fortuneWheel, EggMainmenue, GameEgg, KartShowcase), got 'Nowhere'"},
      {{"--input", "/nonexistent/run.txt"}, "whiskerdash: --input: cannot read the file '/nonexistent/run.txt'"},
      {{"--input", "/"}, "whiskerdash: --input: cannot read the file '/'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    const GameRun r = runGame(c.args);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.err, c.line + "\n" + kHint);
    EXPECT_EQ(r.out, "");
  }
}

TEST(CommandLine, ServerAddressesAreCheckedBeforeTheRun) {
  const std::string expected = "expected an http or https address with a host and a port from 1 to 65535";
  for (const char* bad : {"ftp://promo.example.org", "https://127.0.0.1:99999", "https://127.0.0.1:0", "https://[::1",
                          "https://", "promo.example.org:http", "https://user:secret@promo.example.org"}) {
    SCOPED_TRACE(bad);
    const GameRun r = runGame({"--server", bad, "--headless", "--frames", "1"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.err, "whiskerdash: --server: " + expected + ", got '" + bad + "'\n" + kHint);
  }
  engine::testing::TempDir data("wd-game-data");
  for (const char* good : {"https://127.0.0.1:1", "http://[::1]:8080", "http://localhost:65535/any/path"}) {
    SCOPED_TRACE(good);
    const GameRun r = runGame(shortRun(data.path(), {"--server", good}));
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(count(r.err, "is not an http or https address"), 0u) << r.err;
  }
}

TEST(CommandLine, HelpListsEveryFlagAndVersionNamesTheBuild) {
  const GameRun help = runGame({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_EQ(help.err, "");
  for (const char* flag : {"--headless", "--frames N", "--fixed-dt S", "--data-dir PATH", "--seed N", "--scene NAME",
                           "--server URL", "--screenshot PATH", "--input PATH", "--version", "--help"})
    EXPECT_NE(help.out.find(flag), std::string::npos) << flag;
  EXPECT_NE(help.out.find("0, the default, runs until the\n                      window is closed"), std::string::npos);
  EXPECT_NE(help.out.find("0, the default, picks a random seed"), std::string::npos);

  const GameRun version = runGame({"--version"});
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_EQ(version.out, std::string("Whisker Dash ") + WD_VERSION + "\n");
}

TEST(CommandLine, RandomSeedIsPrintedSoTheRunCanBeRepeated) {
  engine::testing::TempDir data("wd-game-data");
  const GameRun unseeded = runGame(shortRun(data.path(), {"--seed", "0"}));
  EXPECT_EQ(unseeded.exitCode, 0) << unseeded.err;
  std::smatch m;
  ASSERT_TRUE(std::regex_search(unseeded.out, m, std::regex("random seed ([0-9]+) \\(--seed ([0-9]+) repeats this run\\)")))
      << unseeded.out;
  EXPECT_EQ(m[1], m[2]);
  EXPECT_NE(m[1], "0");

  const GameRun seeded = runGame(shortRun(data.path(), {"--seed", "42"}));
  EXPECT_EQ(seeded.exitCode, 0) << seeded.err;
  EXPECT_EQ(seeded.out.find("random seed"), std::string::npos) << "a given seed is not announced";
}

TEST(CommandLine, DataFolderThatCannotBeUsedStopsTheRun) {
  engine::testing::TempDir temp("wd-game-data");
  fs::permissions(temp.path(), fs::perms(0755));
  const fs::path file = temp / "a-file";
  std::ofstream(file) << "not a folder";

  struct Case {
    const char* name;
    fs::path dataDir;
    std::string line;
  } cases[] = {
      {"a file in its place", file, "whiskerdash: --data-dir: '" + file.string() + "' is not a folder\n"},
      {"below a file", file / "data",
       "whiskerdash: --data-dir: cannot make the folder '" + (file / "data").string() + "': Not a directory\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const GameRun r = runGame(shortRun(c.dataDir));
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.err, c.line);
    EXPECT_EQ(r.out, "") << "nothing ran";
  }
  EXPECT_EQ(readFile(file), "not a folder");

  // A folder the player may not write in (as root the game runs as "nobody" to see it).
  const fs::path locked = temp / "read-only";
  fs::create_directory(locked);
  fs::permissions(locked, fs::perms(0555));
  const GameRun r = runGame(shortRun(locked), {.asNobody = true});
  if (r.exitCode == 127 || r.exitCode == 126) GTEST_SKIP() << "the game cannot be started as another user here";
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_EQ(r.err, "whiskerdash: --data-dir: cannot write in the folder '" + locked.string() + "': Permission denied\n");
  EXPECT_TRUE(fs::is_empty(locked));
}

TEST(CommandLine, StoreHeldByAnotherCopyRunsOnMemoryAndSaysWhy) {
  engine::testing::TempDir data("wd-game-data");
  // The other copy holds the store for itself, as a copy that is writing does.
  const fs::path store = data / "prefs.db";
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(store.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "PRAGMA journal_mode=WAL; PRAGMA locking_mode=EXCLUSIVE; BEGIN IMMEDIATE;"
                                "CREATE TABLE held(x); COMMIT;",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  const GameRun r = runGame(shortRun(data.path()));
  sqlite3_close(other);
  EXPECT_EQ(r.exitCode, 0) << "the run goes on without saving";
  EXPECT_EQ(count(r.err, "another Whisker Dash is running with this data folder"), 1u) << r.err;
  EXPECT_EQ(count(r.err, "Prefs"), 1u) << "warned once: " << r.err;
}

TEST(CommandLine, DeadDisplayFallsBackToHeadlessQuietly) {
  engine::testing::TempDir data("wd-game-data");
  const std::string display = ":4711";
  if (fs::exists("/tmp/.X11-unix/X4711")) GTEST_SKIP() << "display " << display << " is alive here";
  RunOptions o;
  o.env = {{"DISPLAY", display}, {"WAYLAND_DISPLAY", std::nullopt}, {"XDG_RUNTIME_DIR", std::nullopt},
           {"SDL_VIDEODRIVER", std::nullopt},
           // The desktop-bus library SDL starts keeps a buffer to the end; not ours to free.
           {"ASAN_OPTIONS", "detect_leaks=0"}};
  std::vector<std::string> args = shortRun(data.path(), {"--seed", "1"});
  args.erase(args.begin());  // no --headless: the game looks for the display
  const GameRun r = runGame(args, o);
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.out,
            "Whisker Dash: no display found, running headless\nscene PrePostAd\n"
            "state scene=PrePostAd meters=-1 coins=-1 wallet=0 lives=0 lane=none over=0\n");
  EXPECT_EQ(r.err, "");
}

// A committed run script plays the same way each time: the scenes it passes and the boat line.
TEST(CommandLine, TheBoatRunScriptPrintsItsScenesAndTheSameBoatLineEachTime) {
  std::string first;
  for (int run = 0; run < 2; ++run) {
    engine::testing::TempDir data("wd-game-data");
    const GameRun r = runGame({"--headless", "--fixed-dt", "0.0166667", "--seed", "7", "--scene", "Brontilwade",
                               "--input", WD_RUNS "/boat-menus.txt", "--frames", "720", "--data-dir",
                               data.path().string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(count(r.out, "scene Brontilwade\n"), 1u) << r.out;
    std::smatch m;
    ASSERT_TRUE(std::regex_search(r.out, m, std::regex("boat state=Playing meters=([0-9]+) record=([0-9]+) credits=0 "
                                                       "total=0 continues=1\n")))
        << r.out;
    EXPECT_GT(std::stoi(m[1]), 300) << "a game of some seconds";
    if (run == 0)
      first = m[0];
    else
      EXPECT_EQ(m[0], first);
  }
}

// The committed boat race: two crashes with a continue between them, the restart screen, the
// way out to the main menu; each stop prints the same lines every time.
TEST(CommandLine, TheBoatRaceScriptCrashesTwiceAndLeavesTheSameWayEachTime) {
  struct Case {
    int frames;
    std::regex expected;
  } cases[] = {
      {1000, std::regex("scene Brontilwade\nstate scene=Brontilwade .*\nboat state=Dead meters=[0-9]+ record=[0-9]+ "
                        "credits=0 total=0 continues=0\n")},
      {1400, std::regex("scene Brontilwade\nscene MainMenue\nstate scene=MainMenue ")},
  };
  for (const Case& c : cases) {
    std::string outputs[2];
    for (std::string& out : outputs) {
      engine::testing::TempDir data("wd-game-data");
      const GameRun r = runGame({"--headless", "--fixed-dt", "0.0166667", "--seed", "7", "--scene", "Brontilwade",
                                 "--input", WD_RUNS "/boat.txt", "--frames", std::to_string(c.frames), "--data-dir",
                                 data.path().string()});
      ASSERT_EQ(r.exitCode, 0) << r.err;
      EXPECT_TRUE(std::regex_search(r.out, c.expected)) << c.frames << ": " << r.out;
      out = r.out;
    }
    EXPECT_EQ(outputs[0], outputs[1]) << c.frames;
  }
}

// The committed egg script: the menu's egg entry, one egg opened to its prize, back to the eggs
// and the menu, the same way each time.
TEST(CommandLine, TheEggRunScriptOpensAnEggAndComesBackTheSameWayEachTime) {
  std::string outputs[2];
  for (std::string& out : outputs) {
    engine::testing::TempDir data("wd-game-data");
    const GameRun r = runGame({"--headless", "--fixed-dt", "0.0166667", "--seed", "7", "--scene", "MainMenue",
                               "--input", WD_RUNS "/eggs.txt", "--frames", "1100", "--data-dir", data.path().string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("scene MainMenue\nscene EggMainmenue\nscene GameEgg\nscene EggMainmenue\nscene MainMenue\n"
                         "state scene=MainMenue "),
              std::string::npos)
        << r.out;
    out = r.out;
  }
  EXPECT_EQ(outputs[0], outputs[1]);
}

// The committed crossing script plays the same way each time: its scene and the crossing line.
TEST(CommandLine, TheCrossingRunScriptPrintsTheSameLinesEachTime) {
  std::string outputs[2];
  for (std::string& out : outputs) {
    engine::testing::TempDir data("wd-game-data");
    const GameRun r = runGame({"--headless", "--fixed-dt", "0.02", "--seed", "7", "--scene", "Mewpass", "--input",
                               WD_RUNS "/crossing.txt", "--frames", "900", "--data-dir", data.path().string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(count(r.out, "scene Mewpass\n"), 1u) << r.out;
    EXPECT_TRUE(std::regex_search(r.out, std::regex("crossing level=[0-9]+ picked=[0-9]+ topick=[0-9]+ score=[0-9]+ "
                                                    "coins=[0-9]+ over=[01]\n")))
        << r.out;
    out = r.out;
  }
  EXPECT_EQ(outputs[0], outputs[1]);
}

// The committed quit script: through the launch and the menu's quit dialog to the post-ad
// pass, which ends the app well before the frame limit (so no end-of-run line).
TEST(CommandLine, TheQuitRunScriptEndsTheAppFromTheMenu) {
  engine::testing::TempDir data("wd-game-data");
  const GameRun r = runGame({"--headless", "--fixed-dt", "0.0166667", "--seed", "7", "--input", WD_RUNS "/quit.txt",
                             "--frames", "1200", "--data-dir", data.path().string()});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.out.find("scene PrePostAd\nscene MainMenue\nscene PrePostAd\n"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("state "), std::string::npos) << r.out;
}

// The committed menu script: through the tutorial into an endless run, its game over restarting by itself after
// 10 s, and back to the menu from the second one.
TEST(CommandLine, TheMenuRoadScriptPassesItsScenesInOrder) {
  engine::testing::TempDir data("wd-game-data");
  const GameRun r = runGame({"--headless", "--fixed-dt", "0.0166667", "--seed", "7", "--scene", "MainMenue", "--input",
                             WD_RUNS "/menu-road.txt", "--frames", "3400", "--data-dir", data.path().string()});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.out.find("scene MainMenue\nscene howtoplay_run\nscene Game\nscene Game\nscene MainMenue\nstate scene=MainMenue "),
            std::string::npos)
      << r.out;
}

// The committed road from a run to its end screens: a crash and a revive, the gift box and the
// prize wheel paying into the wallet, the level-won screen and the next level, each time alike.
TEST(CommandLine, TheMainRoadScriptReachesTheNextLevelWithThePrizesPaid) {
  std::string outputs[2];
  for (std::string& out : outputs) {
    engine::testing::TempDir data("wd-game-data");
    const GameRun r = runGame({"--headless", "--fixed-dt", "0.02", "--seed", "7", "--scene", "Game", "--input",
                               WD_RUNS "/main-road.txt", "--frames", "4700", "--data-dir", data.path().string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(count(r.out, "scene Game\n"), 2u) << r.out;
    std::smatch m;
    ASSERT_TRUE(std::regex_search(r.out, m, std::regex("state scene=Game meters=[0-9]+ coins=[0-9]+ wallet=([0-9]+) "
                                                       "lives=([0-9]+) ")))
        << r.out;
    EXPECT_GT(std::stoi(m[1]), 100) << "the gift and the wheel paid";
    EXPECT_GE(std::stoi(m[2]), 8) << "one life for the revive";
    out = r.out;
  }
  EXPECT_EQ(outputs[0], outputs[1]);
}

// The committed endless script goes from the launch scene through the birth-year gate, the menu
// and the first run's tutorial into an endless run that it steers to the end: the same output on
// every fresh data folder. On a folder that has answered the gate its taps meet nothing on the
// way: the menu's taps start the run at once (the tutorial is only for a first run) and the
// wallet keeps the coins of the earlier run.
TEST(CommandLine, TheEndlessRunScriptGoesThroughTheMenuAndPrintsTheSameRunEachTime) {
  auto run = [&](const fs::path& data, const char* frames) {
    return runGame({"--headless", "--fixed-dt", "0.0166667", "--seed", "7", "--input", WD_RUNS "/endless.txt",
                    "--frames", frames, "--data-dir", data.string()});
  };
  // 75 s in, the steered cat is still running down the street.
  engine::testing::TempDir first("wd-game-data");
  const GameRun a = run(first.path(), "4500");
  ASSERT_EQ(a.exitCode, 0) << a.err;
  EXPECT_NE(a.out.find("scene PrePostAd\nscene MainMenue\nscene howtoplay_run\nscene Game\n"), std::string::npos)
      << a.out;
  std::smatch m;
  ASSERT_TRUE(std::regex_search(a.out, m,
                                std::regex("state scene=Game meters=([0-9]+) coins=([0-9]+) wallet=([0-9]+) lives=[0-9]+ "
                                           "lane=[A-Za-z0-9]+ over=0\n")))
      << a.out;
  EXPECT_GT(std::stoi(m[1]), 500) << "steered through a minute and more of running";
  EXPECT_GT(std::stoi(m[2]), 0);
  EXPECT_EQ(m[3], m[2]) << "a fresh wallet holds the run's coins";
  // The whole script prints the same on every fresh data folder.
  engine::testing::TempDir second("wd-game-data"), third("wd-game-data");
  const GameRun whole = run(second.path(), "5400");
  ASSERT_EQ(whole.exitCode, 0) << whole.err;
  EXPECT_EQ(run(third.path(), "5400").out, whole.out);
  // On a folder that has answered the gate the taps start the game without the tutorial.
  const GameRun again = run(second.path(), "5400");
  ASSERT_EQ(again.exitCode, 0) << again.err;
  EXPECT_NE(again.out.find("scene PrePostAd\nscene MainMenue\nscene Game\n"), std::string::npos) << again.out;
  std::smatch kept;
  ASSERT_TRUE(std::regex_search(again.out, kept, std::regex("state scene=[A-Za-z ]+ .* wallet=([0-9]+) ")))
      << again.out;
  EXPECT_GE(std::stoi(kept[1]), std::stoi(m[2])) << "the earlier run's coins stay in the wallet";
}

TEST(CommandLine, ABadInputScriptNamesItsLine) {
  engine::testing::TempDir data("wd-game-data");
  const fs::path script = data / "run.txt";
  std::ofstream(script) << "key 0 Escape\nfly 3 up\n";
  const GameRun r = runGame(shortRun(data.path(), {"--input", script.string()}));
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.err.find("whiskerdash: --input: " + script.string() + ": line 2"), std::string::npos) << r.err;
}

}  // namespace

namespace {

// A run that ends in the road-crossing game reports it in one line, the same for the same seed.
TEST(CommandLine, ARunEndingInMewpassPrintsTheCrossingLine) {
  std::string lines[2];
  for (std::string& line : lines) {
    engine::testing::TempDir data("wd-game-data");
    const GameRun r = runGame({"--headless", "--scene", "Mewpass", "--frames", "600", "--fixed-dt", "0.02", "--seed",
                               "7", "--data-dir", data.path().string()});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    std::smatch m;
    ASSERT_TRUE(std::regex_search(r.out, m, std::regex("crossing level=1 picked=0 topick=1 score=0 coins=0 over=0\n")))
        << r.out;
    line = m[0];
  }
  EXPECT_EQ(lines[0], lines[1]);
  engine::testing::TempDir data("wd-game-data");
  EXPECT_EQ(runGame(shortRun(data.path())).out.find("crossing"), std::string::npos) << "only in the crossing game";
}

}  // namespace

namespace {

// The committed level-map script: from the menu through the map into level 1, run to its end.
TEST(CommandLine, TheLevelMapScriptGoesThroughTheMapIntoLevelOne) {
  engine::testing::TempDir data("wd-game-data");
  const GameRun r = runGame({"--headless", "--fixed-dt", "0.02", "--seed", "7", "--scene", "MainMenue", "--input",
                             WD_RUNS "/levelmap.txt", "--frames", "3400", "--data-dir", data.path().string()});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.out.find("scene MainMenue\nscene select level\nscene Game\n"), std::string::npos) << r.out;
  std::smatch m;
  ASSERT_TRUE(std::regex_search(r.out, m, std::regex("state scene=Game meters=([0-9]+) "))) << r.out;
  EXPECT_GT(std::stoi(m[1]), 250) << "level 1 run to the house";
}

}  // namespace
