/*
 * Exercises the on-disk cache of QZSave with real folders below a temp folder: which base folder
 * it picks, what it creates there, and which names it accepts. A test builds a headless app with
 * makeApp, then calls the static QZSave functions; the first createdirectories call settles the
 * base that the later calls build on. That state belongs to QZSave and not to the fixture, so it
 * is put back around each test, and a Files object handed to useFiles must be withdrawn before it
 * is destroyed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/Files.hpp"
#include "engine/testing/HeadlessApp.hpp"
#include "engine/testing/TempDir.hpp"
#include "launch/QZSave.hpp"

namespace fs = std::filesystem;

namespace {

// The temporary stream closes at the end of the statement, so the text is on disk when this
// returns. The parent folder must exist: a failed open raises nothing and simply leaves no file.
void touch(const fs::path& file, const std::string& text = "x") { std::ofstream(file) << text; }

class QZSaveTest : public ::testing::Test {
 protected:
  void SetUp() override { QZSave::useFiles(nullptr); }
  void TearDown() override {
    // Withdrawn before the app goes, so the next test starts with no Files object set by this one.
    QZSave::useFiles(nullptr);
    app.reset();
  }

  // An app whose data folder is `dataDir` (a fresh temp folder when empty).
  void makeApp(fs::path dataDir = {}) {
    engine::testing::HeadlessOptions o;
    // The default folder lies inside temp, so whatever the app writes there goes away with it.
    o.dataDir = dataDir.empty() ? temp.path() / "appdata" : dataDir;
    app = std::make_unique<engine::testing::HeadlessApp>(o);
  }

  engine::testing::TempDir temp{"wd-qzsave"};
  // Declared after temp and so destroyed before it: the app is gone by the time its data folder is
  // removed.
  std::unique_ptr<engine::testing::HeadlessApp> app;
};

// The short folder names below qz_sys_media, one for each category that has a folder of its own.
const char* const kCategoryFolders[] = {"bn", "it", "as", "ap", "vo", "pp"};

// Which base folder the cache takes: the external-like candidate when it can be made and
// written, else the internal one, else the app's persistent data folder, else none.
TEST_F(QZSaveTest, BaseFolderChoice) {
  // Usable has an existing parent and lacks only its last folder. ParentMissing lies below a
  // folder nobody makes, so it also shows that a candidate's parent is not created for it. IsAFile
  // has a regular file where the folder should go.
  enum class Candidate { Usable, ParentMissing, IsAFile };
  enum class Expect { External, Internal, Persistent, None };
  struct Row {
    const char* name;
    Candidate external, internal;
    bool persistentUsable;
    Expect expect;
  } rows[] = {
      {"external usable", Candidate::Usable, Candidate::Usable, true, Expect::External},
      {"no external storage", Candidate::ParentMissing, Candidate::Usable, true, Expect::Internal},
      {"external cannot be made", Candidate::IsAFile, Candidate::Usable, true, Expect::Internal},
      {"neither", Candidate::ParentMissing, Candidate::IsAFile, true, Expect::Persistent},
      {"nothing usable", Candidate::ParentMissing, Candidate::IsAFile, false, Expect::None},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    engine::testing::TempDir root("wd-qzsave-row");
    auto candidate = [&](const std::string& name, Candidate kind) {
      switch (kind) {
        case Candidate::Usable: return root.path() / name / "files";
        case Candidate::ParentMissing: return root.path() / "missing" / name / "files";
        case Candidate::IsAFile:
          fs::create_directories(root.path() / name);
          touch(root.path() / name / "files");
          return root.path() / name / "files";
      }
      // The switch covers each enumerator; this return is for the path the compiler cannot rule
      // out.
      return fs::path();
    };
    // Both parents are made for each row, so a Usable candidate needs just its "files" folder.
    fs::create_directories(root.path() / "external");
    fs::create_directories(root.path() / "internal");
    const fs::path external = candidate("external", r.external);
    const fs::path internal = candidate("internal", r.internal);
    // A folder cannot be made below a regular file, so "blocker/data" is unusable whatever rights
    // the test runs with.
    touch(root.path() / "blocker");
    const fs::path persistent = r.persistentUsable ? root.path() / "persistent" : root.path() / "blocker" / "data";
    makeApp(persistent);
    // The list order is the order of preference: external first, then internal.
    engine::Files files({external, internal});
    QZSave::useFiles(&files);

    const fs::path pp = QZSave::createdirectories("prepostad");
    // Stays empty for Expect::None, where cachedDir must be empty too.
    fs::path base;
    switch (r.expect) {
      case Expect::External: base = external; break;
      case Expect::Internal: base = internal; break;
      case Expect::Persistent: base = persistent; break;
      case Expect::None: break;
    }
    EXPECT_EQ(QZSave::cachedDir, base);
    if (r.expect == Expect::None) {
      EXPECT_TRUE(pp.empty());
      EXPECT_TRUE(QZSave::createdirectories("shopspot").empty());
      EXPECT_FALSE(QZSave::cacheFile("prepostad", "cat.png"));
      // An empty base joined by a slash would give this path at the root of the file system.
      EXPECT_FALSE(fs::exists("/qz_sys_media/pp/cat.png"));
      EXPECT_FALSE(QZSave::SaveData("qz_sys_media/pp/cat.png", std::vector<std::uint8_t>{1, 2}));
    } else {
      EXPECT_EQ(pp, base / "qz_sys_media" / "pp");
      EXPECT_TRUE(fs::is_directory(pp));
    }
    // QZSave was given the address of the row's local files object, so it must let go before the
    // loop body ends.
    QZSave::useFiles(nullptr);
    app.reset();
  }
}

TEST_F(QZSaveTest, FirstCallMakesTheWholeLayout) {
  makeApp();
  const fs::path base = QZSave::createdirectories("shopspot");
  EXPECT_EQ(base, app->app().service<engine::Files>().dataFolder());
  // The app's own Files service puts its data folder in "external" below the app's data folder,
  // not directly in it.
  EXPECT_EQ(base, temp.path() / "appdata" / "external");
  for (const char* folder : kCategoryFolders) EXPECT_TRUE(fs::is_directory(base / "qz_sys_media" / folder)) << folder;
  const fs::path noMedia = base / "qz_sys_media" / ".nomedia";
  // Android's media scanner skips a folder that holds a .nomedia file. ASSERT is used because
  // file_size throws when the file is missing.
  ASSERT_TRUE(fs::is_regular_file(noMedia));
  EXPECT_EQ(fs::file_size(noMedia), 0u);
}

TEST_F(QZSaveTest, CategoryFolders) {
  makeApp();
  // The match is exact: "PrePostAd" differs in case and "pp" is a folder name rather than a
  // category, so both get the base folder, like an unknown or empty category.
  struct Row {
    const char* category;
    const char* folder;  // empty: the base folder
  } rows[] = {
      {"banner", "bn"}, {"interstitial", "it"}, {"appspot", "as"}, {"appposter", "ap"}, {"video", "vo"},
      {"prepostad", "pp"}, {"shopspot", ""}, {"", ""}, {"PrePostAd", ""}, {"pp", ""},
  };
  // The banner folder is base/qz_sys_media/bn, so two steps up give the base.
  const fs::path base = QZSave::createdirectories("banner").parent_path().parent_path();
  for (const Row& r : rows) {
    const fs::path expected = *r.folder ? base / "qz_sys_media" / r.folder : base;
    EXPECT_EQ(QZSave::createdirectories(r.category), expected) << r.category;
    EXPECT_NE(QZSave::createdirectories(r.category).string().back(), '/');
  }
}

TEST_F(QZSaveTest, SecondCallOfTheRunMakesNothingAgain) {
  makeApp();
  const fs::path pp = QZSave::createdirectories("prepostad");
  // Removing the folders behind QZSave's back shows that the second call answers from memory and
  // does not look at the disk.
  fs::remove_all(pp);
  fs::remove(pp.parent_path() / ".nomedia");
  EXPECT_EQ(QZSave::createdirectories("prepostad"), pp);
  EXPECT_FALSE(fs::exists(pp));
  EXPECT_FALSE(fs::exists(pp.parent_path() / ".nomedia"));
  // A new run makes them again, keeping what is there.
  touch(pp.parent_path() / "it" / "house.png");
  // Forgets the remembered base, so the next call goes through the creation again.
  QZSave::resetForNewRun();
  EXPECT_EQ(QZSave::createdirectories("interstitial"), pp.parent_path() / "it");
  EXPECT_TRUE(fs::is_directory(pp));
  EXPECT_TRUE(fs::exists(pp.parent_path() / "it" / "house.png"));
}

// Names from server replies reach the cache only when they are plain file names.
TEST_F(QZSaveTest, OutsideNamesArePlainFileNamesOnly) {
  makeApp();
  const fs::path pp = QZSave::createdirectories("prepostad");
  EXPECT_EQ(QZSave::cacheFile("prepostad", "cat_01.png"), pp / "cat_01.png");
  // cacheFile takes a single name, so a slash is refused here. The loop below leaves this name out
  // because SaveData does accept relative paths with folders.
  EXPECT_FALSE(QZSave::cacheFile("prepostad", "pp/cat.png"));
  // Relative paths of the save operations: every part a plain file name.
  for (const char* name : {"", ".", "..", "../cat.png", "pp//cat.png", "pp/", "/etc/passwd", "a\\b", "cat\n.png"}) {
    EXPECT_FALSE(QZSave::cacheFile("prepostad", name)) << name;
    EXPECT_FALSE(QZSave::SaveData(name, std::vector<std::uint8_t>{1})) << name;
    EXPECT_FALSE(QZSave::GetPersistentFile(name)) << name;
  }
  // Below the base appdata/external this would resolve to appdata/escape.png, and below the second
  // candidate appdata to escape.png in the temp folder; the next two checks look in both places.
  EXPECT_FALSE(QZSave::SaveData("qz_sys_media/../../escape.png", std::vector<std::uint8_t>{1}));
  EXPECT_FALSE(fs::exists(temp.path() / "appdata" / "escape.png"));
  EXPECT_FALSE(fs::exists(temp.path() / "escape.png"));
}

TEST_F(QZSaveTest, SaveOperationsUseTheCandidatesInOrder) {
  makeApp();
  const fs::path base = QZSave::createdirectories("prepostad").parent_path().parent_path();
  const fs::path persistent = temp.path() / "appdata";
  // Index 0 is the chosen base and index 1 the app's persistent folder; the index given to
  // SaveData below counts in this list.
  ASSERT_EQ(QZSave::persistentDataPaths(), (std::vector<fs::path>{base, persistent}));

  const std::vector<std::uint8_t> first{1, 2, 3}, second{4, 5};
  EXPECT_TRUE(QZSave::SaveData("qz_sys_media/pp/cat.png", first));
  EXPECT_EQ(QZSave::GetPersistentFile("qz_sys_media/pp/cat.png"), base / "qz_sys_media/pp/cat.png");
  EXPECT_TRUE(QZSave::FileExists(base, "qz_sys_media/pp/cat.png"));
  EXPECT_FALSE(QZSave::FileExists(base / "missing", "qz_sys_media/pp/cat.png"));

  // Into the second candidate only when asked from index 1; the first copy is still found first.
  EXPECT_TRUE(QZSave::SaveData("qz_sys_media/pp/cat.png", second, 1));
  EXPECT_TRUE(fs::exists(persistent / "qz_sys_media/pp/cat.png"));
  EXPECT_EQ(QZSave::GetPersistentFile("qz_sys_media/pp/cat.png"), base / "qz_sys_media/pp/cat.png");
  // The plain form writes over the copy it finds.
  EXPECT_TRUE(QZSave::SaveData("qz_sys_media/pp/cat.png", second));
  // The file is exactly {4, 5}: the longer old content {1, 2, 3} was replaced, with no third byte
  // left over.
  EXPECT_EQ(engine::Files::readBytes(base / "qz_sys_media/pp/cat.png"), second);
  // There are two candidates, so starting at index 2 leaves none to try and the save fails.
  EXPECT_FALSE(QZSave::SaveData("new.png", first, 2));
}

TEST_F(QZSaveTest, PersistentDataPathFromFolderNames) {
  makeApp();
  std::vector<std::string> names;
  // relative_path drops the root, leaving bare folder names; the function has to put the root back
  // in front.
  for (const auto& part : temp.path().relative_path()) names.push_back(part.string());
  names.push_back("files");
  // "files" does not exist before this call, so the call makes the last folder itself.
  EXPECT_EQ(QZSave::GetPersistentDataPath(names), temp.path() / "files");
  EXPECT_TRUE(QZSave::IsDirectoryWritable(temp.path() / "files"));

  // The names now end in "missing", "files". Only the last folder may be made, so the absent
  // parent gives no path, and "missing" must not appear as a side effect.
  names.back() = "missing";
  names.push_back("files");
  EXPECT_FALSE(QZSave::GetPersistentDataPath(names));
  EXPECT_FALSE(QZSave::IsDirectoryWritable(temp.path() / "missing"));
}

}  // namespace
