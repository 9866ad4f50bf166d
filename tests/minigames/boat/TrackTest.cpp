// The endless track on its own, behind the menus (20 units a second, no steering), with small
// block templates built here: how rows are laid and returned, what the sections lay, and the
// start checks.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Pools.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/render/RenderSettings.hpp"
#include "engine/testing/HeadlessApp.hpp"
#include "minigames/boat/PWLTLevelSection.hpp"
#include "minigames/boat/PWLTLevelXManager.hpp"
#include "minigames/boat/PWLTPowerupCollectable.hpp"

using engine::Object;
using engine::Template;

namespace {

Template block(const std::string& name, bool withSpawnPoint = false) {
  return {name, [withSpawnPoint](Object& o) {
            if (!withSpawnPoint) return;
            Object* p = Object::create("Point", &o);
            p->setLocalPosition({3, 1, 0});
            p->addComponent<PWLTPowerupSpawnPoint>();
          }};
}

Template ring() {
  return {"Ring", [](Object& o) { o.addComponent<PWLTPowerupCollectable>(); }};
}

PWLTLevelXManager* makeTrack() {
  auto* track = Object::create("Track")->addComponent<PWLTLevelXManager>();
  track->PoolName = "Blocks";
  return track;
}

template <class Section>
Section* addSection(PWLTLevelXManager* track, const char* name) {
  auto* s = Object::create(name, &track->obj())->addComponent<Section>();
  s->PoolName = "Blocks";
  return s;
}

struct Track : ::testing::Test {
  engine::testing::HeadlessApp h;
  PWLTLevelXManager* track = makeTrack();

