/*
 * Makes a uniquely named folder and deletes it on destruction.
 */
#include "engine/testing/TempDir.hpp"

#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace engine::testing {

TempDir::TempDir(const std::string& prefix) {
  std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
  // mkdtemp writes the final name over the X's, so it needs a writable, null-terminated buffer.
  std::vector<char> buf(pattern.begin(), pattern.end());
  buf.push_back('\0');
  if (!mkdtemp(buf.data())) throw std::runtime_error("mkdtemp failed");
  path_ = buf.data();
}

TempDir::~TempDir() {
  // Errors are collected here and ignored, so the destructor does not throw.
  std::error_code ec;
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
  std::filesystem::remove_all(path_, ec);
}

}  // namespace engine::testing
