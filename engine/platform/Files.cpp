/*
 * Chooses the data folder once and carries out file operations on it and on other paths.
 * dataFolder() tries the candidates through usableFolder(), which proves a folder by making and
 * deleting a file in it, and keeps the answer. The reading, writing and listing functions are
 * static and need no chosen folder. They report file-system errors as false, nothing or a shorter
 * list. makeUniqueFile serves both the folder test and writeBytes, whose two name prefixes are
 * what list() leaves out.
 */
#include "engine/platform/Files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <random>

#include "engine/core/Log.hpp"

namespace fs = std::filesystem;

namespace engine {
namespace {

constexpr std::string_view kProbePrefix = ".wdprobe-";

// write() may take only part of the data, or be interrupted by a signal before it takes any, so
// the loop moves on by what was taken and retries on EINTR.
bool writeAll(int fd, const std::uint8_t* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= std::size_t(n);
  }
  return true;
}

// Makes a new empty file with a random name in `folder`, with `mode` less the umask (as
// mkstemp does, but with a mode of our choice); -1 on failure.
int makeUniqueFile(const fs::path& folder, std::string_view prefix, std::string& pathOut, mode_t mode = 0600) {
  static std::mt19937_64 names{std::random_device{}()};
  for (int attempt = 0; attempt < 100; ++attempt) {
    char suffix[17];
    std::snprintf(suffix, sizeof suffix, "%016llx", static_cast<unsigned long long>(names()));
    std::string candidate = (folder / (std::string(prefix) + suffix)).string();
    // O_EXCL makes the open fail when the name already exists, so the file is surely new and no
    // existing file is opened in its place.
    const int fd = ::open(candidate.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0) {
      pathOut = std::move(candidate);
      return fd;
    }
    // Only a name clash is worth another random name; a missing folder or a refused permission
    // would most likely fail again.
    if (errno != EEXIST) return -1;
  }
  return -1;
}

// Flushing the folder helps the rename itself last through a power loss. It is a best effort, and
// its result does not reach the caller of writeBytes.
void syncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool isPlainFileName(std::string_view name) {
  if (name.empty() || name.size() > kMaxPlainFileNameBytes) return false;
  if (name == "." || name == "..") return false;
  for (unsigned char c : name) {
    if (c < 0x20 || c == 0x7f || c == '/' || c == '\\') return false;
  }
  return true;
}

// The app always has a data folder: the --data-dir one or its default under the XDG folders.
Files::Files(App& app) : candidates_(candidatesUnder(app.dataDir())), root_(app.dataDir()) {}

Files::Files(std::vector<fs::path> candidates) : candidates_(std::move(candidates)) {}

std::vector<fs::path> Files::candidatesUnder(const fs::path& root) { return {root / "external", root / "internal"}; }

const fs::path& Files::dataFolder() {
  if (chosenOnce_) return chosen_;
  // Set before the search, so a run with no usable folder also keeps its empty answer and does not
  // search again.
  chosenOnce_ = true;
  // usableFolder() makes only the last folder of a path, so the root must exist first. root_ is
  // empty when explicit candidates were given.
  if (!root_.empty()) makeDirectories(root_);
  for (const auto& candidate : candidates_) {
    if (candidate.empty()) continue;
    if (auto folder = usableFolder(candidate)) {
      chosen_ = *folder;
      return chosen_;
    }
    logWarning("Files: data folder not usable: " + candidate.string());
  }
  logError("Files: no usable data folder");
  return chosen_;
}

std::optional<fs::path> Files::usableFolder(const fs::path& folder) {
  std::error_code ec;
  const fs::path absolute = fs::absolute(folder, ec);
  if (ec) return std::nullopt;
  const fs::path parent = absolute.parent_path();
  if (!fs::is_directory(parent, ec)) return std::nullopt;
  if (!fs::is_directory(absolute, ec)) {
    fs::create_directory(absolute, ec);
    if (ec || !fs::is_directory(absolute, ec)) return std::nullopt;
  }
  if (!isDirectoryWritable(absolute)) return std::nullopt;
  return absolute;
}

bool Files::isDirectoryWritable(const fs::path& folder) {
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return false;
  std::string probe;
  const int fd = makeUniqueFile(folder, kProbePrefix, probe);
  if (fd < 0) return false;
  ::close(fd);
  return ::unlink(probe.c_str()) == 0;
}

std::optional<fs::path> Files::child(const fs::path& folder, std::string_view name) {
  if (!isPlainFileName(name)) return std::nullopt;
  return folder / fs::path(std::string(name));
}

bool Files::makeDirectories(const fs::path& folder) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  return fs::is_directory(folder, ec);
}

