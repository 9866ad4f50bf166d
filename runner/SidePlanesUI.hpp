#pragma once
// Two side panels (its object's first and second child) for landscape screens, shown in the
// scenes whose build index is listed in ActivatesOnLevel. One instance lives across scene
// loads; a later copy removes its object.
//
//   awake()    the first one listens to changes of the active scene; a copy goes
//   start()    kept across loads; judges the active scene
//   update()   per frame: panels shown while ActivatePlanes holds and width >= height
//   onDestroy  stops listening
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

class SidePlanesUI : public engine::Component {
 public:
  static inline engine::Handle<SidePlanesUI> Instance;

  std::vector<int> ActivatesOnLevel;
  bool ActivatePlanes = false;
  bool OnDebug = false;

  void awake() override;
  void start() override;
  void update() override;
  void onDestroy() override;

  void evaluate(int buildIndex);

 private:
  bool listening_ = false;
};
