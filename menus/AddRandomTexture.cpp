/*
 * Draws one shared index and paints through a static method, so other code can apply the same
 * choice to its own lists.
 */
#include "menus/AddRandomTexture.hpp"

#include "menus/ScreenTools.hpp"

void AddRandomTexture::apply(const std::vector<std::shared_ptr<engine::Texture>>& looks,
                             const std::vector<engine::Handle<engine::MeshRenderer>>& renderers) {
  // The negative test comes first because the cast would turn -1 into a huge index.
  if (TextureIndx < 0 || size_t(TextureIndx) >= looks.size()) return;
  for (const auto& r : renderers)
    if (engine::MeshRenderer* renderer = r.get()) renderer->material()->mainTexture = looks[size_t(TextureIndx)];
}

void AddRandomTexture::start() {
  TextureIndx = screens::random().range(0, 3);
  apply(textures, rs);
}
