#pragma once
// Names of the 32 object layers, shared by the whole program (the game names its own layers
// once at start, like "QZObject1"), and masks built from them. Layers 0, 1, 2, 4 and 5 are
// named "Default", "TransparentFX", "Ignore Raycast", "Water" and "UI" from the start.
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class LayerMask {
 public:
  // The layer of that name, or -1 when no layer has it.
  static int nameToLayer(std::string_view name);
  // The layer's name, or "" when it has none.
  static std::string layerToName(int layer);
  // Names (or, with "", unnames) a layer; out-of-range layers are ignored.
  static void setLayerName(int layer, std::string name);
  // A mask with the bits of the named layers; unknown names add nothing.
  static int getMask(std::initializer_list<std::string_view> names);
};

}  // namespace engine
