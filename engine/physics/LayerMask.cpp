/*
 * Keeps one process-wide table of 32 names indexed by layer number, which the lookups scan or
 * index and setLayerName edits in place.
 */
#include "engine/physics/LayerMask.hpp"

#include <array>

namespace engine {

namespace {
std::array<std::string, 32>& names() {
  static std::array<std::string, 32> table = [] {
    std::array<std::string, 32> t;
    t[0] = "Default";
    t[1] = "TransparentFX";
    t[2] = "Ignore Raycast";
    t[4] = "Water";
    t[5] = "UI";
    return t;
  }();
  return table;
}
}  // namespace

int LayerMask::nameToLayer(std::string_view name) {
  // Unnamed slots hold empty strings, so without this check an empty name would match slot 3.
  if (name.empty()) return -1;
  const auto& t = names();
  for (int i = 0; i < 32; ++i)
    if (t[size_t(i)] == name) return i;
  return -1;
}

std::string LayerMask::layerToName(int layer) {
  if (layer < 0 || layer > 31) return {};
  return names()[size_t(layer)];
}

void LayerMask::setLayerName(int layer, std::string name) {
  if (layer < 0 || layer > 31) return;
  names()[size_t(layer)] = std::move(name);
}

int LayerMask::getMask(std::initializer_list<std::string_view> list) {
  int mask = 0;
  // {"Default", "UI"} gives 1 | 32 = 33; a repeated name changes nothing.
  for (std::string_view n : list)
    if (const int layer = nameToLayer(n); layer >= 0) mask |= 1 << layer;
  return mask;
}

}  // namespace engine
