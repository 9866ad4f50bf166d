#pragma once
// A headless app for the road-crossing game: scenes "Here" (where the tests build), "Mewpass"
// and "MainMenue" (empty, counted when built), a ground slab, and the game manager with the
// pieces its rules need. Offline, so the start record goes nowhere.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/platform/Reachability.hpp"
#include "engine/render/Texture.hpp"
#include "engine/testing/HeadlessApp.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "launch/QuorzelLevelLogs.hpp"
#include "minigames/crossing/CarManager.hpp"
#include "minigames/crossing/CrossGame.hpp"
#include "runner/ShopData.hpp"

namespace crossingtest {

class CrossingFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Reachability::setOverride(false);
    QuorzelLevelLogs::instance = nullptr;
    ShopData::CoinsInHand = 0;
    auto& scenes = h.app().scenes();
    scenes.registerScene("Here", 0, [] {});
    scenes.registerScene("Mewpass", 1, [this] { ++mewpassBuilds; });
    scenes.registerScene("MainMenue", 2, [this] { ++menuBuilds; });
    scenes.loadScene("Here");
    h.step();
    engine::Time::setTimeScale(1.0f);
  }
  void TearDown() override {
    engine::Time::setTimeScale(1.0f);
    engine::Reachability::setOverride(std::nullopt);
  }

  // A ground slab whose top is at y = 0, `halfX` either side of x = centreX.
  engine::Object* ground(float halfX = 40.0f, float centreX = 0.0f) {
    engine::Object* g = engine::Object::create("Ground");
    g->setPosition({centreX, -0.5f, 0});
    auto* box = g->addComponent<engine::BoxCollider>();
    box->setSize({halfX * 2, 1, 40});
    box->setMaterial({0.1f, 0.0f});  // smooth tarmac, as on the game's road
    return g;
  }

  // The manager with `points` treats, the basket, the panel, the pause picture and the texts;
  // it starts (level 1) at the next step.
  CrossGame* makeGame(int points = 12) {
    manager = engine::Object::create("Game");
    game = manager->addComponent<CrossGame>();
    game->log = QuorzelLevelLogs::defaultTemplate();
    for (int i = 0; i < points; ++i) {
      engine::Object* p = engine::Object::create("Treat " + std::to_string(i));
      p->setActive(false);
      game->pickPoints.emplace_back(p);
    }
    game->returnPoint = engine::Object::create("Basket");
    game->returnPoint->setActive(false);
    game->gameOverPanel = engine::Object::create("Panel");
    game->gameOverPanel->setActive(false);
    game->pauseSprite = engine::Sprite::of(&pausePicture, "pause");
    game->resumeSprite = engine::Sprite::of(&resumePicture, "resume");
    game->pauseButton = engine::Object::create("Pause")->addComponent<engine::Image>();
    game->pauseButton->sprite = game->pauseSprite;
    game->scoreText = engine::Object::create("Score")->addComponent<engine::Text>();
    game->itemsRemainingText = engine::Object::create("Remaining")->addComponent<engine::Text>();
    game->totalItemsText = engine::Object::create("Total")->addComponent<engine::Text>();
    return game;
  }

  int activePoints() const {
    int n = 0;
    for (const auto& p : game->pickPoints) n += p && p->activeSelf();
    return n;
  }
  // Collects every shown treat as the cat would, then touches the basket.
  void finishLevel() {
    pickAll();
    ASSERT_TRUE(game->returnPoint->activeSelf());
    game->returnPoint->setActive(false);
    manager->sendMessage("NextPick");
  }
  void pick(int n) {
    for (auto& p : game->pickPoints)
      if (n > 0 && p->activeSelf()) {
        p->setActive(false);
        manager->sendMessage("PickItem");
        --n;
      }
  }
  void pickAll() { pick(int(game->pickPoints.size())); }

  std::string activeScene() { return h.app().scenes().activeScene().name; }

  engine::testing::HeadlessApp h;
  engine::Texture pausePicture{2, 2};
  engine::Texture resumePicture{2, 2};
  engine::Object* manager = nullptr;
  CrossGame* game = nullptr;
  int mewpassBuilds = 0;
  int menuBuilds = 0;
};

}  // namespace crossingtest
