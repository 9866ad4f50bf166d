#include "engine/platform/Prefs.hpp"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <set>
#include <system_error>
#include <type_traits>
#include <utility>

#include "engine/core/Log.hpp"

namespace engine {
namespace {

// What the table holds in its `kind` column.
enum Kind : int { KindInt = 0, KindFloat = 1, KindString = 2 };

using Value = std::variant<int, float, std::string>;

// Every statement the store runs; all values go through bound parameters.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)";
constexpr const char* kSelectAll = "SELECT key, kind, value FROM prefs";
constexpr const char* kUpsert =
    "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
constexpr const char* kDeleteOne = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM prefs";
constexpr const char* kBegin = "BEGIN IMMEDIATE";
constexpr const char* kCommit = "COMMIT";
constexpr const char* kRollback = "ROLLBACK";

// Same value, bit for bit (so -0.0 replaces 0.0 and a NaN is kept).
template <class T>
bool sameValue(const T& a, const T& b) {
  if constexpr (std::is_same_v<T, float>) return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
  else return a == b;
}

// The game's name for messages to the player.
std::string appName() { return App::exists() ? App::current().config().appName : AppConfig{}.appName; }

bool isCorruptCode(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// True when nothing (not even a dangling link) has this name.
bool nameFree(const std::filesystem::path& p) {
  std::error_code ec;
  return std::filesystem::symlink_status(p, ec).type() == std::filesystem::file_type::not_found;
}

// Renames without ever replacing an existing entry. Returns 0, or an errno value.
int renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
#if defined(__linux__) && defined(RENAME_NOREPLACE)
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return errno;
  // The file system cannot do it atomically: check, then rename.
#endif
  if (!nameFree(to)) return EEXIST;
  if (std::rename(from.c_str(), to.c_str()) == 0) return 0;
  return errno;
}

std::filesystem::path withSuffix(const std::filesystem::path& p, const char* suffix) {
  return std::filesystem::path(p.native() + suffix);
}

}  // namespace

struct Prefs::Impl {
  std::filesystem::path file;
  sqlite3* db = nullptr;
  sqlite3_stmt* upsert = nullptr;
  sqlite3_stmt* deleteOne = nullptr;
  sqlite3_stmt* deleteAll = nullptr;
  sqlite3_stmt* begin = nullptr;
  sqlite3_stmt* commit = nullptr;
  sqlite3_stmt* rollback = nullptr;

  std::map<std::string, Value> values;
  // Keys changed since the last commit; each is written (or deleted) from `values`.
  std::set<std::string> changed;
  // deleteAll() was called since the last commit: the table is emptied first.
  bool clearAll = false;
  // A commit failed and was reported; the next failures stay quiet until one succeeds.
  bool commitFailureReported = false;

  explicit Impl(std::filesystem::path f) : file(std::move(f)) { open(); }
  ~Impl() { close(); }

  bool dirty() const { return clearAll || !changed.empty(); }

  void warn(const std::string& what) { logWarning("Prefs: " + what + " (" + file.string() + ")"); }

  std::string dbError() const { return db ? sqlite3_errmsg(db) : "out of memory"; }

  void close() {
    for (sqlite3_stmt** s : {&upsert, &deleteOne, &deleteAll, &begin, &commit, &rollback}) {
      sqlite3_finalize(*s);
      *s = nullptr;
    }
    if (db) sqlite3_close_v2(db);
    db = nullptr;
  }