std::vector<std::string> Files::list(const fs::path& folder, EntryKind kind) {
  std::vector<std::string> names;
  std::error_code ec;
  fs::directory_iterator it(folder, ec);
  if (ec) return names;
  // An error during the walk ends it, and the names found so far are returned.
  for (const fs::directory_iterator end; it != end; it.increment(ec)) {
    if (ec) break;
    const std::string name = it->path().filename().string();
    if (name.starts_with(kTempPrefix) || name.starts_with(kProbePrefix)) continue;
    std::error_code typeEc;
    if (kind == EntryKind::File && !it->is_regular_file(typeEc)) continue;
    if (kind == EntryKind::Directory && !it->is_directory(typeEc)) continue;
    names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

bool Files::exists(const fs::path& path) {
  std::error_code ec;
  return fs::exists(path, ec);
}

bool Files::isFile(const fs::path& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

bool Files::isDirectory(const fs::path& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

std::optional<std::vector<std::uint8_t>> Files::readBytes(const fs::path& file, std::size_t maxBytes) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || std::uint64_t(info.st_size) > maxBytes) {
    ::close(fd);
    return std::nullopt;
  }
  std::vector<std::uint8_t> bytes;
  // The size is only a hint: files under /proc can report 0 yet have content, so the loop reads to
  // the end and checks the limit again for each block.
  bytes.reserve(std::size_t(info.st_size));
  std::uint8_t buffer[64 * 1024];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    if (bytes.size() + std::size_t(n) > maxBytes) {  // grew while we read
      ::close(fd);
      return std::nullopt;
    }
    bytes.insert(bytes.end(), buffer, buffer + n);
  }
  ::close(fd);
  return bytes;
}

std::optional<std::string> Files::readText(const fs::path& file, std::size_t maxBytes) {
  auto bytes = readBytes(file, maxBytes);
  if (!bytes) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}

bool Files::writeBytes(const fs::path& file, std::span<const std::uint8_t> bytes, FileAccess access) {
  fs::path folder = file.parent_path();
  if (folder.empty()) folder = ".";
  if (file.filename().empty()) return false;
  std::string temp;
  const int fd = makeUniqueFile(folder, kTempPrefix, temp, access == FileAccess::Shared ? 0666 : 0600);
  if (fd < 0) return false;
  bool ok = writeAll(fd, bytes.data(), bytes.size());
  ok = ok && ::fsync(fd) == 0;
  // close() stands first so that it runs even after a failed write; its own error also counts as a
  // failure.
  ok = (::close(fd) == 0) && ok;
  // The rename comes last, after the data is flushed, so a reader finds either the old file or the
  // complete new one. It can replace the target in one step because the temporary file lies in the
  // same folder.
  ok = ok && ::rename(temp.c_str(), file.c_str()) == 0;
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }
  syncFolder(folder);
  return true;
}

bool Files::writeText(const fs::path& file, std::string_view text) {
  return writeBytes(file, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

bool Files::remove(const fs::path& file) {
  std::error_code ec;
  // symlink_status looks at a link itself, so a link to a folder can be removed and the folder
  // stays. A file that was already missing counts as removed.
  if (fs::is_directory(fs::symlink_status(file, ec))) return false;
  fs::remove(file, ec);
  return !fs::exists(fs::symlink_status(file, ec));
}

}  // namespace engine
