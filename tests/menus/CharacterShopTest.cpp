// The character shop: currencies, buying and selecting, the slots' locks and marks, dressing,
// the display-only model and the intro's cat.
#include <gtest/gtest.h>

#include "engine/core/Object.hpp"
#include "engine/platform/Prefs.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/Texture.hpp"
#include "engine/testing/HeadlessApp.hpp"
#include "engine/ui/Text.hpp"
#include "menus/MyCharacterSelection.hpp"
#include "menus/PurchaseConformation.hpp"
#include "runner/ShopData.hpp"

using engine::Object;

namespace {

// dressed() tells pictures apart by name alone, so the 2 by 2 pixels need no content.
std::shared_ptr<engine::Texture> texture(const char* name) {
  auto t = std::make_shared<engine::Texture>(2, 2);
  t->name = name;
  return t;
}

// A complete shop wired by hand. The app is the first member, so it is built before any object is
// created and goes last, after the destructor body has cleaned up the static state.
struct Shop {
  engine::testing::HeadlessApp h;
  PurchaseConformation* popup = nullptr;
  MyCharacterSelection* shop = nullptr;
  Object* root = nullptr;
  Object* cat = nullptr;
  engine::MeshRenderer* body = nullptr;
  engine::MeshRenderer* skin = nullptr;
  std::vector<SelectCharacter*> slots;
  // The ids announced through onNewCharacterSelected, in order. The listener added at the end of
  // the constructor fills it.
  std::vector<int> selections;

