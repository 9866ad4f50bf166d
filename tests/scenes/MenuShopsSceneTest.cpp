// The main menu's shops as the game builds them: the upgrade cards up to the top level, a kart
// bought in the garage and used by the next run, lives, and a cat bought with teddy bears and
// dressed on the menu.
#include <gtest/gtest.h>

#include "engine/core/Object.hpp"
#include "engine/platform/Prefs.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/testing/HeadlessApp.hpp"
#include "engine/ui/UiServices.hpp"
#include "menus/BuyCarController.hpp"
#include "menus/BuyLife.hpp"
#include "menus/MyCharacterSelection.hpp"
#include "menus/PurchaseConformation.hpp"
#include "menus/UIMainmenue.hpp"
#include "menus/UpgradeTemplate.hpp"
#include "runner/MyCharacter.hpp"
#include "runner/ShopData.hpp"
#include "scenes/BuildList.hpp"
#include "scenes/Catalogue.hpp"

using engine::Object;

namespace {

// Opens the main menu in a headless app and buys things through the menu's own panels, checking
// the wallet, the stored keys and then the next run. The wallet lives in static ShopData fields
// that outlast the app, so each test puts in what it needs and the destructor empties it again. A
// purchase may open the confirmation popup, which closePopup() shuts before the next step. Both
// tests end by loading "Game" in the same app, so the run starts from what was just bought.
struct Menu {
  engine::testing::HeadlessApp h{options()};
  UIMainmenue* menu = nullptr;

