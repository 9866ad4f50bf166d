#pragma once
// On the city panel: an object that shows only in endless mode ("IsInfinity", absent: 1, not 0).
//
//   onEnable()  shows or hides `deactivateOnLevel`
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

class CityController : public engine::Component {
 public:
  engine::Handle<engine::Object> deactivateOnLevel;

  void onEnable() override;
};