  // 0 free; 1 for 100 coins; 2 for 5 teddy bears (and a coin price that is not asked);
  // 3 for 3 potions.
  explicit Shop(bool endLevel = false) {
    Object::create("ShopData")->addComponent<ShopData>();
    Object* o = Object::create("PurchaseConformation");
    popup = o->addComponent<PurchaseConformation>();
    popup->Message = Object::create("Message", o)->addComponent<engine::Text>();
    popup->Root = Object::create("Root", o);
    popup->Root->setActive(false);
    h.step();
    cat = Object::create("cat");
    Object* model = Object::create("Model");
    body = Object::create("Body", model)->addComponent<engine::MeshRenderer>();
    body->setSharedMaterial(std::make_shared<engine::Material>("Dress", nullptr));
    skin = Object::create("Skin", model)->addComponent<engine::MeshRenderer>();
    // Two materials, so that a test can tell dressing one material by its name from dressing the
    // whole renderer.
    skin->setSharedMaterials({std::make_shared<engine::Material>("3duToonBabyTex", nullptr),
                              std::make_shared<engine::Material>("Whiskers", nullptr)});
    root = Object::create("Shop");
    // The root stays off while its fields are wired. The shop's enable code then runs at
    // setActive(true) further down, with the records, labels and buttons in place.
    root->setActive(false);
    shop = root->addComponent<MyCharacterSelection>();
    shop->isEndLevel = endLevel;
    // The row is the character's id and the columns are coins, robots and potions. Row 2 carries
    // both 100 coins and 5 robots, which lets a test show that the coins are not asked for.
    const int prices[][3] = {{0, 0, 0}, {100, 0, 0}, {100, 5, 0}, {0, 0, 3}};
    for (int id = 0; id < 4; ++id) {
      clsCharacterSelection c;
      c.ID = id;
      c.Price = prices[id][0];
      c.Robots = prices[id][1];
      c.Potions = prices[id][2];
      c.CharacterName = "Cat " + std::to_string(id);
      c.Dress = texture(("dress" + std::to_string(id)).c_str());
      c.Skin = texture(("skin" + std::to_string(id)).c_str());
      Object* prop = Object::create("Prop" + std::to_string(id), model);
      c.EnableObjects.push_back(prop);
      // The prop goes into two lists: the record's own, which names what this character wears, and
      // the shop's list of all props. With character 3 shown, prop 3 is on and prop 0 is off.
      shop->AllPRopes.push_back(prop);
      shop->CharacterSelection.push_back(c);
    }
    shop->Body = body;
    shop->Skin = skin;
    shop->cat = cat;
    auto obj = [&](const char* n) { return Object::create(n, root); };
    auto text = [&](const char* n) { return obj(n)->addComponent<engine::Text>(); };
    shop->BuyButton = obj("Buy");
    shop->SelectButton = obj("Select");
    shop->Selected = obj("Selected");
    shop->Price = text("Price");
    shop->CoinsIcon = obj("CoinsIcon");
    shop->RobotIcon = obj("RobotIcon");
    shop->PotionIcon = obj("PotionIcon");
    shop->CharacterName = text("Name");
    shop->Descripation = text("Description");
    shop->CoinsInHand = text("Coins");
    shop->RobotsInHand = text("Robots");
    shop->PotionsInHand = text("Potions");
    shop->NoCoins = obj("NoCoins");
    shop->NoCoins->setActive(false);
    shop->NoCoinsText = text("NoCoinsText");
    // The slots hang under a parent of their own, not under the shop's root, so switching the shop
    // off and on leaves them active. The parent is off until each slot has its id, mark and lock.
    Object* strip = Object::create("Slots");
    strip->setActive(false);
    for (int id = 0; id < 4; ++id) {
      Object* s = Object::create("Slot", strip);
      auto* slot = s->addComponent<SelectCharacter>();
      slot->CharacterID = id;
      slot->SelectedObject = Object::create("Mark", s);
      slot->LOckedImage = Object::create("Lock", s);
      slots.push_back(slot);
    }
    root->setActive(true);
    strip->setActive(true);
    // Added after both activations, so anything announced while the shop opens stays out of
    // selections. The lambda holds this, and this is also the key by which the destructor removes
    // it.
    MyCharacterSelection::onNewCharacterSelected.add(this, [this](int id) { selections.push_back(id); });
  }
  // The event and the wallet are static and outlive the fixture. A listener left behind would
  // write into a destroyed vector as soon as the next Shop selected something, and leftover money
  // would leak into later tests.
  ~Shop() {
    MyCharacterSelection::onNewCharacterSelected.remove(this);
    ShopData::CoinsInHand = ShopData::RobotsInHand = ShopData::PotionInHand = 0;
  }
  // One character per slot in id order: L is locked, * is marked as selected, a dot is neither,
  // and ! is both at once, which no test here expects. For example ".*LL" means 0 is owned, 1 is
  // selected, and 2 and 3 are locked.
  std::string marks() const {
    std::string s;
    for (const SelectCharacter* slot : slots)
      s += slot->LOckedImage->activeSelf() ? (slot->SelectedObject->activeSelf() ? '!' : 'L')
                                           : (slot->SelectedObject->activeSelf() ? '*' : '.');
    return s;
  }
  // Gives the body's picture and that of the skin's first material, such as "dress3/skin3". Both
  // names are read without a null check, so the model must have been dressed before this is
  // called.
  std::string dressed() const {
    return body->material()->getTexture("_MainTex")->name + "/" + skin->materials()[0]->getTexture("_MainTex")->name;
  }
};

TEST(CharacterShop, AFreshInstallOwnsAndWearsCharacterZero) {
  Shop s;
  EXPECT_EQ(engine::prefs().getInt("isPurchad0", 0), 1);
  EXPECT_EQ(s.marks(), "*LLL");
  EXPECT_FALSE(s.cat->activeSelf());
  EXPECT_TRUE(s.shop->Selected->activeSelf());
  EXPECT_FALSE(s.shop->BuyButton->activeSelf() || s.shop->SelectButton->activeSelf());
  EXPECT_FALSE(s.shop->Price->obj().activeSelf());
  EXPECT_EQ(s.dressed(), "dress0/skin0");
  EXPECT_TRUE(s.shop->AllPRopes[0]->activeSelf());
  EXPECT_FALSE(s.shop->AllPRopes[1]->activeSelf());
  s.root->setActive(false);
  // The cat is hidden while the shop is open and comes back when the shop's root is switched off.
  EXPECT_TRUE(s.cat->activeSelf());
}

TEST(CharacterShop, EachCharacterIsBoughtWithItsOwnCurrencyOnly) {
  const struct {
    int id;
    int coins, robots, potions;  // in hand; the price is exactly met
    int coinsLeft, robotsLeft, potionsLeft;
    const char* icon;
    const char* price;
    const char* shortText;
  } cases[] = {
      {1, 100, 9, 9, 0, 9, 9, "CoinsIcon", "100", "You Do Not Have\nEnough Coins!"},
      {2, 0, 5, 0, 0, 0, 0, "RobotIcon", "5", "You Do Not Have\nEnough Teddy Bear!"},
      {3, 500, 9, 3, 500, 9, 0, "PotionIcon", "3", "You Do Not Have\nEnough Potions!"},
  };
  // Each case needs its own Shop with empty prefs. Case 2 expects slot 1 to be locked, although
  // case 1 has just bought character 1.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    Shop s;
    s.shop->ChangeCharacter(c.id);
    EXPECT_TRUE(s.shop->BuyButton->activeSelf());
    EXPECT_EQ(s.shop->Price->text, c.price);
    EXPECT_TRUE(s.root->findChild(c.icon)->activeSelf());
    // One short of the price in its currency, plenty of the others.
    ShopData::CoinsInHand = c.coins - (c.id == 1);
    // The comparison counts as 1 or 0. For id 2 the robots drop from 5 to 4, while coins and
    // potions keep the values of the case.
    ShopData::RobotsInHand = c.robots - (c.id == 2);
    ShopData::PotionInHand = c.potions - (c.id == 3);
    s.shop->BuyCharacter();
    EXPECT_TRUE(s.shop->NoCoins->activeSelf());
    EXPECT_EQ(s.shop->NoCoinsText->text, c.shortText);
    EXPECT_EQ(engine::prefs().getInt("isPurchad" + std::to_string(c.id), 0), 0);
    ShopData::CoinsInHand = c.coins;
    ShopData::RobotsInHand = c.robots;
    ShopData::PotionInHand = c.potions;
    // The refused try leaves the same character shown, so the second try needs no new
    // ChangeCharacter.
    s.shop->BuyCharacter();
    EXPECT_EQ(ShopData::CoinsInHand, c.coinsLeft);
    EXPECT_EQ(ShopData::RobotsInHand, c.robotsLeft);
    EXPECT_EQ(ShopData::PotionInHand, c.potionsLeft);
    EXPECT_EQ(engine::prefs().getInt("SelectedCharater", 0), c.id);
    EXPECT_EQ(s.popup->Message->text, "You have a new Baby!");
    // BuyCharacter ran twice but one id was announced: the refused try raises no event.
    EXPECT_EQ(s.selections, std::vector<int>{c.id});
    std::string expected = ".LLL";
    // Character 0 stays owned but loses its mark, hence the leading dot. Buying id 2 gives ".L*L".
    expected[size_t(c.id)] = '*';
    EXPECT_EQ(s.marks(), expected) << "only the bought slot is marked";
    EXPECT_TRUE(s.shop->Selected->activeSelf()) << "the wallet's event shows it as selected";
    EXPECT_FALSE(s.shop->BuyButton->activeSelf());
  }
}

