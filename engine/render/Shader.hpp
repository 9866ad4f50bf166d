#pragma once
// The few shaders the renderer knows, by name. A shader is a drawing style: lit (hemispheric
// ambient plus the sun, the game's soft flat look), unlit, blended (transparent) or additive
// (glows), with or without a tint colour property "_Color" and with or without vertex colours.
//
// Names: "Standard", "Diffuse", "Mobile/Diffuse" (no tint), "Unlit/Color", "Unlit/Texture"
// (no tint), "Unlit/Transparent" (no tint), "Transparent/Diffuse", "Sprites/Default",
// "Particles/Alpha Blended", "Particles/Additive", and the sky's "Skybox/Procedural" (the sky
// gradient of RenderSettings, tinted by the material's "_Tint"; see RenderSettings::skybox).
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class ShaderKind { Lit, Unlit, Transparent, UnlitTransparent, Additive };

class Shader {
 public:
  Shader(std::string name, ShaderKind kind, bool hasColor, bool vertexColors)
      : name_(std::move(name)), kind_(kind), hasColor_(hasColor), vertexColors_(vertexColors) {}

  // The shader of that name, or null.
  static const Shader* find(std::string_view name);
  // Every known shader.
  static const std::vector<Shader>& all();
  // "Standard".
  static const Shader* standard();
  // "Skybox/Procedural".
  static const Shader* skybox();

  const std::string& name() const { return name_; }
  ShaderKind kind() const { return kind_; }
  bool lit() const { return kind_ == ShaderKind::Lit || kind_ == ShaderKind::Transparent; }
  bool blended() const { return kind_ == ShaderKind::Transparent || kind_ == ShaderKind::UnlitTransparent; }
  bool additive() const { return kind_ == ShaderKind::Additive; }
  bool transparent() const { return blended() || additive(); }
  // Whether materials of this shader have the tint colour property "_Color".
  bool hasColor() const { return hasColor_; }
  bool vertexColors() const { return vertexColors_; }
  // Drawing order: opaque (2000) before transparent (3000).
  int renderQueue() const { return transparent() ? 3000 : 2000; }

 private:
  std::string name_;
  ShaderKind kind_;
  bool hasColor_;
  bool vertexColors_;
};

}  // namespace engine