  // Runs a statement that returns no rows of interest. Returns the SQLite result code.
  int exec(const char* sql) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    if (rc == SQLITE_OK) {
      while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
      }
      if (rc == SQLITE_DONE) rc = SQLITE_OK;
    }
    sqlite3_finalize(st);
    return rc;
  }

  // Runs a pragma that answers one text row, e.g. "ok" or "wal".
  int queryText(const char* sql, std::string& out) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    if (rc == SQLITE_OK) {
      rc = sqlite3_step(st);
      if (rc == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(st, 0);
        out = text ? reinterpret_cast<const char*>(text) : "";
        rc = SQLITE_OK;
      } else if (rc == SQLITE_DONE) {
        rc = SQLITE_OK;
      }
    }
    sqlite3_finalize(st);
    return rc;
  }

  enum class OpenResult { Ok, Corrupt, Failed };

  // Opens the file and reads every value into memory. Keeps `db` open only on Ok.
  OpenResult tryOpen(std::string& why) {
    values.clear();
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    int rc = sqlite3_open_v2(file.c_str(), &db, flags, nullptr);
    auto fail = [&](int code, const std::string& what) {
      // Busy past the time-out: another copy of the game holds the store.
      const bool busy = (code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED;
      why = busy ? "another " + appName() + " is running with this data folder" : what + ": " + dbError();
      close();
      values.clear();
      return isCorruptCode(code) ? OpenResult::Corrupt : OpenResult::Failed;
    };
    if (rc != SQLITE_OK) return fail(rc, "cannot open");
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, 100);
    // Until the file has passed the check, closing must not fold its log into it: a bad store
    // is kept exactly as it was found.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    // The full check reads every page and matches every row against the key index, so a
    // damaged or foreign file shows up here and not later (the store is small: this is quick).
    std::string check;
    rc = queryText("PRAGMA integrity_check(1)", check);
    if (rc != SQLITE_OK) return fail(rc, "cannot read");
    if (check != "ok") {
      why = "damaged: " + check;
      close();
      return OpenResult::Corrupt;
    }
    // A `prefs` table laid out otherwise cannot hold our values: as bad as a damaged file.
    std::string otherLayout;
    rc = checkLayout(otherLayout);
    if (rc != SQLITE_OK) return fail(rc, "cannot read");
    if (!otherLayout.empty()) {
      why = otherLayout;
      close();
      return OpenResult::Corrupt;
    }
    if (sqlite3_db_readonly(db, "main") == 1) {
      // Readable but not writable: keep what it holds, work in memory.
      rc = SQLITE_READONLY;
    } else {
      std::string mode;
      rc = queryText("PRAGMA journal_mode=WAL", mode);
      if (rc == SQLITE_OK && mode != "wal") rc = SQLITE_CANTOPEN;
      // WAL with NORMAL: a commit reaches the operating system before it returns, so it
      // survives the app being killed; only a power cut may lose the newest commits, and the
      // store is never left half-written.
      if (rc == SQLITE_OK) rc = exec("PRAGMA synchronous=NORMAL");
      if (rc == SQLITE_OK) rc = exec(kCreateTable);
    }
    const int setupRc = rc;
    if (setupRc != SQLITE_OK && setupRc != SQLITE_READONLY) return fail(setupRc, "cannot set up");
    rc = load();
    if (rc != SQLITE_OK) return fail(rc, "cannot read");
    if (setupRc == SQLITE_READONLY) {
      why = "read-only";
      close();
      return OpenResult::Failed;  // values stay loaded
    }
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    for (auto [sql, st] : {std::pair{kUpsert, &upsert}, {kDeleteOne, &deleteOne}, {kDeleteAll, &deleteAll},
                           {kBegin, &begin}, {kCommit, &commit}, {kRollback, &rollback}}) {
      rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, st, nullptr);
      if (rc != SQLITE_OK) return fail(rc, "cannot prepare");
    }
    return OpenResult::Ok;
  }

  // Names the layout in `other` when the store has a `prefs` table other than ours (columns
  // key, kind and value in this order, key the primary key). No table at all is fine: it is made.
  int checkLayout(std::string& other) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT name, pk FROM pragma_table_info('prefs') ORDER BY cid", -1, &st, nullptr);
    std::string columns;
    bool keyIsThePrimaryKey = true;
    while (rc == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW) {
      const char* name = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
      const std::string column = name ? name : "";
      keyIsThePrimaryKey = keyIsThePrimaryKey && (sqlite3_column_int(st, 1) != 0) == (column == "key");
      columns += (columns.empty() ? "" : ", ") + column;
    }
    const int stepRc = sqlite3_finalize(st);  // the stepping's error, if any
    if (rc == SQLITE_OK) rc = stepRc;
    if (rc != SQLITE_OK) return rc;
    if (!columns.empty() && (columns != "key, kind, value" || !keyIsThePrimaryKey))
      other = "a prefs table of another layout (" + columns + ")";
    return SQLITE_OK;
  }

  int load() {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, kSelectAll, -1, &st, nullptr);
    if (rc != SQLITE_OK) {
      // A store written by another program without our table reads as empty.
      sqlite3_finalize(st);
      return rc;
    }
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
      const char* keyText = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
      if (!keyText) continue;
      std::string key(keyText, size_t(sqlite3_column_bytes(st, 0)));
      switch (sqlite3_column_int(st, 1)) {
        case KindInt: {
          const sqlite3_int64 v = sqlite3_column_int64(st, 2);
          if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
            values[std::move(key)] = int(v);
          break;
        }
        case KindFloat:
          // SQLite keeps NaN as NULL.
          values[std::move(key)] = sqlite3_column_type(st, 2) == SQLITE_NULL
                                       ? std::numeric_limits<float>::quiet_NaN()
                                       : float(sqlite3_column_double(st, 2));
          break;
        case KindString: {
          const char* text = reinterpret_cast<const char*>(sqlite3_column_text(st, 2));
          values[std::move(key)] = std::string(text ? text : "", size_t(sqlite3_column_bytes(st, 2)));
          break;
        }
        default:
          break;  // a kind this version does not know: left alone
      }
    }
    sqlite3_finalize(st);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
  }

  // Moves the bad file (and its -wal/-shm companions) to the first free "<file>.corrupt-<n>".
  // Returns false when it could not be moved; then it is left exactly as it was.
  bool setAside(std::filesystem::path& keptAs) {
    for (int n = 1; n < 10000; ++n) {
      const auto target = withSuffix(file, (".corrupt-" + std::to_string(n)).c_str());
      if (!nameFree(withSuffix(target, "-wal")) || !nameFree(withSuffix(target, "-shm"))) continue;
      const int err = renameNoReplace(file, target);
      if (err == EEXIST || err == ENOTEMPTY) continue;
      if (err != 0) {
        warn(std::string("cannot move the damaged store aside: ") + std::strerror(err));
        return false;
      }
      for (const char* companion : {"-wal", "-shm"}) {
        const auto from = withSuffix(file, companion);
        if (nameFree(from)) continue;
        if (const int e = renameNoReplace(from, withSuffix(target, companion)); e != 0)
          warn(std::string("cannot move ") + from.filename().string() + " aside: " + std::strerror(e));
      }
      keptAs = target;
      return true;
    }
    warn("cannot move the damaged store aside: no free name");
    return false;
  }

  void open() {
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    // A new store is the player's alone; SQLite gives its log files the store's mode.
    if (const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600); fd >= 0) ::close(fd);

    std::string why;
    OpenResult result = OpenResult::Corrupt;
    const auto status = std::filesystem::status(file, ec);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
      why = "not a file";
    } else if (!std::filesystem::exists(status) && !nameFree(file)) {
      why = "a link to nothing";  // SQLite would follow it, and fail or write elsewhere
    } else {
      result = tryOpen(why);
    }
    if (result == OpenResult::Corrupt) {
      std::filesystem::path keptAs;
      if (!setAside(keptAs)) {
        warn("store unusable (" + why + "); keeping preferences in memory only");
        return;
      }
      warn("store unusable (" + why + "); starting empty, the old file is kept as " + keptAs.filename().string());
      result = tryOpen(why);
    }
    if (result != OpenResult::Ok) warn("cannot use the store (" + why + "); keeping preferences in memory only");
  }

  // Writes every change since the last commit in one transaction. On failure the changes stay
  // pending and are tried again at the next commit.
  void commitChanges() {
    if (!dirty()) return;
    if (!db) {
      // Memory only (reported at open): nothing to write to.
      changed.clear();
      clearAll = false;
      return;
    }
    int rc = step(begin);
    if (rc == SQLITE_OK && clearAll) rc = step(deleteAll);
    for (auto it = changed.begin(); rc == SQLITE_OK && it != changed.end(); ++it) {
      const std::string& key = *it;
      auto found = values.find(key);
      if (found == values.end()) {
        sqlite3_bind_text(deleteOne, 1, key.data(), int(key.size()), SQLITE_STATIC);
        rc = step(deleteOne);
        continue;
      }
      sqlite3_bind_text(upsert, 1, key.data(), int(key.size()), SQLITE_STATIC);
      const Value& v = found->second;
      if (const int* i = std::get_if<int>(&v)) {
        sqlite3_bind_int(upsert, 2, KindInt);
        sqlite3_bind_int(upsert, 3, *i);
      } else if (const float* f = std::get_if<float>(&v)) {
        sqlite3_bind_int(upsert, 2, KindFloat);
        sqlite3_bind_double(upsert, 3, double(*f));
      } else {
        const std::string& s = std::get<std::string>(v);
        sqlite3_bind_int(upsert, 2, KindString);
        sqlite3_bind_text(upsert, 3, s.data(), int(s.size()), SQLITE_STATIC);
      }
      rc = step(upsert);
    }
    if (rc == SQLITE_OK) rc = step(commit);
    if (rc == SQLITE_OK) {
      changed.clear();
      clearAll = false;
      commitFailureReported = false;
      return;
    }
    const std::string error = dbError();
    if (!sqlite3_get_autocommit(db)) step(rollback);
    if (!commitFailureReported) warn("cannot save preferences, will retry: " + error);
    commitFailureReported = true;
  }

  int step(sqlite3_stmt* st) {
    int rc = sqlite3_step(st);
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    return rc == SQLITE_DONE || rc == SQLITE_ROW ? SQLITE_OK : rc;
  }

  template <class T>
  void set(const std::string& key, T value) {
    auto it = values.find(key);
    if (it != values.end()) {
      if (const T* old = std::get_if<T>(&it->second); old && sameValue(*old, value)) return;
      it->second = std::move(value);
    } else {
      values.emplace(key, std::move(value));
    }
    changed.insert(key);
  }

  template <class T>
  const T* get(const std::string& key) const {
    auto it = values.find(key);
    return it == values.end() ? nullptr : std::get_if<T>(&it->second);
  }
};

