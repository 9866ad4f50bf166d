// The main menu's promotion corner on the road from the launch scene: with the server's spot
// lists the app spot pulses, the shop spot's button shows its picture and the social icon
// opens its menu over the stopped game; without them only the icon shows.
#include <gtest/gtest.h>

#include "engine/core/Object.hpp"
#include "engine/core/Time.hpp"
#include "engine/platform/UrlOpener.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Gui.hpp"
#include "engine/ui/Image.hpp"
#include "launch/GlobalVariables.hpp"
#include "promotion/appSpot.hpp"
#include "promotion/shopSpot.hpp"
#include "promotion/socialNetworks.hpp"
#include "promotion/socialNetworksIcon.hpp"
#include "tests/scenes/LaunchRoadFixture.hpp"

using engine::testing::LoopbackReply;

namespace {

class PromotionCorner : public LaunchRoadFixture {
 protected:
  template <class T>
  static T* component(std::string_view name) {
    engine::Object* o = engine::find(name);
    return o ? o->getComponent<T>() : nullptr;
  }
  static bool drawnBy(const engine::Component* owner) {
    for (const engine::GuiElement& e : engine::Gui::elements())
      if (e.owner == owner) return true;
    return false;
  }
};

TEST_F(PromotionCorner, BothSpotsAndTheIconWithTheServer) {
  startGame();
  server->script("/android/ad/appspot/appspot_list.pl", LoopbackReply::text("300,pawpaddle,yarnhop,moonmice\n"));
  server->script("/android/ad/shopspot/shopspot_list.pl", LoopbackReply::text("300,fishfeast,starbakery\n"));
  server->script("/android/ad/shopspot/redirect.pl", LoopbackReply::text("market://details?id=com.quorzel.fishfeast\n"));
  ASSERT_TRUE(stepUntilScene("MainMenue"));
  appSpot* spot = component<appSpot>("App Spot Android");
  shopSpot* shop = component<shopSpot>("Shop Spot Android");
  ASSERT_TRUE(spot && shop);
  ASSERT_TRUE(app->stepUntil([&] { return spot->appSpotShow && shop->setShopSpot; }, 900));
  app->step();
  EXPECT_TRUE(drawnBy(spot));
  EXPECT_TRUE(shop->shopSpotButton->obj().activeInHierarchy());
  // The shipped pictures serve: no picture is downloaded.
  for (const auto& r : server->requests()) EXPECT_FALSE(r.path.ends_with(".png")) << r.path;
  // A click on the shop spot opens its link.
  engine::UrlOpener::global().clearRequests();
  shop->shopSpotButton->obj().getComponent<engine::Button>()->press();
  ASSERT_TRUE(app->stepUntil([] { return !engine::UrlOpener::global().requests().empty(); }, 300));
  EXPECT_EQ(engine::UrlOpener::global().requests()[0].url, "market://details?id=com.quorzel.fishfeast");
  // The icon opens the menu over the stopped game.
  socialNetworksIcon* icon = component<socialNetworksIcon>("Social Networks/Social Networks Icon");
  ASSERT_TRUE(icon);
  EXPECT_TRUE(drawnBy(icon));
  engine::Input::feedMouse(icon->adX + icon->side() / 2, icon->adY + icon->side() / 2, true);
  app->step();
  engine::Input::feedMouse(icon->adX + icon->side() / 2, icon->adY + icon->side() / 2, false);
  app->steps(3);
  socialNetworks* menu = component<socialNetworks>("Social Networks/Social Networks Menu");
  ASSERT_TRUE(menu && menu->socialActive);
  EXPECT_EQ(engine::Time::timeScale(), 0);
  EXPECT_TRUE(drawnBy(menu));
}

TEST_F(PromotionCorner, WithoutTheServerOnlyTheIcon) {
  startGame();
  ASSERT_TRUE(stepUntilScene("MainMenue"));
  app->stepFor(5);
  EXPECT_FALSE(component<appSpot>("App Spot Android")->appSpotShow);
  EXPECT_FALSE(component<shopSpot>("Shop Spot Android")->shopSpotButton->obj().activeSelf());
  EXPECT_TRUE(drawnBy(component<socialNetworksIcon>("Social Networks/Social Networks Icon")));
}

}  // namespace
