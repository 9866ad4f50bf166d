// The data folder choice and the file operations on it.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "engine/platform/Files.hpp"
#include "engine/testing/TempDir.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;
using TempFolder = engine::testing::TempDir;

TEST(Files, PlainFileNameTable) {
  using namespace std::string_literals;
  // The limit is 128 bytes, not characters. Just "." and ".." are refused as dot names, so "..."
  // and ".nomedia" pass. The backslash is refused along with the slash, and so are control bytes
  // and 0x7f. The NUL row needs the s suffix, since a plain literal would end at the zero byte and
  // become "a".
  struct Case {
    std::string name;
    bool plain;
  } cases[] = {
      {"com.quorzel.game_landscape.jpg", true},
      {"a", true},
      {"...", true},
      {".nomedia", true},
      {"name with spaces.jpg", true},
      {"\xc3\xa9t\xc3\xa9.png", true},  // UTF-8 is fine
      {std::string(128, 'x'), true},
      {"", false},
      {".", false},
      {"..", false},
      {"../../x", false},
      {"/etc/passwd", false},
      {"a/b", false},
      {"a\\b", false},
      {"..\\..\\x", false},
      {"a\0b"s, false},
      {"line\nbreak", false},
      {"tab\there", false},
      {"del\x7f", false},
      {std::string(129, 'x'), false},
      {std::string(300, 'x'), false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(isPlainFileName(c.name), c.plain) << "name of " << c.name.size() << " bytes: " << c.name;
    // child() joins folder and name under the same rule and returns nothing for a name that is not
    // plain, so a path cannot leave the folder through it.
    EXPECT_EQ(Files::child("/data", c.name).has_value(), c.plain);
  }
}

TEST(Files, DataFolderIsTheFirstUsableCandidate) {
  TempFolder temp;
  const fs::path good = temp / "internal";
  // The temporary stream is closed at the end of this statement, so the file is complete before
  // the rows use it.
  std::ofstream(temp / "plain-file") << "x";

  // In the rows that fail, the second candidate must be taken. "externalParentMissing" shows that
  // a candidate's missing parents are not made: if they were, that folder would become usable and
  // win.
  struct Case {
    const char* name;
    fs::path external;
  } cases[] = {
      {"externalUsable", temp / "external"},
      {"externalParentMissing", temp / "no-sd-card" / "external"},
      {"externalUnderAFile", temp / "plain-file" / "external"},
      {"externalIsAFile", temp / "plain-file"},
      // Nobody, not even root, can make folders in /proc.
      {"externalNotWritable", "/proc/wd-external"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Files files({c.external, good});
    const bool externalUsable = std::string(c.name) == "externalUsable";
    EXPECT_EQ(files.dataFolder(), externalUsable ? c.external : good);
    EXPECT_TRUE(Files::isDirectory(files.dataFolder()));
    // Finding out whether a folder is writable means creating something in it. The folder has to
    // be empty again afterwards, also when a later row meets "internal" already made by an earlier
    // one.
    EXPECT_TRUE(Files::list(files.dataFolder()).empty()) << "the write test leaves nothing behind";
  }
}

TEST(Files, NoUsableCandidateGivesAnEmptyFolder) {
  TempFolder temp;
  // An empty path among the candidates is passed over like an unusable folder.
  Files files({temp / "gone" / "external", "/proc/wd-internal", fs::path()});
  EXPECT_TRUE(files.dataFolder().empty());
}

TEST(Files, ChoiceIsFixedForTheRun) {
  TempFolder temp;
  Files files(Files::candidatesUnder(temp.path()));
  const fs::path first = files.dataFolder();
  // candidatesUnder() puts "external" first, so it is chosen when it can be made.
  EXPECT_EQ(first, temp / "external");
  // The chosen folder is taken away behind the object's back, to show that later calls return the
  // stored choice and do not fall back to another candidate.
  fs::remove_all(first);
  EXPECT_EQ(files.dataFolder(), first);
  EXPECT_FALSE(Files::isDirectory(first)) << "not checked or made again";
}

TEST(Files, WritabilityNeedsAFolderThatTakesFiles) {
  TempFolder temp;
  EXPECT_TRUE(Files::isDirectoryWritable(temp.path()));
  EXPECT_FALSE(Files::isDirectoryWritable(temp / "missing"));
  // /proc/self is a directory, but the kernel lets nobody create files in it, so this holds for
  // root too.
  EXPECT_FALSE(Files::isDirectoryWritable("/proc/self"));
  // Root is not bound by permission bits, so the locked folder proves something for other users
  // alone. Mode 0500 lets the owner list and enter it but not create files; 0700 is put back so
  // that the folder is ordinary again for the cleanup.
  if (::geteuid() != 0) {
    const fs::path locked = temp / "locked";
    fs::create_directory(locked);
    ::chmod(locked.c_str(), 0500);
    EXPECT_FALSE(Files::isDirectoryWritable(locked));
    ::chmod(locked.c_str(), 0700);
  }
}

TEST(Files, ListingIsSortedAndSplitsFilesFromFolders) {
  TempFolder temp;
  for (const char* name : {"b.jpg", "a.jpg", "C.jpg", "com.x_landscape.jpg"}) ASSERT_TRUE(Files::writeText(temp / name, "x"));
  // Makes "qz_sys_media" along with "pp". As listings do not descend, "pp" must show up in none of
  // them.
  Files::makeDirectories(temp / "qz_sys_media" / "pp");
  Files::makeDirectories(temp / "bn");
  // Names sort by byte value, so the capital "C.jpg" (0x43) comes before "a.jpg" (0x61).
  EXPECT_EQ(Files::list(temp.path(), Files::EntryKind::File),
            (std::vector<std::string>{"C.jpg", "a.jpg", "b.jpg", "com.x_landscape.jpg"}));
  EXPECT_EQ(Files::list(temp.path(), Files::EntryKind::Directory), (std::vector<std::string>{"bn", "qz_sys_media"}));
  // Without a kind the listing holds both: four files and two folders.
  EXPECT_EQ(Files::list(temp.path()).size(), 6u);
  EXPECT_TRUE(Files::list(temp / "missing").empty());
  EXPECT_TRUE(Files::isDirectory(temp / "qz_sys_media" / "pp"));
}

TEST(Files, ReadWriteDeleteExists) {
  TempFolder temp;
  const fs::path file = temp / "picture.jpg";
  EXPECT_FALSE(Files::exists(file));
  EXPECT_FALSE(Files::readBytes(file));
  const std::vector<std::uint8_t> bytes = {0xff, 0xd8, 0x00, 0x7f};
  ASSERT_TRUE(Files::writeBytes(file, bytes));
  EXPECT_TRUE(Files::exists(file));
  EXPECT_TRUE(Files::isFile(file));
  EXPECT_EQ(Files::readBytes(file), bytes);
  // The file has 4 bytes and the limit is 3. The result is nothing at all, not the first 3 bytes.
  EXPECT_FALSE(Files::readBytes(file, 3)) << "longer than allowed";
  ASSERT_TRUE(Files::writeText(file, "replaced"));
  EXPECT_EQ(Files::readText(file), "replaced");
  ASSERT_TRUE(Files::writeBytes(file, {}));
  // An empty file gives a vector with no bytes, which differs from the empty optional that a
  // missing file gives.
  EXPECT_EQ(Files::readBytes(file), std::vector<std::uint8_t>{});
  EXPECT_TRUE(Files::remove(file));
  EXPECT_FALSE(Files::exists(file));
  EXPECT_TRUE(Files::remove(file)) << "already gone counts as deleted";
  EXPECT_FALSE(Files::remove(temp.path())) << "folders are not deleted";
  EXPECT_FALSE(Files::readBytes(temp.path())) << "a folder is not a file";
}

// Pictures the user saves (screen captures) follow the umask like any other program's files;
// the game's own files stay the user's alone, whatever the umask.
TEST(Files, WrittenFilesTakeTheModeOfTheirAccess) {
  TempFolder temp;
  const std::vector<std::uint8_t> bytes = {1, 2, 3};
  // A shared file gets 0666 without the bits of the umask: 022 gives 0644, 002 gives 0664, 077
  // gives 0600. A private one has 0600 even under a umask of 000, which removes nothing.
  struct Case {
    mode_t umask;
    FileAccess access;
    fs::perms expected;
  } cases[] = {
      {022, FileAccess::Shared, fs::perms(0644)},
      {002, FileAccess::Shared, fs::perms(0664)},
      {077, FileAccess::Shared, fs::perms(0600)},
      {022, FileAccess::Private, fs::perms(0600)},
      {000, FileAccess::Private, fs::perms(0600)},
  };
  // The umask belongs to the whole process and is read by setting it, so the old value is kept
  // here and put back at the end.
  const mode_t previous = ::umask(022);
  for (const Case& c : cases) {
    ::umask(c.umask);
    // The rows write to one path, so a file with the previous row's mode is already there. The new
    // mode has to come from this write and not be taken over from the old file.
    const fs::path file = temp / "capture.png";
    // The result is stored and checked after the umask is back at 022, because a failing ASSERT
    // leaves the test at once and would leave the row's umask in force.
    const bool written = Files::writeBytes(file, bytes, c.access);
    ::umask(022);
    ASSERT_TRUE(written);
    EXPECT_EQ(fs::status(file).permissions(), c.expected)
        << "umask 0" << std::oct << c.umask << (c.access == FileAccess::Shared ? ", shared" : ", private");
    EXPECT_EQ(Files::readBytes(file), bytes);
  }
  ::umask(previous);
}

TEST(Files, AtomicWriteLeavesNoTemporaryFile) {
  TempFolder temp;
  const fs::path file = temp / "state.txt";
  ASSERT_TRUE(Files::writeText(file, "first"));
  ASSERT_TRUE(Files::writeText(file, "second"));
  // A write that cannot finish (the target is a folder) keeps the old state and cleans up.
  Files::makeDirectories(temp / "folder-target");
  EXPECT_FALSE(Files::writeText(temp / "folder-target", "lost"));
  EXPECT_FALSE(Files::writeText(temp / "missing" / "x.txt", "lost"));
  EXPECT_EQ(Files::readText(file), "second");
  std::vector<std::string> everything;
  // The folder is read directly and not through Files::list, so the check does not depend on what
  // that function would show. The order of a directory iterator is unspecified, hence the sort.
  for (const auto& entry : fs::directory_iterator(temp.path())) everything.push_back(entry.path().filename().string());
  std::sort(everything.begin(), everything.end());
  EXPECT_EQ(everything, (std::vector<std::string>{"folder-target", "state.txt"}));
}

}  // namespace
}  // namespace engine
