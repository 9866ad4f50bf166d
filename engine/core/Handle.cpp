/*
 * Recycles slots through a free list; a handle matches only while its stored generation equals the
 * slot's.
 */
#include "engine/core/Handle.hpp"

namespace engine {

std::vector<std::uint32_t>& HandleTable::gens() {
  static std::vector<std::uint32_t> table(1, 0);  // slot 0 is never handed out
  return table;
}
std::vector<std::uint32_t>& HandleTable::freeList() {
  static std::vector<std::uint32_t> list;
  return list;
}

std::uint32_t HandleTable::acquire() {
  auto& free = freeList();
  if (!free.empty()) {
    std::uint32_t slot = free.back();
    free.pop_back();
    return slot;
  }
  gens().push_back(1);
  return std::uint32_t(gens().size() - 1);
}

void HandleTable::release(std::uint32_t slot) {
  // Bumped before the slot can be reused, so handles holding the old number stop matching.
  ++gens()[slot];
  freeList().push_back(slot);
}

}  // namespace engine