  template <class Section>
  Section* add(const char* name) {
    return addSection<Section>(track, name);
  }
  // Lets the sections start, then runs the track's own frames (the central loop is not here).
  void begin() { h.step(); }
  void frame(double dt = 1.0 / 60.0) {
    h.step(dt);
    track->UpdateMe();
  }
  std::vector<std::string> rowNames() const {
    std::vector<std::string> out;
    for (size_t i = 0; i < track->blocks.size(); i += size_t(track->columns()))
      out.push_back(track->blocks[i]->name());
    return out;
  }
  size_t spawned(const char* pool) { return engine::Pools::current().pool(pool).spawnedCount(); }
};

TEST_F(Track, FirstFrameLaysFiveRowsThenOneRowPer64Units) {
  auto* water = add<PWLTConstantSection>("Water");
  water->block = block("Water");
  water->isInfinite = true;
  begin();
  frame();
  ASSERT_EQ(track->blocks.size(), 25u);
  for (int row = 0; row < 5; ++row)
    for (int col = 0; col < 5; ++col) {
      const engine::Vec3 p = track->blocks[size_t(row * 5 + col)]->position();
      EXPECT_NEAR(p.x, float(col - 2) * 64.0f, 1e-3f);
      EXPECT_NEAR(p.z, float(row) * 64.0f - 20.0f / 60.0f, 1e-3f);  // the first frame moved them
    }
  EXPECT_FLOAT_EQ(engine::RenderSettings::get().fogEndDistance, 300.0f);

  // The sixth row comes when the next place (320) is nearer than 300: after 20 units.
  while (track->blocks.size() == 25u) frame();
  EXPECT_EQ(track->blocks.size(), 30u);
  // From the seventh row on, the oldest row goes back: 30 blocks stay, and after the seventh
  // (laid before the oldest goes back) no block is made any more.
  for (int i = 0; i < 60 * 4; ++i) frame();
  const size_t made = engine::Pools::current().pool("Blocks").freeCount("Water") + spawned("Blocks");
  for (int i = 0; i < 60 * 20; ++i) frame();
  EXPECT_EQ(track->blocks.size(), 30u);
  EXPECT_EQ(engine::Pools::current().pool("Blocks").freeCount("Water") + spawned("Blocks"), made);
}

TEST(BoatTrack, SectionsLayTheirRowsInOrderAndWrapToTheStartIndex) {
  using T = PWLTLevelXManager;
  struct Case {
    const char* what;
    std::function<void(T*)> build;
    std::vector<std::string> rows;  // the first rows laid after StartGame
  };
  const std::vector<Case> cases = {
      {"sequence counters move before the row",
       [](T* t) {
         addSection<PWLTConstantSection>(t, "Menu")->isInfinite = true;
         addSection<PWLTSectionSequence>(t, "Seq")->blockSequence = {block("A"), block("B"), block("C")};
         addSection<PWLTConstantSection>(t, "After")->block = block("Z");
         t->startSectionIndex = 1;
       },
       {"A(Clone)", "A(Clone)", "B(Clone)", "B(Clone)", "B(Clone)", "C(Clone)", "C(Clone)", "C(Clone)", "A(Clone)",
        "Z(Clone)", "Z(Clone)", "Z(Clone)", "A(Clone)"}},
      {"the wrap goes to the start index, never back to 0",
       [](T* t) {
         addSection<PWLTConstantSection>(t, "Menu")->block = block("M");
         auto* one = addSection<PWLTConstantSection>(t, "One");
         one->block = block("P");
         one->length = 2;
         auto* two = addSection<PWLTConstantSection>(t, "Two");
         two->block = block("Q");
         two->length = 1;
         t->startSectionIndex = 1;
       },
       {"P(Clone)", "P(Clone)", "Q(Clone)", "P(Clone)", "P(Clone)", "Q(Clone)"}},
      {"a start index past the sections starts and wraps at 0",
       [](T* t) {
         auto* one = addSection<PWLTConstantSection>(t, "One");
         one->block = block("P");
         one->length = 1;
         auto* two = addSection<PWLTConstantSection>(t, "Two");
         two->block = block("Q");
         two->length = 2;
         t->startSectionIndex = 5;
       },
       {"P(Clone)", "Q(Clone)", "Q(Clone)", "P(Clone)", "Q(Clone)", "Q(Clone)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::testing::HeadlessApp h;
    PWLTLevelXManager* track = makeTrack();
    track->horizonWidth = 64.0f;  // one column, so every block is a row
    track->horizonDist = 64.0f * float(c.rows.size()) - 1.0f;
    c.build(track);
    h.step();
    track->StartGame();
    track->UpdateMe();
    std::vector<std::string> names;
    for (const auto& b : track->blocks) names.push_back(b->name());
    EXPECT_EQ(names, c.rows);
  }
}

TEST_F(Track, SectionStartIsAnnouncedAndTheIncreaserMultipliesEachTime) {
  // A listener that counts; the message needs no receiver on other sections.
  struct Ear : engine::Component {
    int heard = 0;
    bool onMessage(const engine::Message& m) override {
      if (m.name != "OnSectionStarted") return false;
      ++heard;
      return true;
    }
  };
  add<PWLTConstantSection>("Menu")->isInfinite = true;
  auto* a = add<PWLTConstantSection>("A");
  a->block = block("A");
  a->length = 1;
  auto* ear = a->obj().addComponent<Ear>();
  auto* b = add<PWLTConstantSection>("B");
  b->block = block("B");
  b->length = 1;
  engine::LogCapture log;
  begin();
  track->Reset();
  EXPECT_EQ(ear->heard, 0);  // no announcement for section 0
  track->StartGame();
  EXPECT_EQ(ear->heard, 1);
  track->horizonDist = 64.0f * 4 - 1;
  frame();  // A, B, A, B: A starts again twice more
  EXPECT_EQ(ear->heard, 3);
  EXPECT_FALSE(log.contains("OnSectionStarted"));
}

TEST_F(Track, PickupsGoBackBeforeTheirBlockAndWithAReset) {
  auto* s = add<PWLTConstantSection>("Water");
  s->isInfinite = true;
  s->block = block("Water", true);
  auto* spawner = s->obj().addComponent<PWLTPowerupSpawner>();
  spawner->powerupFrequency = 1.1f;  // every block
  spawner->powerupPrefabs = {ring()};
  begin();
  frame();
  EXPECT_EQ(spawned("Rings"), 25u);
  Object* firstRing = track->blocks[0]->findChild("Point")->child(0);
  ASSERT_NE(firstRing, nullptr);
  for (int i = 0; i < 600 && engine::Pools::current().isSpawned("Rings", firstRing); ++i) frame();
  EXPECT_FALSE(engine::Pools::current().isSpawned("Rings", firstRing));
  EXPECT_EQ(spawned("Rings"), 30u);
  track->Reset();
  EXPECT_EQ(spawned("Rings"), 0u);
  EXPECT_EQ(spawned("Blocks"), 0u);
  EXPECT_TRUE(track->blocks.empty());
}

TEST_F(Track, WithoutSectionsNothingIsLaid) {
  engine::LogCapture log;
  begin();
  frame();
  EXPECT_TRUE(track->blocks.empty());
  EXPECT_TRUE(log.contains("has no sections"));
}

TEST_F(Track, EmptyListsAndBlocksWithoutSpawnPointsAreSkippedWithALog) {
  engine::LogCapture log;
  add<PWLTRandomSection>("Empty")->length = 1;  // no templates
  auto* noPoints = add<PWLTConstantSection>("NoPoints");
  noPoints->block = block("Bare");
  noPoints->isInfinite = true;
  noPoints->obj().addComponent<PWLTPowerupSpawner>()->powerupPrefabs = {ring()};
  track->startSectionIndex = 0;
  begin();
  track->UpdateMe();
  EXPECT_TRUE(log.contains("no block template"));
  EXPECT_TRUE(log.contains("Attempting to spawn powerup, but no spawn points found in block Bare(Clone)"));
  // The empty section's row left no entries; the four rows after it are whole.
  ASSERT_EQ(track->blocks.size(), 20u);
  for (const auto& b : track->blocks) EXPECT_EQ(b->name(), "Bare(Clone)");
}

}  // namespace
