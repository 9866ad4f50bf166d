#pragma once
// Runtime permissions through the phone platform. Only three permission types are handled:
// "RECORD_AUDIO", "WRITE_EXTERNAL_STORAGE" and "READ_EXTERNAL_STORAGE" (the platform's
// permission is "android.permission." followed by the type); any other type gets false or
// the empty text and asks the platform nothing.
#include <string>

class QZPermission {
 public:
  // "denied", "granted" or "shouldask"; "" for a type that is not handled.
  static std::string checkPermission(const std::string& permissionType);
  // Asks the player for the permission; true only when it is granted. When the permission is
  // still to be asked and "Quit Menu" is active, the quit dialog's resume overlay is told to
  // stay away once (the system's dialog sends the app to the background and back).
  static bool askPermission(const std::string& permissionType);
};
