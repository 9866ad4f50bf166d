#pragma once
// The run scene's endless block list of every city, and the block without obstacles that
// replaces a block near a revived runner.
//
//   start()  becomes Instance
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "runner/clsBlockProperties.hpp"

class BlockList : public engine::Component {
 public:
  static inline engine::Handle<BlockList> Instance;

  std::vector<clsBlockProperties> Blocks;
  engine::Template EmptyBlock;
  std::vector<clsBlockProperties> EmptyBlockList;  // scene data, not read
  std::vector<clsBlockProperties> StartupBlocks;   // scene data, not read

  void start() override { Instance = this; }
};
