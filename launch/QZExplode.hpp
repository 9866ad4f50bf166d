#pragma once
// Explodes its own object (through the QZBasicMeshExploder on it) on the first frame in which
// the shared settings object exists and the device has not been found slow, then removes the
// object. On a device known to be slow it never explodes.
#include "engine/core/Component.hpp"

class QZExplode : public engine::Component {
 public:
  void update() override;  // once per frame until it has exploded
};
