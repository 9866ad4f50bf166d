#pragma once
// The two kinds of mesh explosion.
//   Visual:  one new object whose single mesh holds every triangle as its own two-sided piece,
//            moved by QZBasicMeshExplosion each frame (cheap: one object, one draw).
//   Physics: one new object per triangle with a rigid body and a thin box collider, moved by
//            the physics world (pieces bounce off the scene).
enum class ExplosionType { Visual = 0, Physics = 1 };
