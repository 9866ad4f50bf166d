#pragma once
// The preference store: integer, float and string values under text keys, as a phone offers.
// Reading is from memory. Changes are committed in one transaction at save() and at the end of
// any frame that changed a key, so a crash loses nothing already committed and never leaves a
// half-written store. Backed by SQLite (WAL) in the app's data folder.
//
// Each key holds one type: the last set wins, and a get of another type returns the fallback.
// A damaged store (SQLite's full integrity check runs at open), a `prefs` table of another
// layout, or a folder or a dangling link in the store's place is moved aside to
// "<file>.corrupt-<n>", never replacing an earlier one, and the app starts empty with a
// warning in the log. A store that cannot be opened for any other reason (no permission,
// locked, no space) is left untouched and the app keeps its preferences in memory only, with a
// warning.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <variant>

#include "engine/core/App.hpp"

struct sqlite3;

namespace engine {

class Prefs final : public Service {
 public:
  // Opens (or creates) "prefs.db" in the app's data folder.
  explicit Prefs(App& app);
  // Opens the store at `file` (tests, tools).
  explicit Prefs(const std::filesystem::path& file);
  ~Prefs() override;

  int getInt(const std::string& key, int fallback = 0) const;
  float getFloat(const std::string& key, float fallback = 0.0f) const;
  std::string getString(const std::string& key, const std::string& fallback = {}) const;
  void setInt(const std::string& key, int value);
  void setFloat(const std::string& key, float value);
  void setString(const std::string& key, const std::string& value);
  bool hasKey(const std::string& key) const;
  void deleteKey(const std::string& key);
  void deleteAll();
  // Commits every change made since the last commit, in one transaction.
  void save();

  bool dirty() const;
  const std::filesystem::path& file() const;

  // At the end of every frame: commits when a key changed during it.
  void onEndOfFrame() override;
  // When the app quits: commits what is left. The destructor commits too.
  void onQuit() override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The current app's preference store.
inline Prefs& prefs(App& app) { return app.service<Prefs>(); }
inline Prefs& prefs() { return prefs(App::current()); }

}  // namespace engine