Prefs::Prefs(App& app) : Prefs(app.dataDir() / "prefs.db") {}

Prefs::Prefs(const std::filesystem::path& file) : impl_(std::make_unique<Impl>(file)) {}

Prefs::~Prefs() { impl_->commitChanges(); }

int Prefs::getInt(const std::string& key, int fallback) const {
  const int* v = impl_->get<int>(key);
  return v ? *v : fallback;
}

float Prefs::getFloat(const std::string& key, float fallback) const {
  const float* v = impl_->get<float>(key);
  return v ? *v : fallback;
}

std::string Prefs::getString(const std::string& key, const std::string& fallback) const {
  const std::string* v = impl_->get<std::string>(key);
  return v ? *v : fallback;
}

void Prefs::setInt(const std::string& key, int value) { impl_->set(key, value); }

void Prefs::setFloat(const std::string& key, float value) { impl_->set(key, value); }

void Prefs::setString(const std::string& key, const std::string& value) { impl_->set(key, value); }

bool Prefs::hasKey(const std::string& key) const { return impl_->values.count(key) != 0; }

void Prefs::deleteKey(const std::string& key) {
  if (impl_->values.erase(key) != 0) impl_->changed.insert(key);
}

void Prefs::deleteAll() {
  // Emptying the table also removes rows of kinds this version does not read.
  impl_->values.clear();
  impl_->changed.clear();
  impl_->clearAll = true;
}

void Prefs::save() { impl_->commitChanges(); }

bool Prefs::dirty() const { return impl_->dirty(); }

const std::filesystem::path& Prefs::file() const { return impl_->file; }

void Prefs::onEndOfFrame() { impl_->commitChanges(); }

void Prefs::onQuit() { impl_->commitChanges(); }

}  // namespace engine
