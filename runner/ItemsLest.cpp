/*
 * Lets the first catalogue claim Instance and removes later copies.
 */
#include "runner/ItemsLest.hpp"

#include "engine/core/Object.hpp"

void ItemsLest::start() {
  if (Instance && Instance.get() != this) {
    engine::destroy(object());
    return;
  }
  Instance = this;
  engine::dontDestroyOnLoad(object());
}
