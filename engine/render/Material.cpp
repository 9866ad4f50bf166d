/*
 * Keeps a material's look in two places: the tint and main texture are plain public fields, while
 * other named properties sit in one map per value type. The colour and texture accessors first
 * test for the built-in name and route it to the field, so both ways of access see the same value.
 * Getters add no entry for a missing name.
 */
#include "engine/render/Material.hpp"

namespace engine {

Material::Material(const Shader* shader) : shader_(shader ? shader : Shader::standard()) {
  if (shader_ == Shader::skybox()) colors_.emplace("_Tint", Color(0.5f, 0.5f, 0.5f, 1.0f));
}

Material::Material(std::string n, const Shader* shader) : Material(shader) { name = std::move(n); }

const std::shared_ptr<Material>& Material::defaultMaterial() {
  // Built on the first call and shared by all callers, so an edit through it shows on each object
  // that still uses it.
  static const auto material = std::make_shared<Material>("Default-Material", Shader::standard());
  return material;
}

void Material::setShader(const Shader* shader) {
  // Null is refused because hasProperty() and renderQueue() dereference shader_ unchecked.
  if (!shader) return;
  shader_ = shader;
  // try_emplace keeps a _Tint that was set earlier, so switching shaders back and forth does not
  // reset it to grey.
  if (shader_ == Shader::skybox()) colors_.try_emplace("_Tint", Color(0.5f, 0.5f, 0.5f, 1.0f));
}

bool Material::hasProperty(std::string_view property) const {
  // Depends on the shader alone: setColor("_Color") stores a value even where this answers false.
  if (property == "_Color") return shader_->hasColor();
  if (property == "_MainTex") return true;
  return colors_.count(property) > 0 || floats_.count(property) > 0 || textures_.count(property) > 0 ||
         vectors_.count(property) > 0 || matrices_.count(property) > 0;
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

std::shared_ptr<Texture> Material::getTexture(std::string_view property) const {
  if (property == "_MainTex") return mainTexture;
  auto it = textures_.find(property);
  return it == textures_.end() ? nullptr : it->second;
}

void Material::setTexture(std::string_view property, std::shared_ptr<Texture> texture) {
  if (property == "_MainTex") {
    mainTexture = std::move(texture);
    return;
  }
  // A null texture is stored as an entry too: hasProperty() then answers true while getTexture()
  // gives null.
  textures_.insert_or_assign(std::string(property), std::move(texture));
}

Vec4 Material::getVector(std::string_view property) const {
  auto it = vectors_.find(property);
  return it == vectors_.end() ? Vec4(0.0f) : it->second;
}

void Material::setVector(std::string_view property, const Vec4& value) {
  vectors_.insert_or_assign(std::string(property), value);
}

Mat4 Material::getMatrix(std::string_view property) const {
  auto it = matrices_.find(property);
  return it == matrices_.end() ? Mat4(1.0f) : it->second;
}

void Material::setMatrix(std::string_view property, const Mat4& value) {
  matrices_.insert_or_assign(std::string(property), value);
}

}  // namespace engine
