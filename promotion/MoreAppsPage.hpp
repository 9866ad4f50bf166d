#pragma once
// The more-apps page of the quit dialog and the social-network menu: the device query's
// fields (when the shared settings object exists), "pl"="y", "os"="android" and
// "appquitmenu"="appquitmenu" are posted to `url` (an address answered in the reply is
// followed); the final reply, its line end cut and every "/?" made "?", is opened through the
// URL opener. Nothing is opened when the request fails.
#include <string>

#include "engine/core/Routine.hpp"

engine::Routine openMoreAppsPage(std::string url);
