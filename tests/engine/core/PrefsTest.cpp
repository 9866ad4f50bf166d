// The preference store against a real SQLite file in a temporary folder.
#include "engine/platform/Prefs.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/testing/HeadlessApp.hpp"
#include "engine/testing/TempDir.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Reads in binary so that bytes compare exactly. A file that cannot be opened gives an empty
// string.
std::string readAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeAll(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// Other log levels do not count, even when their text contains the fragment.
bool hasWarning(const LogCapture& log, std::string_view fragment) {
  for (const auto& e : log.entries())
    if (e.level == LogLevel::Warning && e.line.find(fragment) != std::string::npos) return true;
  return false;
}

// A store of a few hundred rows, spread over many pages, then closed.
void writeLargeStore(const fs::path& file) {
  // The value's letter follows from the key number: key0 holds 200 times 'a', key27 200 times 'b'.
  // The case that flips bits in keys searches for these patterns. The store closes when the
  // function returns, before a caller damages the file.
  Prefs p(file);
  for (int i = 0; i < 400; ++i) p.setString("key" + std::to_string(i), std::string(200, char('a' + i % 26)));
  p.save();
}

// Runs SQL on a database file of another program's making.
void sqliteScript(const fs::path& file, const char* sql) {
  sqlite3* db = nullptr;
  // A failed ASSERT leaves just this helper; the calling test carries on.
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

class PrefsTest : public ::testing::Test {
 protected:
  void SetUp() override { setLogQuiet(true); }
  void TearDown() override { setLogQuiet(false); }

  // The order of these three members matters: dir_ is initialised from temp_, and file_ from dir_.
  engine::testing::TempDir temp_{"prefs"};
  fs::path dir_ = temp_.path();
  fs::path file_ = dir_ / "prefs.db";
};

using Value = std::variant<int, float, std::string>;

// The type held by the variant decides which setter and getter are used, so 1 and 1.0f would be
// different cases.
struct StoredCase {
  std::string key;
  Value value;
};

void setValue(Prefs& p, const StoredCase& c) {
  if (auto* i = std::get_if<int>(&c.value)) p.setInt(c.key, *i);
  else if (auto* f = std::get_if<float>(&c.value)) p.setFloat(c.key, *f);
  else p.setString(c.key, std::get<std::string>(c.value));
}

// The fallbacks (7, 7.0f and "fallback") are not among the stored values, so a lookup that fails
// cannot pass for a correct one.
void expectValue(const Prefs& p, const StoredCase& c) {
  SCOPED_TRACE("key \"" + c.key + "\"");
  ASSERT_TRUE(p.hasKey(c.key));
  if (auto* i = std::get_if<int>(&c.value)) {
    EXPECT_EQ(p.getInt(c.key, 7), *i);
  } else if (auto* f = std::get_if<float>(&c.value)) {
    const float got = p.getFloat(c.key, 7.0f);
    // NaN is not equal to itself and needs its own check. Negative zero equals zero, so the sign
    // bit is compared separately below.
    if (std::isnan(*f)) {
      EXPECT_TRUE(std::isnan(got));
    } else {
      EXPECT_EQ(got, *f);
      EXPECT_EQ(std::signbit(got), std::signbit(*f));
    }
  } else {
    EXPECT_EQ(p.getString(c.key, "fallback"), std::get<std::string>(c.value));
  }
}

TEST_F(PrefsTest, ValuesSurviveReopen) {
  // The text with a NUL inside is built with its length, 6 + 1 + 5 = 12, since a plain literal
  // would end at the NUL. The key with quotes and SQL in it would break a statement put together
  // by pasting text.
  const std::vector<StoredCase> cases = {
      {"coins", 0},
      {"negative", -12345},
      {"largest", std::numeric_limits<int>::max()},
      {"smallest", std::numeric_limits<int>::min()},
      {"volume", 0.75f},
      {"negativeFloat", -2.5f},
      {"negativeZero", -0.0f},
      {"hugeFloat", std::numeric_limits<float>::max()},
      {"tinyFloat", std::numeric_limits<float>::denorm_min()},
      {"infinity", std::numeric_limits<float>::infinity()},
      {"notANumber", std::numeric_limits<float>::quiet_NaN()},
      {"emptyText", std::string()},
      {"name", std::string("Whiskers")},
      {"unicode", std::string("Kätzchen \xF0\x9F\x90\xB1 \xE7\x8C\xAB \xD0\xBA\xD0\xBE\xD1\x82")},
      {"embeddedNul", std::string("before\0after", 12)},
      {"longText", std::string(100000, 'z')},
      {"\xD0\xBA\xD0\xBB\xD1\x8E\xD1\x87 \xF0\x9F\x94\x91", 42},
      {"", std::string("empty key")},
      {"quote'\"; DROP TABLE prefs; --", 1},
  };
  {
    Prefs p(file_);
    for (const auto& c : cases) setValue(p, c);
    EXPECT_TRUE(p.dirty());
    p.save();
    EXPECT_FALSE(p.dirty());
  }
  // Capturing starts before the store opens, so a warning from the constructor would be seen.
  LogCapture log;
  Prefs reopened(file_);
  EXPECT_TRUE(log.entries().empty()) << ::testing::PrintToString(log.lines());
  for (const auto& c : cases) expectValue(reopened, c);
  EXPECT_FALSE(reopened.dirty());
}

TEST_F(PrefsTest, ChangesPendingAtCloseAreCommitted) {
  {
    // There is no save() here: closing the store at the end of the block has to commit the change.
    Prefs p(file_);
    p.setInt("level", 3);
  }
  Prefs reopened(file_);
  EXPECT_EQ(reopened.getInt("level"), 3);
}

TEST_F(PrefsTest, OverwriteDeleteAndDeleteAllPersist) {
  {
    Prefs p(file_);
    p.setInt("a", 1);
    p.setInt("b", 2);
    p.setInt("c", 3);
    p.save();
    // Changes a key that is already on disk and deletes another in the same save, while "c" is
    // left alone and must survive.
    p.setInt("a", 10);
    p.deleteKey("b");
    EXPECT_FALSE(p.hasKey("b"));
    p.save();
  }
  {
    Prefs p(file_);
    EXPECT_EQ(p.getInt("a"), 10);
    EXPECT_FALSE(p.hasKey("b"));
    EXPECT_EQ(p.getInt("b", -1), -1);
    EXPECT_EQ(p.getInt("c"), 3);
    p.deleteAll();
    EXPECT_FALSE(p.hasKey("a"));
    // Set after deleteAll but before the save, so the commit has to apply the wipe first and then
    // this key.
    p.setString("d", "after the wipe");
    p.save();
  }
  {
    Prefs p(file_);
    EXPECT_FALSE(p.hasKey("a"));
    EXPECT_FALSE(p.hasKey("c"));
    EXPECT_EQ(p.getString("d"), "after the wipe");
    p.deleteAll();
    p.save();
  }
  Prefs p(file_);
  EXPECT_FALSE(p.hasKey("d"));
}

TEST_F(PrefsTest, DirtyOnlyWhenSomethingChanged) {
  Prefs p(file_);
  EXPECT_FALSE(p.dirty());
  p.setInt("a", 1);
  p.save();
  // Setting the value already held and deleting a missing key change nothing, so neither may make
  // the store dirty.
  p.setInt("a", 1);
  p.deleteKey("missing");
  EXPECT_FALSE(p.dirty());
  p.setFloat("a", 1.0f);  // same number, other type: a change
  EXPECT_TRUE(p.dirty());
  p.save();
  p.deleteKey("a");
  EXPECT_TRUE(p.dirty());
}

TEST_F(PrefsTest, TypeMismatchReturnsFallbackAndLastSetTypeWins) {
  {
    Prefs p(file_);
    p.setInt("score", 5);
    EXPECT_EQ(p.getInt("score", 9), 5);
    // Types are not converted: the stored 5 is not read as 5.0, and the caller gets its fallback.
    EXPECT_EQ(p.getFloat("score", 1.5f), 1.5f);
    EXPECT_EQ(p.getString("score", "none"), "none");
    EXPECT_TRUE(p.hasKey("score"));

    p.setString("score", "high");
    EXPECT_EQ(p.getInt("score", 9), 9);
    EXPECT_EQ(p.getString("score"), "high");

    p.setFloat("speed", 2.0f);
    EXPECT_EQ(p.getInt("speed", -4), -4);
    p.save();
  }
  Prefs p(file_);
  // The type is stored with the value, so the same mismatches give fallbacks after a reopen.
  EXPECT_EQ(p.getInt("score", 9), 9);
  EXPECT_EQ(p.getString("score"), "high");
  EXPECT_EQ(p.getFloat("speed"), 2.0f);
  EXPECT_EQ(p.getString("speed", "x"), "x");
}

struct CorruptCase {
  // Becomes part of the test's name, which googletest limits to letters, digits and underscores.
  const char* name;
  // Puts a bad store at `file`; returns the bytes that must be kept (empty for a folder).
  std::function<std::string(const fs::path& file)> make;
};

// Without this, googletest prints the parameter as raw bytes.
void PrintTo(const CorruptCase& c, std::ostream* os) { *os << c.name; }

class PrefsCorruptTest : public PrefsTest, public ::testing::WithParamInterface<CorruptCase> {};

TEST_P(PrefsCorruptTest, StartsEmptyKeepsTheBadFileAndNeverOverwritesAnEarlierOne) {
  const CorruptCase& c = GetParam();
  const std::string firstBytes = c.make(file_);
  // The state of the path is recorded now, because opening the store moves whatever is there to
  // the kept name.
  const bool isFolder = fs::is_directory(file_);
  const bool isLink = fs::is_symlink(file_);
  const fs::path linkTarget = isLink ? fs::read_symlink(file_) : fs::path();
  {
    LogCapture log;
    Prefs p(file_);
    EXPECT_TRUE(hasWarning(log, "prefs.db.corrupt-1")) << ::testing::PrintToString(log.lines());
    EXPECT_FALSE(p.hasKey("key1"));
    p.setInt("afterRecovery", 1);
    p.save();
  }
  const fs::path kept1 = dir_ / "prefs.db.corrupt-1";
  auto expectKept = [&] {
    // symlink_status looks at the link itself. A plain exists() follows it and would report the
    // dangling link as missing.
    ASSERT_TRUE(fs::exists(fs::symlink_status(kept1)));
    if (isLink) EXPECT_EQ(fs::read_symlink(kept1), linkTarget);
    else if (isFolder) EXPECT_TRUE(fs::is_directory(kept1));
    else EXPECT_EQ(readAll(kept1), firstBytes);
  };
  expectKept();
  EXPECT_FALSE(fs::is_symlink(file_)) << "the fresh store is a file of its own";
  {
    // The fresh store works.
    LogCapture log;
    Prefs p(file_);
    EXPECT_TRUE(log.entries().empty()) << ::testing::PrintToString(log.lines());
    EXPECT_EQ(p.getInt("afterRecovery"), 1);
  }

  // The store goes bad a second time: the first kept file stays as it was.
  fs::remove_all(file_);
  // Companions of the fresh store must not lie beside the next bad file. remove() just returns
  // false if they are already gone.
  fs::remove(dir_ / "prefs.db-wal");
  fs::remove(dir_ / "prefs.db-shm");
  writeAll(file_, "second bad file, not a database at all ......................................................");
  {
    LogCapture log;
    Prefs p(file_);
    // The number 1 is taken by the first bad file, so the second one moves on to 2.
    EXPECT_TRUE(hasWarning(log, "prefs.db.corrupt-2"));
    EXPECT_FALSE(p.hasKey("afterRecovery"));
  }
  expectKept();
  EXPECT_EQ(readAll(dir_ / "prefs.db.corrupt-2").substr(0, 15), "second bad file");
}

INSTANTIATE_TEST_SUITE_P(
    BadFiles, PrefsCorruptTest,
    ::testing::Values(
        CorruptCase{"GarbageBytes",
                    [](const fs::path& file) {
                      std::string bytes;
                      // A fixed seed gives the same garbage on every run.
                      std::mt19937 rng(7);
                      for (int i = 0; i < 8192; ++i) bytes.push_back(char(rng()));
                      writeAll(file, bytes);
                      return bytes;
                    }},
        CorruptCase{"TruncatedDatabase",
                    [](const fs::path& file) {
                      writeLargeStore(file);
                      // The extra 100 bytes put the cut inside a page instead of on a page
                      // boundary.
                      fs::resize_file(file, fs::file_size(file) / 2 + 100);
                      return readAll(file);
                    }},
        CorruptCase{"TruncatedInsideHeader",
                    [](const fs::path& file) {
                      writeLargeStore(file);
                      // An SQLite header is 100 bytes long, so 60 bytes leave even that
                      // incomplete.
                      fs::resize_file(file, 60);
                      return readAll(file);
                    }},
        CorruptCase{"DamagedPages",
                    [](const fs::path& file) {
                      writeLargeStore(file);
                      std::string bytes = readAll(file);
                      // Starts at the second 4096-byte page, so the file header stays intact and
                      // the file still looks like a database. In each later page it skips 8 bytes
                      // and overwrites the next 64.
                      for (size_t i = 4096 + 8; i < bytes.size(); i += 4096)
                        for (size_t j = 0; j < 64 && i + j < bytes.size(); ++j) bytes[i + j] = char(0xA5);
                      writeAll(file, bytes);
                      return bytes;
                    }},
        // Bits flipped in stored keys: every page still reads, but rows no longer match the
        // key index. Only the full integrity check sees it.
        CorruptCase{"FlippedBitsInKeys",
                    [](const fs::path& file) {
                      writeLargeStore(file);
                      std::string bytes = readAll(file);
                      int flipped = 0;
                      // Steps of 19 give 22 candidates from key0 to key399, two more than needed
                      // in case a pattern is not found. For i = 19 the pattern is "key19", the
                      // byte 2 and eight times 't'; the byte 2 keeps it from matching key190.
                      for (int i = 0; i < 400 && flipped < 20; i += 19) {
                        // In the table a key is followed by its kind (2, a string) and its value;
                        // in the index by a row id.
                        const std::string row = "key" + std::to_string(i) + '\x02' + std::string(8, char('a' + i % 26));
                        const size_t at = bytes.find(row);
                        if (at == std::string::npos) continue;
                        bytes[at] ^= 0x20;  // "key" becomes "Key"
                        ++flipped;
                      }
                      // Fewer flips would mean the row layout assumed above no longer holds, and
                      // the case would not test what it claims.
                      EXPECT_EQ(flipped, 20);
                      writeAll(file, bytes);
                      return bytes;
                    }},
        CorruptCase{"PrefsTableOfAnotherLayout",
                    [](const fs::path& file) {
                      // A sound SQLite file, but its prefs table has other columns. It has to be
                      // kept aside like a damaged one, with its row intact.
                      sqliteScript(file, "CREATE TABLE prefs(name TEXT, score INTEGER); INSERT INTO prefs VALUES('key1', 3)");
                      return readAll(file);
                    }},
        CorruptCase{"PrefsTableWithoutItsKey",
                    [](const fs::path& file) {
                      // The table has no primary key or unique index, so nothing in it would stop
                      // two rows with the same key.
                      sqliteScript(file, "CREATE TABLE prefs(key TEXT, kind INTEGER, value); INSERT INTO prefs VALUES('key1', 0, 3)");
                      return readAll(file);
                    }},
        CorruptCase{"FolderInItsPlace",
                    [](const fs::path& file) {
                      // Creates the folder and a subfolder, so what stands in the store's place is
                      // not empty.
                      fs::create_directories(file / "inside");
                      return std::string();
                    }},
        CorruptCase{"DanglingLinkInItsPlace",
                    [](const fs::path& file) {
                      // The name is taken although exists() says no, because the link's target is
                      // missing. There are no bytes to compare, so the test checks the link target
                      // instead.
                      fs::create_symlink(file.parent_path() / "gone" / "prefs.db", file);
                      return std::string();
                    }}),
    [](const ::testing::TestParamInfo<CorruptCase>& info) { return std::string(info.param.name); });

TEST_F(PrefsTest, CompanionFilesOfABadStoreAreKeptWithIt) {
  writeAll(file_, std::string(4096, 'x'));
  // The log gets the same number as the store it belongs to, with its suffix after the number:
  // prefs.db.corrupt-1-wal.
  writeAll(dir_ / "prefs.db-wal", "old log");
  {
    LogCapture log;
    Prefs p(file_);
    EXPECT_TRUE(hasWarning(log, "prefs.db.corrupt-1"));
  }
  EXPECT_EQ(readAll(dir_ / "prefs.db.corrupt-1"), std::string(4096, 'x'));
  EXPECT_EQ(readAll(dir_ / "prefs.db.corrupt-1-wal"), "old log");
}

TEST_F(PrefsTest, KeptNamesAlreadyTakenAreSkipped) {
  writeAll(dir_ / "prefs.db.corrupt-1", "someone else's");
  // Only the log name of number 2 is taken, yet the whole number must be skipped. Otherwise a
  // store kept as 2 would sit beside a log that is not its own.
  writeAll(dir_ / "prefs.db.corrupt-2-wal", "someone else's log");
  writeAll(file_, std::string(4096, 'x'));
  {
    LogCapture log;
    Prefs p(file_);
    EXPECT_TRUE(hasWarning(log, "prefs.db.corrupt-3"));
  }
  EXPECT_EQ(readAll(dir_ / "prefs.db.corrupt-1"), "someone else's");
  EXPECT_EQ(readAll(dir_ / "prefs.db.corrupt-2-wal"), "someone else's log");
  EXPECT_FALSE(fs::exists(dir_ / "prefs.db.corrupt-2"));
  EXPECT_EQ(readAll(dir_ / "prefs.db.corrupt-3"), std::string(4096, 'x'));
}

TEST_F(PrefsTest, FailedCommitIsReportedAndRetried) {
  Prefs p(file_);
  p.setInt("coins", 1);
  p.save();

  // Another program holds the write lock.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file_.c_str(), &other), SQLITE_OK);
  // BEGIN IMMEDIATE takes the write lock at once, without waiting for a first write, so the save
  // below cannot commit.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  {
    LogCapture log;
    p.setInt("coins", 2);
    p.save();
    EXPECT_TRUE(hasWarning(log, "cannot save")) << ::testing::PrintToString(log.lines());
    // The failed change stays pending, which is what makes the end of a frame try again.
    EXPECT_TRUE(p.dirty());
    p.onEndOfFrame();
    EXPECT_EQ(log.count("cannot save"), 1u);  // reported once, not every frame
  }
  ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(other);

  // No key is set again: with the lock gone, the retry alone has to write the 2.
  p.onEndOfFrame();
  EXPECT_FALSE(p.dirty());
  Prefs reopened(file_);
  EXPECT_EQ(reopened.getInt("coins"), 2);
}

// The store holds the player's progress: readable by the player alone, whatever the umask.
TEST_F(PrefsTest, NewStoreAndItsLogAreThePlayersAlone) {
  // With no umask, the permissions checked below come from the store's own choice and not from the
  // environment's mask.
  const mode_t previous = ::umask(0);
  {
    Prefs p(file_);
    p.setInt("coins", 3);
    p.save();
    // Checked while the store is open, since SQLite normally removes the -wal and -shm files when
    // the last connection closes.
    for (const char* name : {"prefs.db", "prefs.db-wal", "prefs.db-shm"}) {
      ASSERT_TRUE(fs::exists(dir_ / name)) << name;
      EXPECT_EQ(fs::status(dir_ / name).permissions(), fs::perms::owner_read | fs::perms::owner_write) << name;
    }
  }
  ::umask(previous);
  EXPECT_EQ(Prefs(file_).getInt("coins"), 3);
}

TEST_F(PrefsTest, WorksInMemoryWhenNoFileCanBeCreated) {
  // The data folder's place is taken by a plain file, so no folder and no store can be made.
  writeAll(dir_ / "data", "not a folder");
  // A path below a plain file cannot be created by any user, not even root, whom a read-only
  // folder would not stop.
  const fs::path file = dir_ / "data" / "prefs.db";
  LogCapture log;
  Prefs p(file);
  EXPECT_TRUE(hasWarning(log, "memory"));
  p.setInt("coins", 12);
  p.setString("name", "Tom");
  p.save();
  p.onEndOfFrame();
  // A save in memory counts as done, so the store does not stay dirty for good.
  EXPECT_FALSE(p.dirty());
  EXPECT_EQ(p.getInt("coins"), 12);
  EXPECT_EQ(p.getString("name"), "Tom");
  EXPECT_EQ(readAll(dir_ / "data"), "not a folder");
}

// A writer is killed at random points of a stream of saves; every value that save() returned
// for must be there afterwards, and each save must be all or nothing.
TEST_F(PrefsTest, KilledWriterLosesNoAcknowledgedValue) {
  constexpr int kRounds = 200;
  constexpr int kFillers = 8;
  // The seed repeats the same acknowledgement counts on every run; the exact moment of each kill
  // still depends on scheduling.
  std::mt19937 rng(20261226);
  // Kept across rounds, because all writers continue one counter in the same file. -1 means
  // nothing is acknowledged yet.
  int lastAck = -1;
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    // With 0 the kill may come before the writer has even opened the store.
    const int acksBeforeKill = std::uniform_int_distribution<int>(0, 5)(rng);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::close(fds[0]);
      Prefs p(file_);
      // Continues after the stored value, or at 0 in an empty store, so the counter never falls
      // back below what was acknowledged.
      int next = p.getInt("counter", -1) + 1;
      for (int i = 0; i < 100000; ++i, ++next) {
        p.setInt("counter", next);
        for (int f = 0; f < kFillers; ++f) p.setString("filler" + std::to_string(f), "value " + std::to_string(next));
        p.save();
        // Sent after save() has returned, so a number in the pipe stands for a finished commit.
        // The child leaves through _exit and so never runs the rest of the test or the fixture's
        // cleanup.
        if (::write(fds[1], &next, sizeof next) != ssize_t(sizeof next)) ::_exit(3);
      }
      ::_exit(0);
    }
    ::close(fds[1]);
    int value = 0;
    for (int received = 0; received < acksBeforeKill; ++received) {
      // The parent has closed its own write end, so this read ends instead of blocking if the
      // writer dies early.
      if (::read(fds[0], &value, sizeof value) != ssize_t(sizeof value)) break;
      lastAck = value;
    }
    ::kill(pid, SIGKILL);
    int status = 0;
    // Once the writer is reaped, its end of the pipe is closed and the loop that drains the pipe
    // comes to an end.
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    // Values written to the pipe before the kill were acknowledged too.
    while (::read(fds[0], &value, sizeof value) == ssize_t(sizeof value)) lastAck = value;
    ::close(fds[0]);
    // A writer that finished or failed by itself was not interrupted, and the round would prove
    // nothing.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "writer ended on its own: " << status;

    LogCapture log;
    Prefs p(file_);
    // A store left by a killed writer must open without a warning; it is not a corrupt one.
    ASSERT_TRUE(log.entries().empty()) << ::testing::PrintToString(log.lines());
    const int stored = p.getInt("counter", -1);
    // May be ahead of the last acknowledgement: if save() returned for 7 and the kill came before
    // the pipe write, the file holds 7 while lastAck is 6.
    ASSERT_GE(stored, lastAck);
    // -1 means that no commit happened yet, so there are no fillers to compare. Otherwise all
    // eight must carry the counter's number, as they were set before the same save.
    if (stored >= 0) {
      for (int f = 0; f < kFillers; ++f)
        ASSERT_EQ(p.getString("filler" + std::to_string(f)), "value " + std::to_string(stored)) << "a save was split";
    }
  }
  // Fails if no round got an acknowledgement, when the checks above would have compared almost
  // nothing.
  EXPECT_GT(lastAck, 0);
}