TEST(CharacterShop, SelectMovesTheMarksButNotTheButtons) {
  Shop s;
  // Stored after the shop has opened. ChangeCharacter reads ownership when it is called, and slot
  // 1 drops its lock once the selection is announced.
  engine::prefs().setInt("isPurchad1", 1);
  s.shop->ChangeCharacter(1);
  EXPECT_TRUE(s.shop->SelectButton->activeSelf());
  EXPECT_FALSE(s.shop->Price->obj().activeSelf());
  s.shop->SelectCharacter();
  EXPECT_EQ(engine::prefs().getInt("SelectedCharater", 0), 1);
  EXPECT_EQ(s.selections, std::vector<int>{1});
  EXPECT_EQ(s.marks(), ".*LL");
  EXPECT_TRUE(s.shop->SelectButton->activeSelf()) << "the shop's buttons stay until another is shown";
  s.shop->ChangeCharacter(1);
  EXPECT_TRUE(s.shop->Selected->activeSelf());
  // The records cover ids 0 to 3, so 7 has none. Both calls after it must leave the prefs as they
  // were.
  s.shop->ChangeCharacter(7);
  s.shop->SelectCharacter();
  s.shop->BuyCharacter();
  EXPECT_EQ(engine::prefs().getInt("SelectedCharater", 0), 1) << "an id without a record selects nothing";
  EXPECT_EQ(engine::prefs().getInt("isPurchad7", 0), 0);
}

