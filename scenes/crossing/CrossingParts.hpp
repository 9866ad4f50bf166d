#pragma once
// The pieces of the road-crossing scene "Mewpass", made from primitives in our own colours:
// the cat, the three vehicles, the fish treats, the basket, houses, trees, and the pictures the
// panel uses.
#include <memory>
#include <string>

#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "engine/render/Primitives.hpp"

namespace engine {
class Texture;
}

namespace scenes::crossing {

// A coloured primitive under `parent` (no collider).
engine::Object* part(engine::Object* parent, engine::PrimitiveType type, const std::string& name,
                     engine::Vec3 position, engine::Vec3 scale, engine::Color color,
                     engine::Vec3 euler = {0, 0, 0});

// The cat, tagged "Player", standing at `position`: controller, animator (idle, walk, the
// falling loop), meow and dust puff. Its Mewpasser is set up by the scene.
engine::Object* makeCat(engine::Vec3 position);

// Vehicle templates: body, collider, rigid body, an "Accident" wobble and a horn.
engine::Template carTemplate();
engine::Template vanTemplate();
engine::Template taxiTemplate();

// A fish treat floating over `position` (the object turns; a trigger around it).
engine::Object* makeTreat(engine::Object* parent, int index, engine::Vec3 position);
// The cat's basket at `position`, with a trigger.
engine::Object* makeBasket(engine::Vec3 position);
// A bomb: a dark ball with a fuse, on a rigid body.
engine::Object* makeBomb(int index);

void makeHouse(engine::Object* parent, engine::Vec3 position, engine::Color wall, engine::Color roof, float height);
void makeTree(engine::Object* parent, engine::Vec3 position, float size);

// The panel's pictures, drawn in code (kept for the whole run).
const engine::Texture* pauseTexture();
const engine::Texture* resumeTexture();
const engine::Texture* roundTexture();  // a soft white disc for buttons and the coin

}  // namespace scenes::crossing
