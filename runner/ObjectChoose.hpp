#pragma once
// Shows one of several alternative objects, picked at random.
//
//   start()  picks once (a pooled block keeps its pick)
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

class ObjectChoose : public engine::Component {
 public:
  std::vector<engine::Handle<engine::Object>> objects;
  int randomchoose = 0;

  void start() override;
};
