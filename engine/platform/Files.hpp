#pragma once
// The app's files: its persistent data folder and the plain file operations the game uses on
// it (the media cache, the shop-spot pictures, screen captures).
//
// The data folder is chosen once per run from a list of candidate folders, in order: an
// "external" folder, used when it can be made and written, else an "internal" one, both in
// the app's folder under the XDG data directory (or under the --data-dir folder when one is
// given). A candidate is used only when its parent folder exists, the folder exists or can be
// made, and a test file can be created in it and deleted again.
//
// Text from outside (server replies, picture names) becomes part of a path only through
// isPlainFileName() / Files::child(), never by plain concatenation.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/App.hpp"

namespace engine {

// Who may read a file the game writes: the user alone (0600), or, like the files a user's
// programs usually make, everyone the umask allows (0666 less the umask, most often 0644).
enum class FileAccess { Private, Shared };

// Longest file name accepted from outside, in bytes.
inline constexpr std::size_t kMaxPlainFileNameBytes = 128;

// True when `name` is a plain file name: not empty, not "." or "..", no "/", "\", NUL or
// other control character (below 0x20, and 0x7f), at most kMaxPlainFileNameBytes bytes.
bool isPlainFileName(std::string_view name);

class Files final : public Service {
 public:
  enum class EntryKind { Any, File, Directory };

  // Candidates in the app's folder: <data dir>/external, then <data dir>/internal, where the
  // data dir is the app's --data-dir folder, else $XDG_DATA_HOME/<appFolder>. The app's
  // folder itself is made when missing (a phone always has one).
  explicit Files(App& app);
  // Explicit candidates, tried in order (tests: unwritable candidates in temp folders).
  explicit Files(std::vector<std::filesystem::path> candidates);

  // The candidate list for an app folder: root/"external", root/"internal".
  static std::vector<std::filesystem::path> candidatesUnder(const std::filesystem::path& root);

  // The chosen data folder, fixed at the first call of the run and never checked again;
  // empty when no candidate could be used.
  const std::filesystem::path& dataFolder();
  const std::vector<std::filesystem::path>& candidates() const { return candidates_; }

  // `folder` when its parent exists, it exists or can be made, and it is writable; nothing
  // otherwise (any file-system failure counts as nothing).
  static std::optional<std::filesystem::path> usableFolder(const std::filesystem::path& folder);
  // True when the folder exists and a file with a random name can be made in it and deleted.
  static bool isDirectoryWritable(const std::filesystem::path& folder);

  // folder / name when name is a plain file name; nothing otherwise.
  static std::optional<std::filesystem::path> child(const std::filesystem::path& folder, std::string_view name);

  // Makes the folder and its missing parents; true when it exists afterwards.
  static bool makeDirectories(const std::filesystem::path& folder);
  // The names in a folder, sorted byte-wise (a stable order on every run); empty when the
  // folder cannot be read. Temporary files of unfinished writes are left out.
  static std::vector<std::string> list(const std::filesystem::path& folder, EntryKind kind = EntryKind::Any);

  static bool exists(const std::filesystem::path& path);
  static bool isFile(const std::filesystem::path& path);
  static bool isDirectory(const std::filesystem::path& path);

  // The whole file, or nothing when it is missing, unreadable or longer than maxBytes.
  static std::optional<std::vector<std::uint8_t>> readBytes(
      const std::filesystem::path& file, std::size_t maxBytes = std::numeric_limits<std::size_t>::max());
  static std::optional<std::string> readText(const std::filesystem::path& file,
                                             std::size_t maxBytes = std::numeric_limits<std::size_t>::max());
  // Writes the whole file atomically: into a temporary file in the same folder, flushed to
  // disk, then renamed over the target. On failure the target is unchanged and no temporary
  // file is left. The folder must exist. The file is the user's alone unless it is Shared.
  static bool writeBytes(const std::filesystem::path& file, std::span<const std::uint8_t> bytes,
                         FileAccess access = FileAccess::Private);
  static bool writeText(const std::filesystem::path& file, std::string_view text);
  // Deletes a file (not a folder); true when it no longer exists afterwards.
  static bool remove(const std::filesystem::path& file);

  // Prefix of the temporary files of writeBytes.
  static constexpr std::string_view kTempPrefix = ".wdtmp-";

 private:
  std::vector<std::filesystem::path> candidates_;
  std::filesystem::path root_;  // made before choosing when set
  std::filesystem::path chosen_;
  bool chosenOnce_ = false;
};

}  // namespace engine
