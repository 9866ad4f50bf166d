// A small scene that proves the frame loop: a cat-coloured cube that turns and bobs.
#include <cmath>

#include "engine/core/Object.hpp"
#include "engine/core/Time.hpp"
#include "scenes/BuildList.hpp"

namespace scenes {
namespace {

class Spinner : public engine::Component {
 public:
  void update() override {
    angle_ += 90.0f * engine::Time::deltaTime();
    obj().setLocalEulerAngles({0.0f, angle_, 0.0f});
    obj().setLocalPosition({0.0f, 0.25f * std::sin(float(engine::Time::time()) * 2.0f), 0.0f});
  }

 private:
  float angle_ = 0.0f;
};

}  // namespace

void buildLoop() {
  engine::Object* cube = engine::Object::create("Spinning Cube");
  cube->addComponent<Spinner>();
}

}  // namespace scenes
