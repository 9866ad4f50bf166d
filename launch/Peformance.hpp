#pragma once
// The process-wide low-end-device flag. When the component starts it sets isLowEndDevice on
// a device without a known processor or with at most 1,024 MB of memory; nothing clears it
// again in the process. The runner's pickups and PerformanceDeactivator read it.
#include "engine/core/Component.hpp"

class Peformance : public engine::Component {
 public:
  static constexpr int kLowEndMemoryMB = 1024;
  inline static bool isLowEndDevice = false;

  void start() override;
};
