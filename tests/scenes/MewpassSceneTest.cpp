// The road-crossing scene "Mewpass" from the build list: a game played through by the
// joystick (a treat, the basket, then off the play area: paid into the wallet, then the menu),
// the arrow keys walking the cat, traffic and bombs in play, and the same seed giving the same
// game.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>

#include "engine/core/Object.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"
#include "engine/platform/Prefs.hpp"
#include "engine/platform/Reachability.hpp"
#include "engine/testing/HeadlessApp.hpp"
#include "engine/ui/Joystick.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiServices.hpp"
#include "launch/QuorzelLevelLogs.hpp"
#include "minigames/crossing/CarManager.hpp"
#include "minigames/crossing/CrossGame.hpp"
#include "minigames/crossing/Mewpasser.hpp"
#include "runner/ShopData.hpp"
#include "scenes/BuildList.hpp"

namespace {

using engine::Object;
using engine::Vec3;

struct Mewpass {
  engine::testing::HeadlessApp h;
  CrossGame* game = nullptr;
  CarManager* traffic = nullptr;
  Mewpasser* cat = nullptr;
  engine::Joystick* joystick = nullptr;

  explicit Mewpass(std::uint64_t seed = 7) : h(options(seed)) {
    engine::installUiServices(h.app());
    scenes::registerBuildList(h.app().scenes());
    h.app().scenes().loadScene("Mewpass");
    h.step();
    Object* manager = engine::find("Mewpass Game");
    game = manager->getComponent<CrossGame>();
    traffic = manager->getComponent<CarManager>();
    cat = engine::find("Mewpasser")->getComponent<Mewpasser>();
    joystick = engine::find("Joystick")->getComponent<engine::Joystick>();
    h.step();
  }
  static engine::testing::HeadlessOptions options(std::uint64_t seed) {
    engine::testing::HeadlessOptions o;
    o.seed = seed;
    return o;
  }
  // Pushes the joystick towards `target` until `done`, at most `seconds` of game time.
  bool walkTo(Vec3 target, const std::function<bool()>& done, double seconds = 20) {
    for (int i = 0; i < int(seconds * 60) && !done(); ++i) {
      const Vec3 d = target - cat->obj().position();
      const engine::Vec2 flat(d.x, d.z);
      joystick->scriptMove(glm::length(flat) > 0 ? glm::normalize(flat) : flat);
      h.step();
    }
    joystick->scriptEnd();
    h.step();
    return done();
  }
  Vec3 activeTreat() const {
    for (const auto& p : game->pickPoints)
      if (p->activeSelf()) return p->position();
    return {0, 0, 0};
  }
};

class MewpassScene : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Reachability::setOverride(false);
    QuorzelLevelLogs::instance = nullptr;
    ShopData::CoinsInHand = 0;
  }
  void TearDown() override {
    engine::Reachability::setOverride(std::nullopt);
  }
};

TEST_F(MewpassScene, ATreatTheBasketThenOffTheRoadPaysTwentyCoinsAndLeavesForTheMenu) {
  Mewpass m;
  m.traffic->setEnabled(false);  // a quiet road: this game is about the walk
  EXPECT_EQ(m.game->level, 1);
  EXPECT_EQ(m.game->itemsRemainingText->text, "0/1");
  ASSERT_TRUE(m.walkTo(m.activeTreat(), [&] { return m.game->itemsPicked == 1; }));
  ASSERT_TRUE(m.game->returnPoint->activeSelf());
  ASSERT_TRUE(m.walkTo(m.game->returnPoint->position(), [&] { return m.game->level == 2; }));
  EXPECT_EQ(m.game->totalItemsText->text, "20");
  EXPECT_EQ(m.game->scoreText->text, "1000");
  EXPECT_EQ(m.game->itemsRemainingText->text, "0/2");
  ASSERT_TRUE(m.walkTo({0, 0, -30}, [&] { return m.game->gameOver(); }));
  EXPECT_FALSE(m.cat->obj().activeSelf());
  EXPECT_EQ(ShopData::CoinsInHand, 20);
  EXPECT_EQ(engine::prefs().getInt("CoinsInHand"), 20);
  m.game->ToMainMenu(0);
  m.h.steps(2);
  EXPECT_EQ(m.h.app().scenes().activeScene().name, "MainMenue");
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(MewpassScene, TheArrowKeysWalkTheCat) {
  Mewpass m;
  const Vec3 start = m.cat->obj().position();
  engine::Input::feedKey(engine::Key::UpArrow, true);
  m.h.stepFor(0.5);
  engine::Input::feedKey(engine::Key::UpArrow, false);
  m.h.step();
  EXPECT_NEAR(m.cat->obj().position().z - start.z, 2.0f, 0.2f);
  EXPECT_NEAR(m.cat->obj().position().x, start.x, 0.01f);
}

// A summary of the traffic and the cat once a second: cars by name and place, bombs in flight.
std::string playFor(Mewpass& m, int seconds) {
  std::ostringstream out;
  for (int s = 0; s < seconds; ++s) {
    m.h.stepFor(1.0);
    out << "t=" << s << " level=" << m.game->level << " over=" << m.game->gameOver();
    for (const auto& c : m.traffic->carInstances)
      if (c->activeSelf())
        out << " " << c->name() << "@" << std::lround(c->position().x) << "," << std::lround(c->position().z);
    for (const auto& b : m.traffic->bombs) out << (b->activeSelf() ? " B" : " -");
    out << "\n";
  }
  return out.str();
}

TEST_F(MewpassScene, TrafficDrivesAndBombsFlyTheSameWayForTheSameSeed) {
  std::string first, second;
  int carsSeen = 0, bombsSeen = 0;
  {
    Mewpass m;
    m.cat->obj().setActive(false);  // off the road, so the traffic never stops
    first = playFor(m, 20);
    for (size_t at = first.find('@'); at != std::string::npos; at = first.find('@', at + 1)) ++carsSeen;
    for (size_t at = first.find(" B"); at != std::string::npos; at = first.find(" B", at + 1)) ++bombsSeen;
  }
  {
    Mewpass m;
    m.cat->obj().setActive(false);
    second = playFor(m, 20);
  }
  EXPECT_EQ(first, second);
  EXPECT_GT(carsSeen, 10);
  EXPECT_GT(bombsSeen, 0);
}

}  // namespace
