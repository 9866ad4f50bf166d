#pragma once
// One prize record of the wheel, filled in the scene: what its segment kind has paid since
// the wheel started (coins for the coin segments, pieces for the others). Records are shared:
// the wheel's lists hold the same records.
#include <memory>
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "menus/enumWheelSelection.hpp"

class clsWheelGifts {
 public:
  enumWheelSelection selection = enumWheelSelection::Qustion;
  engine::Handle<engine::Object> Object;  // not used by the code
  int Items = 0;
};

using WheelGiftList = std::vector<std::shared_ptr<clsWheelGifts>>;
