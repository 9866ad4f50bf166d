/*
 * Deals the skins out to the egg slots and puts the dealt skin on the egg being opened. The two
 * scenes share nothing but the preference store: the menu branch of start() writes the
 * permutation, and the other branch reads "SkinIndex" to choose a texture. Only that second branch
 * sets Instance.
 */
#include "menus/LoadSurpriseEgg.hpp"

#include "engine/core/Time.hpp"
#include "engine/platform/Prefs.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "menus/ScreenTools.hpp"

void LoadSurpriseEgg::ReloadAllEggs() {
  std::vector<int> pool;
  for (int i = 0; i < kEggs; ++i) pool.push_back(i);
  for (int slot = 0; slot < kEggs; ++slot) {
    // The loop index serves here as a skin id, and below as a slot; both run from 0 to 24, so one
    // pass covers the two key sets.
    engine::prefs().setInt(openedKey(slot), 0);
    // The upper bound is exclusive. The pool shrinks by the skin just dealt, so the first slot
    // picks among 25 and the last takes the single one left, with no skin dealt twice.
    const int pick = screens::random().range(0, int(pool.size()));
    engine::prefs().setInt(slotKey(slot), pool[size_t(pick)]);
    pool.erase(pool.begin() + pick);
  }
}

// The pointer leads into Skins, so it holds only while that list is unchanged.
const clsEggSkins* LoadSurpriseEgg::skin(int eggID) const {
  for (const clsEggSkins& s : Skins)
    if (s.eggID == eggID) return &s;
  return nullptr;
}

void LoadSurpriseEgg::dress(engine::Object& o, const std::shared_ptr<engine::Texture>& texture, bool children) {
  std::vector<engine::MeshRenderer*> renderers =
      children ? o.getComponentsInChildren<engine::MeshRenderer>(true) : o.getComponents<engine::MeshRenderer>();
  for (engine::MeshRenderer* r : renderers) r->material()->setTexture("_MainTex", texture);
}

void LoadSurpriseEgg::start() {
  if (isMain) {
    // The routine waits before it looks at the eggs, so a first draw made below is already stored
    // by then.
    startRoutine(CheckAllOpened());
    if (engine::prefs().getInt("isFirstLoaded", 0) == 0) {
      engine::prefs().setInt("isFirstLoaded", 1);
      ReloadAllEggs();
    }
    return;
  }
  if (const clsEggSkins* s = skin(engine::prefs().getInt("SkinIndex", 0))) {
    for (engine::Object* o : {obj2.get(), obj1.get()})
      if (o) dress(*o, s->texture, false);
  }
  Instance = this;
}

engine::Routine LoadSurpriseEgg::CheckAllOpened() {
  co_await engine::waitSeconds(engine::Time::deltaTime());
  engine::Object* root = EggesRoot.get();
  if (!root) co_return;
  // One active egg is enough to stop; an egg switched off during the wait counts as opened.
  for (engine::Object* egg : root->children())
    if (egg->activeSelf()) co_return;
  // The store is rewritten before the eggs are activated, so code that runs on activation reads
  // the new permutation.
  ReloadAllEggs();
  for (engine::Object* egg : root->children()) egg->setActive(true);
}
