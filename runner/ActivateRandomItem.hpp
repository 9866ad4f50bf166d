#pragma once
// A group that shows one of its members, drawn afresh each time it becomes active (an empty
// list shows nothing).
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

class ActivateRandomItem : public engine::Component {
 public:
  std::vector<engine::Handle<engine::Object>> SubItems;

  void onEnable() override;
};
