#pragma once
// Named quality levels, lowest first. The optimizer picks one by name on slow devices.
// What a level changes in the picture: the multisampling of the 3D scene (antiAliasing).
// Levels: "Fastest" (0), "Fast" (0), "Simple" (0), "Good" (2, the default), "Beautiful" (4),
// "Fantastic" (8); the setting "quality.level" (a name) chooses another one at start.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/App.hpp"

namespace engine {

struct QualityLevel {
  std::string name;
  int antiAliasing = 0;  // samples per pixel of the 3D scene; 0 = off
};

class QualitySettings final : public Service {
 public:
  explicit QualitySettings(App& app);
  static QualitySettings& get() { return App::current().service<QualitySettings>(); }

  // The level names, lowest first.
  static std::vector<std::string> names();
  static int getQualityLevel() { return get().level_; }
  // An index outside the list is clamped to it. applyExpensiveChanges is accepted for
  // callers that pass it; every change here is cheap.
  static void setQualityLevel(int index, bool applyExpensiveChanges = true);
  // The level of that name; false (nothing changed) when no level has it.
  static bool setQualityLevel(std::string_view name, bool applyExpensiveChanges = true);
  static const QualityLevel& current() { return get().levels_[size_t(get().level_)]; }
  static int antiAliasing() { return current().antiAliasing; }
  static const std::vector<QualityLevel>& levels() { return get().levels_; }

 private:
  std::vector<QualityLevel> levels_;
  int level_ = 3;
};

}  // namespace engine
