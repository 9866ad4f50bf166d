/*
 * Reads the device's figures once at start and only ever raises the shared flag.
 */
#include "launch/Peformance.hpp"

#include "engine/core/App.hpp"
#include "engine/platform/Device.hpp"

void Peformance::start() {
  const engine::DeviceInfo& info = engine::app().service<engine::Device>().info();
  // The limit is inclusive: exactly 1,024 MB counts as low-end, and so does a reported 0.
  if (info.processorCount <= 0 || info.systemMemoryMB <= kLowEndMemoryMB) isLowEndDevice = true;
}
