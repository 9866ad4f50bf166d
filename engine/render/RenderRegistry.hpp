#pragma once
// What the current app has to draw: the cameras, mesh renderers, lights and particle systems
// that are enabled on active objects, in the order they were enabled. Components add
// themselves in onEnable and leave in onDisable; the backends only read the lists.
#include <algorithm>
#include <vector>

#include "engine/core/App.hpp"

namespace engine {

class Camera;
class MeshRenderer;
class Light;
class ParticleSystem;

class RenderRegistry final : public Service {
 public:
  explicit RenderRegistry(App&) {}
  static RenderRegistry& get() { return App::current().service<RenderRegistry>(); }

  std::vector<Camera*> cameras;
  std::vector<MeshRenderer*> renderers;
  std::vector<Light*> lights;
  std::vector<ParticleSystem*> particleSystems;

  template <class T>
  static void add(std::vector<T*>& list, T* item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
  }
  template <class T>
  static void remove(std::vector<T*>& list, T* item) {
    if (auto it = std::find(list.begin(), list.end(), item); it != list.end()) list.erase(it);
  }
};

}  // namespace engine
