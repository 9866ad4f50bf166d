/*
 * Picks one usable base folder per run and stores files under it or under a second candidate
 * folder. createdirectories and persistentDataPaths both go through chooseBase, so whichever runs
 * first fixes the base for the other. The choice, the candidate list and the folder flag are
 * static and stand until resetForNewRun. Relative names are checked by safeRelativePath before
 * they are joined to a candidate folder.
 */
#include "launch/QZSave.hpp"

#include <algorithm>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/platform/Files.hpp"

namespace fs = std::filesystem;

fs::path QZSave::cachedDir;
bool QZSave::onDebug = false;
std::optional<std::vector<fs::path>> QZSave::_persistentDataPaths;
engine::Files* QZSave::files_ = nullptr;
bool QZSave::chosen_ = false;
bool QZSave::foldersMade_ = false;

namespace {

void debugLine(const std::string& line) {
  if (QZSave::onDebug) engine::logLine(engine::LogLevel::Debug, line);
}
void debugWarning(const std::string& line) {
  if (QZSave::onDebug) engine::logLine(engine::LogLevel::Warning, line);
}

// Makes a folder when it is missing, with the debug lines of the cache.
void makeFolder(const fs::path& folder) {
  std::error_code ec;
  // With the error code a failed query counts as a missing folder instead of throwing.
  if (fs::is_directory(folder, ec)) return;
  debugLine("QZSAVE " + folder.string() + "    did not exist!");
  debugLine("creating directory: " + folder.string());
  if (!engine::Files::makeDirectories(folder)) debugWarning("creating directory failed: " + folder.string());
}

// One table serves the name lookup and the folder creation, so a new row gets its folder made
// without further code.
constexpr std::string_view kCategoryFolders[][2] = {
    {"banner", "bn"}, {"interstitial", "it"}, {"appspot", "as"},
    {"appposter", "ap"}, {"video", "vo"}, {"prepostad", "pp"},
};

}  // namespace

std::string_view QZSave::categoryFolder(std::string_view category) {
  for (const auto& entry : kCategoryFolders)
    if (entry[0] == category) return entry[1];
  return {};
}

void QZSave::chooseBase() {
  if (chosen_) return;
  // Set before the search, so a run that finds no folder keeps the empty path and does not search
  // again.
  chosen_ = true;
  engine::Files& files = files_ ? *files_ : engine::App::current().service<engine::Files>();
  fs::path base = files.dataFolder();
  if (base.empty()) {
    // Neither the external nor the internal folder: the app's persistent data folder, and when
    // even that cannot be used, no cache at all (never a folder at the file-system root).
    const fs::path persistent = engine::App::current().dataDir();
    if (auto usable = persistent.empty() ? std::nullopt : engine::Files::usableFolder(persistent)) {
      base = *usable;
    } else {
      engine::logWarning("QZSAVE no usable folder for the media cache");
    }
  }
  cachedDir = base;
}

fs::path QZSave::createdirectories(std::string_view category) {
  if (!foldersMade_) {
    // Also set ahead of the work: a folder that could not be made is not tried again in this run.
    foldersMade_ = true;
    chooseBase();
    if (!cachedDir.empty()) {
      debugLine("QZSAVE " + cachedDir.string() + "  trying to create folders");
      makeFolder(cachedDir);
      const fs::path media = cachedDir / kMediaFolder;
      makeFolder(media);
      for (const auto& entry : kCategoryFolders) makeFolder(media / entry[1]);
      // On Android this file keeps the media scanner from listing the cached pictures in the
      // gallery.
      const fs::path noMedia = media / kNoMediaFile;
      if (!engine::Files::exists(noMedia) && !engine::Files::writeBytes(noMedia, {}))
        debugWarning("couldn't save data to: " + noMedia.string());
    }
  }
  if (cachedDir.empty()) return {};
  const std::string_view folder = categoryFolder(category);
  return folder.empty() ? cachedDir : cachedDir / kMediaFolder / folder;
}

std::optional<fs::path> QZSave::cacheFile(std::string_view category, std::string_view name) {
  const fs::path folder = createdirectories(category);
  if (folder.empty()) return std::nullopt;
  return engine::Files::child(folder, name);
}

