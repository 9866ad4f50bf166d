#pragma once
// The built-in shapes the game builds its world from, with the sizes and texture coordinates
// game engines commonly give them:
//   Cube      1 x 1 x 1 about the origin; 24 vertices (4 per face), 12 triangles; each face
//             maps the whole picture.
//   Plane     10 x 10 in x-z, facing up; a grid of 10 x 10 cells (121 vertices, 200
//             triangles); u along +x, v along +z.
//   Quad      1 x 1 in x-y, facing -z (towards a camera that looks along +z); 4 vertices,
//             2 triangles.
//   Sphere    diameter 1; kSegments around, kRings from pole to pole; u around (+x at
//             u = 0.25), v from the bottom pole (0) to the top pole (1).
//   Cylinder  diameter 1, height 2 (y from -1 to 1); side plus two caps with their own vertices.
//   Capsule   diameter 1, height 2: two half-spheres joined by a cylinder; v by height.
#include <memory>
#include <string>

#include "engine/render/Mesh.hpp"

namespace engine {

class Object;

enum class PrimitiveType { Sphere, Capsule, Cylinder, Cube, Plane, Quad };

struct Primitives {
  static constexpr int kSegments = 24;  // around the sphere, cylinder and capsule
  static constexpr int kRings = 16;     // pole to pole on the sphere and capsule

  // A fresh mesh of the shape (the caller may edit it freely).
  static std::shared_ptr<Mesh> make(PrimitiveType type);
  // The one mesh per shape that createPrimitive() objects share (editing it edits them all).
  static const std::shared_ptr<Mesh>& shared(PrimitiveType type);
  static const char* name(PrimitiveType type);
};

// A new object named after the shape ("Cube", ...) with a mesh holder of the shared mesh and a
// mesh renderer with the default lit material.
Object* createPrimitive(PrimitiveType type);

}  // namespace engine
