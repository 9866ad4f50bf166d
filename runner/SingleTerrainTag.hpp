#pragma once
// A terrain piece of the streamer: its length along z and the unique objects placed on it.
#include <vector>

#include "engine/core/Handle.hpp"
#include "runner/AbstractTag.hpp"

class SingleTerrainTag : public AbstractTag {
 public:
  using ElementList = std::vector<engine::Handle<AbstractTag>>;

  float sizeOfPlane = 0;
  ElementList AllElements;

  void PushToAllElements(AbstractTag* element) { AllElements.push_back(element); }
  ElementList& GetAllElements() { return AllElements; }
  // A new empty list in place of the old one (which whoever took it keeps as it was).
  void RemakeAllElementsList() { AllElements = ElementList(); }
};
