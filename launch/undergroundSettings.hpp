#pragma once
// A one-time preset of stored values for builds whose package identifier contains
// ".underground.": on the first start of the scene that carries it, every record is written
// in order, then "QuorzelUndergroundValuesSetted" = 1 keeps it from running again.
//
//   start()  runs the preset (once per installation).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Log.hpp"

// Which value of a record is used. Scene data stores the numbers.
enum class valuetype : std::int32_t { Float = 0, Integer = 1, String = 2 };

// One value to preset.
struct setPrefs {
  std::string name;                       // preference key
  valuetype usedValue = valuetype::Float;
  int intValue = 0;
  std::string stringValue;
  float floatValue = 0.0f;
  bool addValue = false;  // combine with the stored value instead of replacing it
};

class undergroundSettings : public engine::Component {
 public:
  static constexpr const char* kDoneKey = "QuorzelUndergroundValuesSetted";

  std::vector<setPrefs> prefSettings;
  bool debugOn = false;
  bool emulateUnderground = false;  // run even when the identifier is an ordinary one
  bool QuorzelUndergroundValueResetForTest = false;  // clear the done key first, so it runs again

  void start() override;

 private:
  engine::Logger log_{""};
};
