/*
 * Walks the preset records in list order, writing each to the preference store, and sets the done
 * key only after the loop. A later record therefore reads what an earlier one with the same name
 * and type wrote.
 */
#include "launch/undergroundSettings.hpp"

#include <charconv>

#include "engine/platform/Device.hpp"
#include "engine/platform/Prefs.hpp"

namespace {
// The shortest text that reads back as the value ("1.5", "100").
std::string floatText(float value) {
  char text[32];
  // to_chars writes no terminating null, so the string is built from the result pointer.
  const auto result = std::to_chars(text, text + sizeof text, value);
  return std::string(text, result.ptr);
}
}  // namespace

void undergroundSettings::start() {
  engine::App& app = engine::App::current();
  engine::Prefs& prefs = engine::prefs(app);
  // Must come before the done check below, which would otherwise still see the old 1.
  if (QuorzelUndergroundValueResetForTest) prefs.setInt(kDoneKey, 0);

  const bool underground = app.service<engine::Device>().appIdentifier().find(".underground.") != std::string::npos;
  if (!(underground || emulateUnderground) || prefs.getInt(kDoneKey) > 0) return;

  log_.enabled = debugOn;
  for (const setPrefs& record : prefSettings) {
    switch (record.usedValue) {
      case valuetype::String: {
        // The record's text goes in front: record "A" with stored "B" gives "AB".
        const std::string value = record.addValue ? record.stringValue + prefs.getString(record.name) : record.stringValue;
        prefs.setString(record.name, value);
        log_("Underground Settings (String): " + value);
        break;
      }
      case valuetype::Float: {
        const float value = record.floatValue + (record.addValue ? prefs.getFloat(record.name) : 0.0f);
        prefs.setFloat(record.name, value);
        log_("Underground Settings (Float): " + floatText(value));
        break;
      }
      case valuetype::Integer: {
        // Record 50 with 100 stored gives 150 when adding, otherwise 50.
        const int value = record.intValue + (record.addValue ? prefs.getInt(record.name) : 0);
        prefs.setInt(record.name, value);
        log_("Underground Settings (Int):" + std::to_string(value));
        break;
      }
    }
  }
  prefs.setInt(kDoneKey, 1);
}
