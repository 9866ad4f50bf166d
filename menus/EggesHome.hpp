#pragma once
// Holds the egg menu's eggs as a list; no behaviour of its own.
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

class EggesHome : public engine::Component {
 public:
  std::vector<engine::Handle<engine::Object>> Egges;
};
