#pragma once
// A fresh folder under the system's temp directory, removed with its contents at the end.
#include <filesystem>
#include <string>

namespace engine::testing {

class TempDir {
 public:
  explicit TempDir(const std::string& prefix = "wd-test");
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

}  // namespace engine::testing
