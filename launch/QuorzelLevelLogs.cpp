#include "launch/QuorzelLevelLogs.hpp"

#include <memory>

#include "engine/core/Object.hpp"
#include "engine/platform/HttpClient.hpp"
#include "engine/platform/HttpRequest.hpp"
#include "engine/platform/Reachability.hpp"
#include "launch/GlobalVariables.hpp"
#include "launch/QueryForm.hpp"
#include "launch/ServerConfig.hpp"

engine::Handle<QuorzelLevelLogs> QuorzelLevelLogs::instance;

QuorzelLevelLogs* QuorzelLevelLogs::findOrCreate(const engine::Template& levelLogTemplate) {
  engine::Object* o = engine::find(kObjectName);
  if (!o && levelLogTemplate) {
    o = engine::instantiate(levelLogTemplate);
    if (o) o->setName(std::string(kObjectName));
  }
  return o ? o->getComponent<QuorzelLevelLogs>() : nullptr;
}

engine::Template QuorzelLevelLogs::defaultTemplate() {
  return engine::Template{std::string(kObjectName), [](engine::Object& o) { o.addComponent<QuorzelLevelLogs>(); }};
}

void QuorzelLevelLogs::awake() {
  if (!instance) instance = this;
}

void QuorzelLevelLogs::start() { engine::dontDestroyOnLoad(object()); }

void QuorzelLevelLogs::makeLog(std::int32_t currentLevel, std::int32_t currentGroup, std::string status) {
  startRoutine(completeLog(currentLevel, currentGroup, std::move(status)));
}

engine::HttpForm QuorzelLevelLogs::recordForm(std::int32_t level, std::int32_t group, const std::string& status,
                                              std::string_view query) {
  engine::HttpForm form;
  form.add("a", std::to_string(level));
  form.add("g", std::to_string(group));
  form.add("s", status);
  addQueryToForm(form, query);
  return form;
}

std::string QuorzelLevelLogs::recordUrl(std::string_view appName) {
  return "http://" + ServerConfig::levelLogHost(appName) + std::string(kPath);
}

engine::Routine QuorzelLevelLogs::completeLog(std::int32_t myLevel, std::int32_t myGroup, std::string status) {
  if (!engine::Reachability::internetReachable()) co_return;

  std::string appName(kTestAppName);
  std::string query(kTestQuery);
  if (::GlobalVariables* shared = ::GlobalVariables::find()) {
    appName = shared->global_app_name;
    query = shared->global_app_query;
  }

  engine::HttpRequestOptions options;
  options.timeout = kTransportTimeout;
  std::shared_ptr<engine::HttpRequest> request = engine::App::current().service<engine::HttpClient>().post(
      recordUrl(appName), recordForm(myLevel, myGroup, status, query), options);
  // The reply and any error are of no interest. (The condition holds a plain pointer: the
  // request itself stays in this routine's frame until it ends.)
  const engine::HttpRequest* posted = request.get();
  co_await engine::waitUntil([posted] { return posted->done(); });
}
