#pragma once
// On a block: when its list is not empty, only these blocks may follow it on the street.
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

class DependenceScript : public engine::Component {
 public:
  std::vector<engine::Template> Dependence;
};
