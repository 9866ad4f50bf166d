#include "engine/render/Material.hpp"

namespace engine {

Material::Material(const Shader* shader) : shader_(shader ? shader : Shader::standard()) {}

Material::Material(std::string n, const Shader* shader) : Material(shader) { name = std::move(n); }

const std::shared_ptr<Material>& Material::defaultMaterial() {
  static const auto material = std::make_shared<Material>("Default-Material", Shader::standard());
  return material;
}

void Material::setShader(const Shader* shader) {
  if (shader) shader_ = shader;
}

bool Material::hasProperty(std::string_view property) const {
  if (property == "_Color") return shader_->hasColor();
  if (property == "_MainTex") return true;
  return colors_.count(property) > 0 || floats_.count(property) > 0;
}

Color Material::getColor(std::string_view property) const {
  if (property == "_Color") return color;
  auto it = colors_.find(property);
  return it == colors_.end() ? Color::white() : it->second;
}

void Material::setColor(std::string_view property, const Color& c) {
  if (property == "_Color") {
    color = c;
    return;
  }
  colors_.insert_or_assign(std::string(property), c);
}

float Material::getFloat(std::string_view property) const {
  auto it = floats_.find(property);
  return it == floats_.end() ? 0.0f : it->second;
}

void Material::setFloat(std::string_view property, float value) {
  floats_.insert_or_assign(std::string(property), value);
}

}  // namespace engine
