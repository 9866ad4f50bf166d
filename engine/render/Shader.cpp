/*
 * Serves lookups from one table of shaders, built on first use and handed out as pointers into it.
 */
#include "engine/render/Shader.hpp"

namespace engine {

const std::vector<Shader>& Shader::all() {
  // The vector is const and static, so its elements stay put and pointers from find() remain valid
  // until static destruction at exit. The two flags are hasColor, then vertexColors.
  static const std::vector<Shader> shaders = {
      {"Standard", ShaderKind::Lit, true, false},
      {"Diffuse", ShaderKind::Lit, true, false},
      {"Mobile/Diffuse", ShaderKind::Lit, false, false},
      {"Unlit/Color", ShaderKind::Unlit, true, false},
      {"Unlit/Texture", ShaderKind::Unlit, false, false},
      {"Unlit/Transparent", ShaderKind::UnlitTransparent, false, false},
      {"Transparent/Diffuse", ShaderKind::Transparent, true, false},
      {"Sprites/Default", ShaderKind::UnlitTransparent, true, true},
      {"Particles/Alpha Blended", ShaderKind::UnlitTransparent, true, true},
      {"Particles/Additive", ShaderKind::Additive, true, true},
      {"Skybox/Procedural", ShaderKind::Unlit, false, false},
  };
  return shaders;
}

const Shader* Shader::find(std::string_view name) {
  for (const Shader& s : all())
    if (s.name() == name) return &s;
  return nullptr;
}

// Relies on "Standard" being the table's first row.
const Shader* Shader::standard() { return &all().front(); }

const Shader* Shader::skybox() {
  // Searched once, then the pointer is reused.
  static const Shader* const sky = find("Skybox/Procedural");
  return sky;
}

}  // namespace engine
