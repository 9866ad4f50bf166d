/*
 * Passes the request on as a message, or answers the screen itself so that its pending step still
 * happens.
 */
#include "menus/FullScreenAd.hpp"

#include "engine/core/Object.hpp"

bool askForFullScreenAd(engine::Object& screen, std::string_view request) {
  if (engine::Object* ads = engine::find(kVideoAdsObject)) {
    ads->sendMessage(request, engine::Handle<engine::Object>(&screen));
    return true;
  }
  screen.sendMessage("QuorzelVideoAdFinished", false);
  return false;
}
