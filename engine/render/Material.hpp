#pragma once
// How a surface looks: a shader, a tint colour, a main texture with its tiling and offset,
// and named extra properties. Materials are shared by the renderers that use them; a renderer
// makes its own copy on first use of MeshRenderer::material() (see there).
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.hpp"
#include "engine/render/Shader.hpp"

namespace engine {

class Texture;

class Material {
 public:
  explicit Material(const Shader* shader = nullptr);  // null: "Standard"
  Material(std::string name, const Shader* shader);
  Material(const Material&) = default;
  Material& operator=(const Material&) = default;

  // The shared white "Standard" material that new primitives get.
  static const std::shared_ptr<Material>& defaultMaterial();

  std::string name;
  Color color = Color::white();
  std::shared_ptr<Texture> mainTexture;  // null: plain colour
  Vec2 mainTextureScale{1, 1};
  Vec2 mainTextureOffset{0, 0};

  const Shader* shader() const { return shader_; }
  void setShader(const Shader* shader);  // null keeps the current shader

  // Drawing order; -1 takes the shader's (opaque 2000, transparent 3000).
  int renderQueue() const { return renderQueue_ >= 0 ? renderQueue_ : shader_->renderQueue(); }
  void setRenderQueue(int queue) { renderQueue_ = queue; }

  // Named properties of five kinds: colours, floats, textures, vectors and matrices. "_Color"
  // is the tint (present when the shader has one) and "_MainTex" the main texture; a sky
  // material ("Skybox/Procedural") has the colour "_Tint" from the start (grey 0.5, the
  // neutral tint). Other names exist once set; a getter of a missing name gives the value
  // noted beside it.
  bool hasProperty(std::string_view property) const;
  Color getColor(std::string_view property) const;  // missing: white
  void setColor(std::string_view property, const Color& c);
  float getFloat(std::string_view property) const;  // missing: 0
  void setFloat(std::string_view property, float value);
  std::shared_ptr<Texture> getTexture(std::string_view property) const;  // missing: null
  void setTexture(std::string_view property, std::shared_ptr<Texture> texture);
  Vec4 getVector(std::string_view property) const;  // missing: (0, 0, 0, 0)
  void setVector(std::string_view property, const Vec4& value);
  Mat4 getMatrix(std::string_view property) const;  // missing: identity
  void setMatrix(std::string_view property, const Mat4& value);

 private:
  const Shader* shader_;
  int renderQueue_ = -1;
  std::map<std::string, Color, std::less<>> colors_;
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures_;
  std::map<std::string, Vec4, std::less<>> vectors_;
  std::map<std::string, Mat4, std::less<>> matrices_;
};

}  // namespace engine
