#pragma once
// Extra tags of a scene object beside its one engine tag, filled in the scene. The traffic
// looks for "Ramp" among them.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

class ExtraTages : public engine::Component {
 public:
  std::vector<std::string> Tages;

  bool has(std::string_view tag) const { return std::find(Tages.begin(), Tages.end(), tag) != Tages.end(); }
  // Whether `object` carries ExtraTages that list `tag`.
  static bool on(const engine::Object& object, std::string_view tag) {
    const ExtraTages* extra = object.getComponent<ExtraTages>();
    return extra && extra->has(tag);
  }
};
