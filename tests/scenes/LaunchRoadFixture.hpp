#pragma once
// The game started the way the program starts it: the build list, then build index 0, on the
// loopback server. The birth-year gate counts as answered by a grown-up who gave consent, so
// the launch goes on by itself. The launch services' run-wide state is reset around each test.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Scene.hpp"
#include "engine/platform/Prefs.hpp"
#include "engine/ui/UiServices.hpp"
#include "launch/OptimizeScreen.hpp"
#include "launch/Peformance.hpp"
#include "launch/QZSave.hpp"
#include "scenes/BuildList.hpp"
#include "tests/launch/WebFixture.hpp"

class LaunchRoadFixture : public WebFixture {
 protected:
  void SetUp() override {
    WebFixture::SetUp();
    resetLaunchState();
  }
  void TearDown() override {
    WebFixture::TearDown();
    resetLaunchState();
  }
  static void resetLaunchState() {
    QZSave::resetForNewRun();
    OptimizeScreen::resetForNewRun();
    Peformance::isLowEndDevice = false;
  }
  void startGame(Settings extra = {}, double frameTime = 1.0 / 60.0) {
    makeApp(std::move(extra), frameTime);
    engine::Prefs& prefs = engine::prefs(app->app());
    prefs.setInt("QZAVerification", 1990);
    prefs.setInt("QZGDPRset", 1);
    engine::installUiServices(app->app());
    scenes::registerBuildList(app->scenes());
    app->scenes().loadScene(0);
    app->step();
  }
  bool stepUntilScene(const std::string& name) {
    return app->stepUntil([&] { return app->scenes().activeScene().name == name; }, 1500);
  }
};
