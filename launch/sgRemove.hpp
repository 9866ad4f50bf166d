#pragma once
// An object that belongs to the second brand's builds only: it hides itself when it wakes in
// any app whose package identifier does not contain "com.sorvantic".
#include "engine/core/Component.hpp"

class sgRemove : public engine::Component {
 public:
  void awake() override;
};
