/*
 * Writes one shared set of bend values into the materials themselves, not into copies, skipping
 * empty entries.
 */
#include "runner/RandomCarve.hpp"

void RandomCarve::start() {
  for (const auto& m : CaveMaterial) {
    if (!m) continue;
    m->setShader(shader);
    m->setVector("_QOffset", engine::Vec4(offset.x, offset.y, offset.z, 0));
    m->setFloat("_Dist", Distance);
    m->setFloat("_Insensitive", Insensitive);
  }
}
