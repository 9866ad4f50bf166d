#pragma once
// What the street's props and traffic share: how near the runner is, measured along the
// street (the absolute difference of the z coordinates; the street runs along +z), and the
// run's random source (seeded by the app, so a seeded run draws the same every time).
#include "engine/core/App.hpp"
#include "engine/core/Object.hpp"
#include "engine/platform/Random.hpp"

class MyCharacter;

inline engine::Random& sceneRandom() { return engine::app().service<engine::RandomService>().random(); }

// |runner z - object z|.
float runnerDistanceZ(const MyCharacter& runner, const engine::Object& object);
// The same for MyCharacter::Instance; false (and `distance` untouched) when there is none.
bool runnerDistanceZ(const engine::Object& object, float& distance);
