// Shipped files by relative path, and the paths that are refused.
#include <gtest/gtest.h>

#include "engine/core/Log.hpp"
#include "engine/platform/Files.hpp"
#include "engine/platform/Resources.hpp"
#include "engine/testing/TempDir.hpp"

namespace engine {
namespace {

using TempFolder = engine::testing::TempDir;

// Builds a small resources folder, "res", with a secret file beside it. That file really exists,
// so a path that climbs out of the root fails because it is refused and not because nothing is
// there.
class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Files::makeDirectories(temp.path() / "res" / "_QuorzelBasic" / "pp");
    ASSERT_TRUE(Files::writeText(temp.path() / "res" / "VDMversion", "3.2.1"));
    ASSERT_TRUE(Files::writeBytes(temp.path() / "res" / "_QuorzelBasic" / "pp" / "com.a.jpg", std::vector<std::uint8_t>{1, 2}));
    ASSERT_TRUE(Files::writeText(temp.path() / "secret.txt", "outside"));
  }
  // Declared before the resources, whose initialiser uses its path; members are initialised in
  // this order. The root is only named at that point, as SetUp creates the folder later.
  TempFolder temp;
  Resources resources{temp.path() / "res"};
};

TEST_F(ResourcesTest, ReadsBytesAndTextByRelativePath) {
  EXPECT_EQ(resources.text("VDMversion"), "3.2.1");
  EXPECT_EQ(resources.bytes("_QuorzelBasic/pp/com.a.jpg"), (std::vector<std::uint8_t>{1, 2}));
  EXPECT_TRUE(resources.exists("_QuorzelBasic/pp/com.a.jpg"));
  EXPECT_FALSE(resources.exists("_QuorzelBasic/pp/com.b.jpg"));
  EXPECT_FALSE(resources.exists("_QuorzelBasic/pp")) << "a folder is no resource";
  // A missing file gives a result that tests false, so it can be told apart from a file that was
  // read.
  EXPECT_FALSE(resources.bytes("_QuorzelBasic/pp/com.b.jpg"));
}

TEST_F(ResourcesTest, AbsoluteAndParentPathsAreRefused) {
  using namespace std::string_literals;
  const std::string outside = (temp.path() / "secret.txt").string();
  // Any ".." segment is refused, even in "_QuorzelBasic/pp/..", which would stay inside the root.
  // Backslashes and empty segments are refused too. The s suffix keeps the zero byte in the last
  // entry; as a plain C string it would end early and name the existing "VDMversion".
  struct Case {
    std::string path;
  } refused[] = {
      {""}, {outside}, {"/etc/passwd"}, {"../secret.txt"}, {"_QuorzelBasic/../../secret.txt"},
      {"_QuorzelBasic/pp/.."}, {"..\\secret.txt"}, {"\\etc\\passwd"}, {"a//b"}, {"VDMversion\0x"s},
  };
  // Must exist before the loop, to catch the messages of the refusals.
  LogCapture log;
  for (const auto& c : refused) {
    SCOPED_TRACE(c.path);
    EXPECT_FALSE(Resources::isSafeRelativePath(c.path));
    EXPECT_FALSE(resources.resolve(c.path));
    EXPECT_FALSE(resources.text(c.path));
  }
  EXPECT_TRUE(log.contains("Resources: refused path"));
  // Dots inside names are fine.
  EXPECT_TRUE(Resources::isSafeRelativePath("_QuorzelBasic/pp/com.x..y.jpg"));
  // A single dot as a segment stays in the same folder and is allowed.
  EXPECT_TRUE(Resources::isSafeRelativePath("./VDMversion"));
}

TEST(Resources, DefaultFolderFollowsTheEnvironmentElseTheExecutable) {
  // The environment is passed in as a table, so the test depends on no real variable and changes
  // none.
  EXPECT_EQ(Resources::defaultRoot(tableEnvironment({{"WD_RESOURCES", "/opt/wd/resources"}})), "/opt/wd/resources");
  const auto beside = Resources::defaultRoot(tableEnvironment({}));
  // Where the executable lies differs between machines, so only the folder's last name and its
  // being absolute are checked.
  EXPECT_EQ(beside.filename(), "resources");
  EXPECT_TRUE(beside.is_absolute());
}

}  // namespace
}  // namespace engine