// Sets a key from inside the frame, the way game code does.
class KeySetter : public Component {
 public:
  void update() override {
    // A positive value is written once and then reset, so later frames leave the store unchanged.
    if (value > 0) prefs().setInt("bestScore", value);
    value = 0;
  }
  int value = 0;
};

TEST(PrefsInApp, AFrameThatChangedAKeyIsCommittedAtItsEnd) {
  engine::testing::HeadlessApp h;
  const fs::path file = h.dataDir() / "prefs.db";
  Prefs& store = prefs(h.app());
  EXPECT_EQ(store.file(), file);
  auto* setter = Object::create("setter")->addComponent<KeySetter>();
  h.step();
  EXPECT_FALSE(store.dirty());

  setter->value = 120;
  h.step();
  EXPECT_FALSE(store.dirty());
  {
    // A second store on the same file shows what is on disk, not what the first one holds in
    // memory.
    Prefs other(file);
    EXPECT_EQ(other.getInt("bestScore"), 120);
  }

  // Set between frames: the next frame's end commits it.
  store.setString("name", "Tom");
  {
    Prefs other(file);
    // Until a frame ends, the change exists only in the app's store.
    EXPECT_FALSE(other.hasKey("name"));
  }
  h.step();
  Prefs other(file);
  EXPECT_EQ(other.getString("name"), "Tom");
}

TEST(PrefsInApp, QuitCommitsWhatIsLeft) {
  engine::testing::HeadlessApp h;
  const fs::path file = h.dataDir() / "prefs.db";
  h.step();
  prefs(h.app()).setFloat("volume", 0.5f);
  h.app().quit();
  EXPECT_EQ(h.app().run(), 0);  // no further frame: only the quit path runs
  // The app is still alive here, so the value was committed by quitting and not by the app's
  // destruction.
  Prefs other(file);
  EXPECT_EQ(other.getFloat("volume"), 0.5f);
}

}  // namespace
}  // namespace engine
