#pragma once
// The catalogue of item pictures and sounds, kept across scene loads.
//
//   start()  the first one becomes Instance and stays across loads; a later copy destroys
//            its own object
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "runner/clsItemsList.hpp"

class ItemsLest : public engine::Component {
 public:
  static inline engine::Handle<ItemsLest> Instance;
  std::vector<clsItemsList> List;

  void start() override;
};
