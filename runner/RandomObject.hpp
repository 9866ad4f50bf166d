#pragma once
// Shows one of its variants, drawn when it starts, and hides the others (none: unchanged).
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

class RandomObject : public engine::Component {
 public:
  std::vector<engine::Handle<engine::Object>> Obj;
  int randomchoose = 0;  // the variant shown

  void start() override;
};
