/*
 * Freezes the version fields into query text once, at waking, so a field changed later does not
 * reach the launch query.
 */
#include "launch/About.hpp"

#include "launch/DeviceQuery.hpp"

void About::awake() { alltogether = buildAlltogether(); }

float About::patchVersion() const { return verQuorzel > kBaseVersion ? verQuorzel : kBaseVersion; }

std::string About::buildAlltogether() const {
  // No leading "&": CallJavaBridge::start() puts one in front when it appends this text to its
  // query.
  return "vaqz=" + DeviceQuery::floatText(verQuorzel) + "&vaam=" + DeviceQuery::compact(verAdmobAndroidIOS) +
         "&vaqzva=" + DeviceQuery::compact(verQuorzelVideoAd) + "&vawa=" + DeviceQuery::compact(verWindowsAds) +
         "&vagps=" + DeviceQuery::compact(verGooglePlayServices);
}
