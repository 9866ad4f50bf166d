/*
 * Subscribes to the runner's revive event while enabled and, when it fires close by, destroys its
 * own object or swaps the whole block in LevelManager::BlocksInScene.
 */
#include "runner/DeleteCloseItems.hpp"

#include <algorithm>

#include <glm/geometric.hpp>

#include "runner/BlockList.hpp"
#include "runner/LevelManager.hpp"
#include "runner/MyCharacter.hpp"

void DeleteCloseItems::onEnable() {
  MyCharacter::onDeleteCloseObjects.add(this, [this] { HandelCloseItmes(); });
  listening_ = true;
}

void DeleteCloseItems::onDisable() {
  if (!listening_) return;
  // The callback holds this, so it must not stay registered once the component is gone.
  MyCharacter::onDeleteCloseObjects.remove(this);
  listening_ = false;
}

void DeleteCloseItems::HandelCloseItmes() {
  MyCharacter* mc = MyCharacter::Instance.get();
  // At exactly 200 units the object counts as far away and stays.
  if (!mc || glm::distance(obj().position(), mc->obj().position()) >= kCloseDistance) return;
  if (!isReplacePlateForm) {
    engine::destroy(object());
    return;
  }
  engine::Object* parent = Parent.get();
  BlockList* list = BlockList::Instance.get();
  // Everything the swap needs is checked first, so a failed check leaves the old block in place.
  if (!parent || !list || !list->EmptyBlock) return;
  auto& blocks = LevelManager::BlocksInScene;
  auto it = std::find_if(blocks.begin(), blocks.end(), [&](const auto& h) { return h.get() == parent; });
  // A block on its way back to the pool is no longer on the street: nothing to replace.
  if (it == blocks.end()) return;
  engine::Object* back = parent->findChild("BP");
  engine::Object* empty = engine::instantiate(list->EmptyBlock);
  if (!empty) return;
  // Lining up the empty block by the old block's "BP" position leaves no gap in the street.
  if (back) LevelManager::PlaceBackPointAt(*empty, back->position());
  *it = empty;
  // Destroyed only after its list entry points to the empty block, so the street list keeps no
  // dead entry.
  engine::destroy(parent);
}
