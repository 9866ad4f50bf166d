#include "launch/Fade.hpp"

#include <string>
#include <string_view>

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Time.hpp"
#include "engine/render/MeshRenderer.hpp"

std::unordered_map<const engine::Shader*, const engine::Shader*> Fade::replacementShaders;

const engine::Shader* Fade::GetReplacementFor(const engine::Shader* shader) {
  if (!shader) return nullptr;
  if (auto it = replacementShaders.find(shader); it != replacementShaders.end()) return it->second;
  std::string_view name = shader->name();
  constexpr std::string_view kMobile = "Mobile/", kTransparent = "Transparent/";
  if (name.starts_with(kMobile)) name.remove_prefix(kMobile.size());
  const engine::Shader* answer =
      name.starts_with(kTransparent) ? nullptr : engine::Shader::find(std::string(kTransparent) + std::string(name));
  replacementShaders.emplace(shader, answer);
  return answer;
}

void Fade::start() { startRoutine(fadeOut()); }

engine::Routine Fade::fadeOut() {
  if (materials.empty())
    if (auto* renderer = getComponent<engine::MeshRenderer>()) materials = renderer->materials();
  if (waitTime > 0) co_await engine::waitSeconds(waitTime);
  if (replaceShaders)
    for (const auto& m : materials)
      if (m)
        if (const engine::Shader* twin = GetReplacementFor(m->shader())) m->setShader(twin);
  for (const auto& m : materials) {
    if (m && !m->hasProperty("_Color")) {
      engine::logError("Material does not have a color property '_Color' so it cannot be faded.");
      co_return;
    }
  }
  float t = 0;
  while (t < fadeTime) {
    for (const auto& m : materials) {
      if (!m) continue;
      engine::Color c = m->getColor("_Color");
      c.a = 1 - t / fadeTime;
      m->setColor("_Color", c);
    }
    co_await engine::nextFrame();
    t += engine::Time::deltaTime();
  }
  obj().sendMessage("FadeCompleted");
}
