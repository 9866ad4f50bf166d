/*
 * Keeps a fixed table of levels and one index into it, which the constructor may set from the
 * app's settings and the static setters move later on the current app's service.
 */
#include "engine/render/QualitySettings.hpp"

#include <algorithm>

#include "engine/core/Log.hpp"

namespace engine {

QualitySettings::QualitySettings(App& app)
    : levels_{{"Fastest", 0}, {"Fast", 0}, {"Simple", 0}, {"Good", 2}, {"Beautiful", 4}, {"Fantastic", 8}} {
  const std::string wanted = app.setting("quality.level");
  if (wanted.empty()) return;
  for (size_t i = 0; i < levels_.size(); ++i)
    if (levels_[i].name == wanted) level_ = int(i);
  // A failed search leaves the default index, so comparing names once more tells a miss from a
  // match, and asking for "Good" itself gives no warning.
  if (levels_[size_t(level_)].name != wanted) logWarning("no quality level named " + wanted);
}

std::vector<std::string> QualitySettings::names() {
  std::vector<std::string> out;
  for (const auto& l : get().levels_) out.push_back(l.name);
  return out;
}

void QualitySettings::setQualityLevel(int index, bool) {
  QualitySettings& q = get();
  // With six levels, 9 becomes 5 and -3 becomes 0, so current() can index the table unchecked.
  q.level_ = std::clamp(index, 0, int(q.levels_.size()) - 1);
}

bool QualitySettings::setQualityLevel(std::string_view name, bool applyExpensiveChanges) {
  const auto& levels = get().levels_;
  for (size_t i = 0; i < levels.size(); ++i) {
    if (levels[i].name == name) {
      setQualityLevel(int(i), applyExpensiveChanges);
      return true;
    }
  }
  return false;
}

}  // namespace engine