TEST(CharacterShop, AnyOwnedValueButZeroHidesTheLock) {
  // The values 2 and -1 tell a test for "not zero" from a test for "equal to 1".
  for (int stored : {0, 1, 2, -1}) {
    SCOPED_TRACE(stored);
    Shop s;
    engine::prefs().setInt("isPurchad2", stored);
    // The slot was first enabled before the value was stored. Switching it off and on makes it
    // read the pref again.
    s.slots[2]->obj().setActive(false);
    s.slots[2]->obj().setActive(true);
    EXPECT_EQ(s.slots[2]->LOckedImage->activeSelf(), stored == 0);
  }
}

TEST(CharacterShop, DressingChangesOnlyTheBodyAndTheNamedSkinMaterial) {
  Shop s;
  s.shop->ChangeCharacter(3);
  EXPECT_EQ(s.dressed(), "dress3/skin3");
  EXPECT_EQ(s.skin->materials()[1]->getTexture("_MainTex"), nullptr) << "the other material keeps its own";
  // The skin has been dressed twice by now, for 0 at opening and for 3 here. The material is still
  // found by its name despite the instance suffix, and the suffix is not added a second time.
  EXPECT_EQ(s.skin->materials()[0]->name, "3duToonBabyTex (Instance)");
  EXPECT_TRUE(s.shop->AllPRopes[3]->activeSelf());
  EXPECT_FALSE(s.shop->AllPRopes[0]->activeSelf());
  EXPECT_EQ(s.shop->CharacterName->text, "Cat 3");
}

TEST(CharacterShop, TheDisplayModelDressesOneFrameAfterItIsEnabled) {
  Shop s(true);
  engine::prefs().setInt("SelectedCharater", 2);
  // The stored choice changed after the fixture had enabled the shop, so the root is switched off
  // and on to make it dress for character 2.
  s.root->setActive(false);
  s.root->setActive(true);
  EXPECT_TRUE(s.cat->activeSelf()) << "the display model leaves the cat alone";
  s.h.step();
  s.h.step();
  EXPECT_EQ(s.dressed(), "dress2/skin2");
  EXPECT_TRUE(s.shop->AllPRopes[2]->activeSelf());

  engine::prefs().setInt("SelectedCharater", 1);
  Object* intro = Object::create("Intro");
  intro->setActive(false);
  auto* change = intro->addComponent<IntroCharacterChange>();
  // This copies the records, but they still refer to the same prop objects, so the shop's own prop
  // list can be used for the check below.
  change->CharacterSelection = s.shop->CharacterSelection;
  // The intro's Skin is pointed at the body renderer. That is why the record's skin picture, skin1
  // and not dress1, is expected on the body. No frame runs in between: the intro dresses as it is
  // enabled.
  change->Skin = s.body;
  intro->setActive(true);
  EXPECT_EQ(s.body->material()->getTexture("_MainTex")->name, "skin1");
  EXPECT_TRUE(s.shop->AllPRopes[1]->activeSelf());
}

}  // namespace
