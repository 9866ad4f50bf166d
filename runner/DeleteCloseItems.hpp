#pragma once
// Clears the street near a revived runner: removes this object, or puts an empty block in
// place of its whole block (`Parent`).
//
//   onEnable()   listens to the runner's revive clean-up
//   onDisable()  stops listening
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

class DeleteCloseItems : public engine::Component {
 public:
  static constexpr float kCloseDistance = 200;

  bool isReplacePlateForm = false;
  engine::Handle<engine::Object> Parent;

  void HandelCloseItmes();

  void onEnable() override;
  void onDisable() override;

 private:
  bool listening_ = false;
};
