#pragma once
// Fades an object's materials out, then tells the object ("FadeCompleted").
//
//   start()  begins the fade routine: wait `waitTime` seconds of game time, swap each shader
//            for its transparent twin (when `replaceShaders`), then lower the tint's alpha from
//            1 towards 0 over `fadeTime` seconds of game time, one step per frame.
// A material without the tint "_Color" cannot fade: the error says so and the object stays.
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Routine.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Shader.hpp"

class Fade : public engine::Component {
 public:
  // The materials to fade; when empty, this object's own material instances.
  std::vector<std::shared_ptr<engine::Material>> materials;
  float waitTime = 0;
  float fadeTime = 4;
  bool replaceShaders = true;

  // Every answer of GetReplacementFor so far (a null answer too), for the whole run.
  static std::unordered_map<const engine::Shader*, const engine::Shader*> replacementShaders;

  // The transparent twin of a shader: "Mobile/X" and "X" both give the engine's
  // "Transparent/X" when it exists; a shader that already starts with "Transparent/" gives
  // none (it blends already), as does one without a twin.
  static const engine::Shader* GetReplacementFor(const engine::Shader* shader);

  void start() override;

 private:
  engine::Routine fadeOut();
};