std::optional<fs::path> QZSave::GetPersistentDataPath(const std::vector<std::string>& names) {
  std::string text;
  // {"a", "b"} becomes "/a/b"; an empty list becomes "/".
  for (const std::string& name : names) text += "/" + name;
  if (text.empty()) text = "/";
  auto usable = engine::Files::usableFolder(fs::path(text));
  if (!usable) debugWarning("persistent data path not writable: " + text);
  return usable;
}

bool QZSave::IsDirectoryWritable(const fs::path& folder) { return engine::Files::isDirectoryWritable(folder); }

const std::vector<fs::path>& QZSave::persistentDataPaths() {
  if (!_persistentDataPaths) {
    chooseBase();
    std::vector<fs::path> list;
    if (!cachedDir.empty()) list.push_back(cachedDir);
    const fs::path persistent = engine::App::current().dataDir();
    std::error_code ec;
    // equivalent compares the folders on disk, so two spellings of one folder are listed once. If
    // it fails it answers false, and the comparison of the paths below decides.
    const bool same = !cachedDir.empty() && fs::equivalent(persistent, cachedDir, ec);
    if (!persistent.empty() && !same && persistent != cachedDir) list.push_back(persistent);
    _persistentDataPaths = std::move(list);
  }
  return *_persistentDataPaths;
}

std::optional<fs::path> QZSave::safeRelativePath(std::string_view relativePath) {
  if (relativePath.empty()) return std::nullopt;
  fs::path out;
  size_t begin = 0;
  // The <= lets a trailing slash produce an empty last part, which goes through the name check
  // too. For "a/b" the parts start at 0 and 2, then begin is 4, past the size 3, and the loop
  // ends.
  while (begin <= relativePath.size()) {
    size_t end = relativePath.find('/', begin);
    if (end == std::string_view::npos) end = relativePath.size();
    const std::string_view part = relativePath.substr(begin, end - begin);
    if (!engine::isPlainFileName(part)) return std::nullopt;
    out /= fs::path(std::string(part));
    begin = end + 1;
  }
  return out;
}

bool QZSave::FileExists(const fs::path& folder, std::string_view relativePath) {
  const auto relative = safeRelativePath(relativePath);
  if (!relative || !engine::Files::isDirectory(folder)) return false;
  return engine::Files::isFile(folder / *relative);
}

std::optional<fs::path> QZSave::GetPersistentFile(std::string_view relativePath) {
  const auto relative = safeRelativePath(relativePath);
  if (!relative) return std::nullopt;
  for (const fs::path& folder : persistentDataPaths())
    if (FileExists(folder, relativePath)) return folder / *relative;
  return std::nullopt;
}

bool QZSave::SaveData(std::string_view relativePath, std::span<const std::uint8_t> bytes) {
  if (!safeRelativePath(relativePath)) return false;
  // Lookups take the first candidate that holds the file, so the new data has to replace that
  // copy.
  if (auto existing = GetPersistentFile(relativePath)) {
    if (engine::Files::writeBytes(*existing, bytes)) return true;
    // A copy that could not be renewed must not be found again in place of the new one.
    debugWarning("couldn't save data to: " + existing->string());
    engine::Files::remove(*existing);
  }
  return SaveData(relativePath, bytes, 0);
}

bool QZSave::SaveData(std::string_view relativePath, std::span<const std::uint8_t> bytes, int firstIndex) {
  const auto relative = safeRelativePath(relativePath);
  if (!relative) return false;
  const auto& candidates = persistentDataPaths();
  // A negative index counts as 0; one past the last candidate skips the loop and gives false.
  for (size_t i = size_t(std::max(firstIndex, 0)); i < candidates.size(); ++i) {
    // The name may contain folders: "a/b.png" needs "a" made before the write.
    const fs::path file = candidates[i] / *relative;
    // Writes are atomic (temporary file, then rename): a failure leaves no partial file.
    if (engine::Files::makeDirectories(file.parent_path()) && engine::Files::writeBytes(file, bytes)) return true;
    debugWarning("couldn't save data to: " + file.string());
  }
  debugWarning("couldn't save data to any persistent data path");
  return false;
}

void QZSave::useFiles(engine::Files* files) {
  files_ = files;
  // The earlier base came from the other folders, so it must be dropped here. The pointer is not
  // owned and has to stay valid while it is set; resetForNewRun leaves it in place.
  resetForNewRun();
}

void QZSave::resetForNewRun() {
  cachedDir.clear();
  _persistentDataPaths.reset();
  chosen_ = false;
  foldersMade_ = false;
}
