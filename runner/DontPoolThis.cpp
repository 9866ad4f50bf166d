/*
 * Each activation rewinds _animation; an empty handle is skipped.
 */
#include "runner/DontPoolThis.hpp"

void DontPoolThis::onEnable() {
  if (engine::Animation* a = _animation.get()) a->rewind();
}
