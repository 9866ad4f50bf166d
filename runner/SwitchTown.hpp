#pragma once
// City scenery inside a block: shows the objects of the chosen city ("CityID"); in the
// default city it hides City0 instead. The other lists keep what the block gives them.
//
//   awake()  once per object (a pooled block keeps what it chose)
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

class SwitchTown : public engine::Component {
 public:
  std::vector<engine::Handle<engine::Object>> City0;
  std::vector<engine::Handle<engine::Object>> City1;
  std::vector<engine::Handle<engine::Object>> CityItaly;
  std::vector<engine::Handle<engine::Object>> CityMiixed;

  void awake() override;
};