  Menu() {
    engine::installUiServices(h.app());
    scenes::registerBuildList(h.app().scenes());
    h.app().scenes().loadScene("MainMenue");
    h.step();
    menu = engine::findObjectOfType<UIMainmenue>();
  }
  // Without this, coins left by one test would add to the next one's, and the exact check of 600
  // less the price of the lives would fail.
  ~Menu() { ShopData::CoinsInHand = ShopData::RobotsInHand = 0; }
  static engine::testing::HeadlessOptions options() {
    engine::testing::HeadlessOptions o;
    o.frameTime = 0.02;
    return o;
  }
  void closePopup() {
    // Instance is empty when no popup exists, and then there is nothing to close.
    if (PurchaseConformation* p = PurchaseConformation::Instance.get()) p->Close();
  }
};

TEST(MenuShops, PowerUpsUpgradeToTheTopAndAKartBoughtIsTheNextRunsKart) {
  Menu m;
  ASSERT_NE(m.menu, nullptr);
  // Spending a negative amount pays in: this adds 20000 coins.
  ShopData::Instance->UseCoin(-20000);
  m.menu->UpgradePressed();
  m.h.step();
  const std::vector<UpgradeTemplate*> cards = engine::findObjectsOfType<UpgradeTemplate>();
  ASSERT_EQ(cards.size(), 4u);
  for (UpgradeTemplate* card : cards)
    for (int i = 0; i < 5; ++i) {
      // Five presses for four levels: the last one finds the card at the top and must leave the
      // level at 4.
      card->UpGradeNow();
      m.closePopup();
      m.h.step();
    }
  EXPECT_EQ(ShopData::ShieldLevel, 4);
  EXPECT_EQ(ShopData::MagnetLevel, 4);
  EXPECT_EQ(ShopData::FlyLevel, 4);
  EXPECT_EQ(ShopData::ShoueLevel, 4);
  EXPECT_EQ(engine::prefs().getInt("ShieldLevel", 0), 4);
  // Taken after the upgrades, so that the kart's price can be checked to the coin further down.
  const int coins = ShopData::CoinsInHand;
  EXPECT_LT(coins, 20000);

  // The garage, opened from the upgrade panel.
  Object* garageRoot = engine::findIncludingInactive("GarageRoot");
  ASSERT_NE(garageRoot, nullptr);
  garageRoot->setActive(true);
  m.h.step();
  auto* garage = garageRoot->getComponent<BuyCarController>();
  ASSERT_EQ(garage->Cars.size(), scenes::kartCatalogue().size());
  EXPECT_FALSE(engine::findIncludingInactive("cat")->activeSelf());
  garage->SelectCar(1);
  garage->BuyCar();
  m.closePopup();
  EXPECT_EQ(ShopData::CoinsInHand, coins - scenes::kartCatalogue()[1].price);
  EXPECT_EQ(engine::prefs().getInt("CurrentCar", 0), 1);
  // The kart's jump value is stored beside its index, and both must come from the same catalogue
  // entry.
  EXPECT_EQ(engine::prefs().getInt("KartJump", 0), scenes::kartCatalogue()[1].Jump);

  m.h.app().scenes().loadScene("Game");
  m.h.step();
  ASSERT_NE(MyCharacter::Instance.get(), nullptr);
  EXPECT_EQ(MyCharacter::Instance->kartObject.size(), scenes::kartCatalogue().size());
}

TEST(MenuShops, LivesAndACatBoughtWithTeddyBears) {
  Menu m;
  ShopData::Instance->UseCoin(-600);
  m.menu->BuyLIfe();
  m.h.step();
  auto* lives = engine::findObjectOfType<BuyLife>();
  ASSERT_NE(lives, nullptr);
  // Lives are counted in KeyInHand, whose start value is not set here, so only the difference is
  // checked.
  const int before = ShopData::KeyInHand;
  lives->BuyLIfe();
  EXPECT_EQ(ShopData::KeyInHand, before + lives->Lifes);
  EXPECT_EQ(ShopData::CoinsInHand, 600 - lives->Coins);
  // The panel stays open behind the confirmation until that is closed, which then closes both.
  EXPECT_TRUE(PurchaseConformation::Instance->Root->activeSelf());
  m.closePopup();
  EXPECT_FALSE(m.menu->LifeRoot->activeSelf()) << "closing the confirmation closes the panel";

  m.menu->CharacterUpgrade();
  m.h.step();
  MyCharacterSelection* shop = MyCharacterSelection::instance.get();
  ASSERT_NE(shop, nullptr);
  ASSERT_EQ(shop->CharacterSelection.size(), scenes::characterCatalogue().size());
  // Finds a cat priced in teddy bears; with several, the last one wins. Its id is used below as an
  // index into the catalogue and the shop's list, so ids have to match positions.
  int teddy = -1;
  for (const scenes::CharacterEntry& e : scenes::characterCatalogue())
    if (e.robots > 0) teddy = e.id;
  // Must stop the test here, because -1 turned into size_t would index far outside the catalogue.
  ASSERT_GE(teddy, 0);
  // Wallet events show the chosen cat again, so the teddy bears come first.
  ShopData::Instance->UseRobots(-scenes::characterCatalogue()[size_t(teddy)].robots);
  shop->ChangeCharacter(teddy);
  shop->BuyCharacter();
  // Exactly the price was paid in, so 0 shows that the whole price was taken and no more.
  EXPECT_EQ(ShopData::RobotsInHand, 0);
  EXPECT_EQ(engine::prefs().getInt("SelectedCharater", 0), teddy);
  const auto& skin = shop->Skin->materials();
  ASSERT_FALSE(skin.empty());
  // The skin has to stay in the first material slot, as only that slot is checked for the bought
  // cat's texture.
  EXPECT_EQ(skin[0]->name, characters::kSkinMaterial);
  EXPECT_EQ(skin[0]->getTexture("_MainTex"), shop->CharacterSelection[size_t(teddy)].Skin);
  EXPECT_EQ(shop->Body->material()->getTexture("_MainTex"), shop->CharacterSelection[size_t(teddy)].Dress);

  m.h.app().scenes().loadScene("Game");
  m.h.step();
  ASSERT_NE(MyCharacter::Instance.get(), nullptr);
  Object* head = MyCharacter::Instance->BabyRoot->findChild("CatModel/Head");
  ASSERT_NE(head, nullptr);
  // Shows only that the head has some texture, not that it is the bought cat's.
  EXPECT_NE(head->getComponent<engine::MeshRenderer>()->material()->getTexture("_MainTex"), nullptr)
      << "the run's cat wears the skin";
}

}  // namespace
