#pragma once
// The media cache: where downloaded pictures are kept. createdirectories() chooses the base
// folder once per run and makes the cache folders under it; the launch picture, the house
// interstitial and the app and shop spots list, read and write their files there themselves.
// Files are kept as downloaded, under the name the server's address gives them, and never
// expire.
//
// Layout under the base folder (made on the first call of the run, each only when missing):
//   qz_sys_media/        with bn ("banner"), it ("interstitial"), as ("appspot"),
//                        ap ("appposter"), vo ("video"), pp ("prepostad") and an empty .nomedia
// Any other category ("shopspot") gets the base folder itself.
//
// Base folder: the platform's data folder (engine::Files: the external-like folder when it can
// be made and written, else the internal one); when neither can be used, the app's persistent
// data folder; when even that cannot be used there is no cache: createdirectories() answers an
// empty path and callers skip the cache.
//
// Names from outside (server replies, addresses) reach a cache path only through cacheFile()
// or the relative-path operations below, which pass every part of the name through the
// platform's plain-name check; a name that fails is neither read nor written.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Files;
}

class QZSave {
 public:
  static constexpr std::string_view kMediaFolder = "qz_sys_media";
  static constexpr std::string_view kNoMediaFile = ".nomedia";

  static std::filesystem::path cachedDir;  // the base folder, fixed on the first call; empty: none
  static bool onDebug;                     // debug switch; nothing in the game sets it
  // The candidate folders of the save operations, fixed on first use.
  static std::optional<std::vector<std::filesystem::path>> _persistentDataPaths;

  // The folder of a category, without a trailing "/"; makes the folders on the first call of
  // the run. Empty when the cache has no usable folder.
  static std::filesystem::path createdirectories(std::string_view category);
  // The cache sub-folder name of a category ("pp" for "prepostad"); empty for any other.
  static std::string_view categoryFolder(std::string_view category);
  // The file `name` in the category's folder, when there is a folder and `name` is a plain
  // file name; nothing otherwise.
  static std::optional<std::filesystem::path> cacheFile(std::string_view category, std::string_view name);

  // "/" + the names joined by "/" when its parent exists and it can be made and written;
  // nothing otherwise.
  static std::optional<std::filesystem::path> GetPersistentDataPath(const std::vector<std::string>& names);
  // True when the folder exists and a file with a random name can be made in it and deleted.
  static bool IsDirectoryWritable(const std::filesystem::path& folder);
  // The base folder choice, then the app's persistent data folder when it differs.
  static const std::vector<std::filesystem::path>& persistentDataPaths();
  // The full path in the first candidate folder that already holds the file; nothing otherwise
  // (also for an empty or unsafe relative path).
  static std::optional<std::filesystem::path> GetPersistentFile(std::string_view relativePath);
  // True when the folder exists and holds the file (a safe relative path).
  static bool FileExists(const std::filesystem::path& folder, std::string_view relativePath);
  // Writes over an existing copy found by GetPersistentFile, else into the candidates in order.
  static bool SaveData(std::string_view relativePath, std::span<const std::uint8_t> bytes);
  // Tries the candidate folders from `firstIndex` on; true at the first success.
  static bool SaveData(std::string_view relativePath, std::span<const std::uint8_t> bytes, int firstIndex);

  // A relative path whose every "/"-separated part is a plain file name; nothing otherwise.
  static std::optional<std::filesystem::path> safeRelativePath(std::string_view relativePath);

  // Tests: choose among these platform folders instead of the app's (null: the app's again).
  static void useFiles(engine::Files* files);
  // A fresh run: the base folder and the candidates are chosen again at the next use.
  static void resetForNewRun();

 private:
  static void chooseBase();
  static engine::Files* files_;
  static bool chosen_;       // the base folder is fixed
  static bool foldersMade_;  // the cache folders were made in this run
};
