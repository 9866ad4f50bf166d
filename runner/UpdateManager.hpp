#pragma once
// The central per-frame loop of a scene: calls UpdateMe of every registered
// OverridableBehaviour once per frame, in registration order. A scene that uses it creates the
// manager first, so it wakes before the behaviours that register with it.
//
//   awake()   becomes instance (a manager of a later scene takes over)
//   update()  the pass: re-reads the registry at every slot, so a behaviour registered during
//             the pass is called in it; empty and destroyed slots are skipped
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

class OverridableBehaviour;

class UpdateManager : public engine::Component {
 public:
  static inline engine::Handle<UpdateManager> instance;

  std::vector<engine::Handle<OverridableBehaviour>> array;  // one slot per registration
  int count = 0;                                           // number of slots

  // Appends the behaviour to the live manager's registry; nothing without a manager.
  static void AddItem(OverridableBehaviour* behaviour);
  // Rebuilds the registry one slot shorter without the behaviour, dropping destroyed entries
  // too. Returns false and changes nothing when the registry is empty or more entries survive
  // than the shorter registry holds (the behaviour was not registered and none was destroyed).
  static bool RemoveSpecificItem(OverridableBehaviour* behaviour);
  // Removes it as above, then destroys its object (also when it was not registered).
  static bool RemoveSpecificItemAndDestroyIt(OverridableBehaviour* behaviour);

  void awake() override;
  void update() override;
};
