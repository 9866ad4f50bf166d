#pragma once
// The surprise eggs' skins. In the egg menu (isMain) it keeps a random permutation of the 25
// skins over the 25 egg slots in the preference store and brings all eggs back once every one
// was opened; in "GameEgg" it dresses the egg being opened with its skin.
//
// Preference keys (int):
//   "isFirstLoaded"            1 once the first permutation was drawn
//   "SkinIndex-<slot>SK"       the skin id of egg slot 0..24 (-1: none yet)
//   "SkinIndex-<skin id>"      1 when that skin's egg was opened
//   "SkinIndex"                the skin id of the egg being opened
//
//   start()  menu: the all-opened check one frame later, then the first draw when none was
//            made; opening scene: dresses obj1 and obj2, sets Instance
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Routine.hpp"
#include "menus/clsEggSkins.hpp"

class LoadSurpriseEgg : public engine::Component {
 public:
  static inline engine::Handle<LoadSurpriseEgg> Instance;

  static constexpr int kEggs = 25;
  static std::string slotKey(int slot) { return "SkinIndex-" + std::to_string(slot) + "SK"; }
  static std::string openedKey(int skin) { return "SkinIndex-" + std::to_string(skin); }

  std::vector<clsEggSkins> Skins;
  engine::Handle<engine::Object> obj1, obj2;
  bool isMain = false;
  engine::Handle<engine::Object> EggesRoot;

  // A new permutation: every opened flag reset, each skin given to exactly one slot.
  void ReloadAllEggs();
  // The skin with that id, or null.
  const clsEggSkins* skin(int eggID) const;
  // Sets the main texture of the material of every renderer in `o` and below.
  static void dress(engine::Object& o, const std::shared_ptr<engine::Texture>& texture, bool children = true);

  void start() override;

 private:
  engine::Routine CheckAllOpened();
};
