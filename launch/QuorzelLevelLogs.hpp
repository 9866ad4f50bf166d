#pragma once
// The level-progress log on the persistent object "LevelLog": each call posts one small record
// (level, group, status, then the device query's pairs) in the background over plain http to
// the log host formed from the app name in front of the server's host; nothing waits for it and
// its reply is ignored. Nothing is sent while the platform reports no reachability.
//
// Callers find the object "LevelLog", or make it from their level-log template under that
// name (findOrCreate), and call makeLog on its component.
//
//   awake()  becomes `instance` unless a living one is set
//   start()  keeps its object across scene loads
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/platform/HttpForm.hpp"

namespace engine {
class Object;
struct Template;
}  // namespace engine

class QuorzelLevelLogs : public engine::Component {
 public:
  static constexpr std::string_view kObjectName = "LevelLog";
  static constexpr std::string_view kPath = "/android/ad/pread/a.pl";
  // A server that never answers keeps a record's request no longer than this (seconds).
  static constexpr double kTransportTimeout = 30.0;
  // Used when there is no shared settings object.
  static constexpr std::string_view kTestAppName = "quorzeltest";
  static constexpr std::string_view kTestQuery =
      "own_apps=&app_ver=1.0&app_name=quorzeltest&app_id=com.quorzel.test&app_la=English"
      "&build_fingerprint=device:test.model:test.type:Handheld&build_model=test&build_brand=test"
      "&app_code=0&user_id=test&sysos=test&cpus=1&smemory=0&gmemory=0";

  // The first level log that woke; replaced only once that one no longer exists.
  static engine::Handle<QuorzelLevelLogs> instance;

  engine::Handle<engine::Object> GlobalVariables;  // carried, not used

  // The log on "LevelLog"; when that object is missing, a copy of `levelLogTemplate` named
  // "LevelLog". Null when neither gives one.
  static QuorzelLevelLogs* findOrCreate(const engine::Template& levelLogTemplate);
  // A template of a bare level-log object, for callers that have no template of their own.
  static engine::Template defaultTemplate();

  // Starts completeLog on this component and returns at once.
  void makeLog(std::int32_t currentLevel, std::int32_t currentGroup, std::string status);
  // The posting routine (the level map starts it directly).
  engine::Routine completeLog(std::int32_t myLevel, std::int32_t myGroup, std::string status);

  // The record's form: "a", "g", "s", then the query's pairs.
  static engine::HttpForm recordForm(std::int32_t level, std::int32_t group, const std::string& status,
                                     std::string_view query);
  // "http://" + appName + "." + the server's host + "/android/ad/pread/a.pl".
  static std::string recordUrl(std::string_view appName);

  void awake() override;
  void start() override;
};
