/*
 * Stores the scene to leave for, then loads it either directly or when the ad's answer arrives as
 * a message.
 */
#include "menus/LoadScene.hpp"

#include "engine/core/App.hpp"
#include "engine/core/Message.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Scene.hpp"
#include "menus/FullScreenAd.hpp"

void LoadScene::LoadMainmenue() { leaveFor("MainMenue"); }
void LoadScene::LoadEggMainmenue() { leaveFor("EggMainmenue"); }

void LoadScene::leaveFor(const char* scene) {
  // Stored before the ad is asked for, because the answer carries no scene name and
  // QuorzelVideoAdFinished() loads whatever stands here.
  scenename = scene;
  if (engine::find(kVideoAdsObject))
    askForFullScreenAd(*object());
  else
    engine::App::current().scenes().loadScene(scenename);
}

void LoadScene::QuorzelVideoAdFinished(bool /*shown*/) { engine::App::current().scenes().loadScene(scenename); }

// The chain stops at the first route that returns true, so a message reaches at most one of these
// handlers.
bool LoadScene::onMessage(const engine::Message& message) {
  return message.route("LoadMainmenue", this, &LoadScene::LoadMainmenue) ||
         message.route("LoadEggMainmenue", this, &LoadScene::LoadEggMainmenue) ||
         message.route("QuorzelVideoAdFinished", this, &LoadScene::QuorzelVideoAdFinished);
}
