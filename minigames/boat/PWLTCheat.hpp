#pragma once
// A developer's aid: sets the boat game's credit total when it starts. Placed in no scene.
#include "engine/core/Component.hpp"

class PWLTCheat : public engine::Component {
 public:
  int cheatcredits = 0;

  void start() override;
};
