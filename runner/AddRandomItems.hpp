#pragma once
// A tool for preparing blocks: puts one obstacle, drawn from each spawn point's list, on
// every spawn point of its object and its active descendants, in place of what they held.
#include "engine/core/Component.hpp"

class AddRandomItems : public engine::Component {
 public:
  void AddItmesAndObsticals();
};
