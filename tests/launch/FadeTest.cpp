// Fading exploded pieces out: the alpha per frame, the transparent shader twins, the removal
// once the fade is over, and what happens when a material cannot fade.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Time.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/testing/HeadlessApp.hpp"
#include "engine/testing/Probe.hpp"
#include "launch/DestroyAfterTime.hpp"
#include "launch/DestroyOnFadeCompletion.hpp"
#include "launch/Fade.hpp"
#include "launch/QZBasicMeshExploder.hpp"

namespace {

using engine::Material;
using engine::Object;
using engine::Shader;
using engine::testing::HeadlessApp;
using engine::testing::HeadlessOptions;

HeadlessOptions frames(double seconds) {
  HeadlessOptions o;
  o.frameTime = seconds;
  return o;
}

// An object drawn with one material of that shader.
Object* drawnWith(const char* shader, const char* name = "Piece") {
  Object* o = Object::create(name);
  o->addComponent<engine::MeshFilter>();
  o->addComponent<engine::MeshRenderer>()->setSharedMaterial(std::make_shared<Material>("paint", Shader::find(shader)));
  return o;
}

TEST(Fade, TransparentTwinsOfShaders) {
  struct Case {
    const char* shader;
    const char* twin;  // null: none
  };
  // The two opaque shaders that have a twin share Transparent/Diffuse; the one that is already
  // transparent and the Unlit ones have none.
  const Case cases[] = {{"Mobile/Diffuse", "Transparent/Diffuse"},
                        {"Diffuse", "Transparent/Diffuse"},
                        {"Transparent/Diffuse", nullptr},
                        {"Unlit/Texture", nullptr},
                        {"Unlit/Color", nullptr}};
  for (const Case& c : cases) {
    const Shader* shader = Shader::find(c.shader);
    ASSERT_NE(shader, nullptr) << c.shader;
    const Shader* twin = Fade::GetReplacementFor(shader);
    EXPECT_EQ(twin, c.twin ? Shader::find(c.twin) : nullptr) << c.shader;
    // The answer is remembered, a missing twin included.
    ASSERT_EQ(Fade::replacementShaders.count(shader), 1u) << c.shader;
    EXPECT_EQ(Fade::replacementShaders.at(shader), twin) << c.shader;
    EXPECT_EQ(Fade::GetReplacementFor(shader), twin) << c.shader;
  }
  EXPECT_EQ(Fade::GetReplacementFor(nullptr), nullptr);
}

TEST(Fade, AlphaFallsEachFrameThenTheObjectIsToldAndRemoved) {
  HeadlessApp h(frames(0.25));
  Object* o = drawnWith("Diffuse");
  auto shared = o->getComponent<engine::MeshRenderer>()->sharedMaterial();
  auto* fade = o->addComponent<Fade>();
  fade->fadeTime = 1;
  o->addComponent<DestroyOnFadeCompletion>();
  auto journal = engine::testing::makeJournal();
  o->addComponent<engine::testing::Probe>(journal, "piece");

  std::vector<float> alphas;
  std::shared_ptr<Material> faded;
  // The handle turns false once the object is removed, whereas o and fade are plain pointers that
  // must not be read after that.
  engine::Handle<Object> piece = o;
  // With quarter-second frames and a fade of 1 second, four frames record an alpha and the fifth
  // removes the piece, so six turns leave one spare.
  for (int i = 0; i < 6 && piece; ++i) {
    h.step();
    if (!piece) break;
    // This shared pointer keeps the faded copy alive for the checks that follow the removal of the
    // piece.
    faded = fade->materials.at(0);
    alphas.push_back(faded->color.a);
  }
  // 0.25 is exact in binary, so the alphas can be compared without a tolerance. The first fading
  // frame still shows full alpha.
  EXPECT_EQ(alphas, (std::vector<float>{1.0f, 0.75f, 0.5f, 0.25f}));
  EXPECT_FALSE(piece) << "removed in the frame the fade ended";
  EXPECT_EQ(std::count(journal->begin(), journal->end(), "piece.msg:FadeCompleted"), 1);
  // It faded its own copy, turned transparent, and left the shared material alone.
  ASSERT_TRUE(faded);
  EXPECT_NE(faded, shared);
  EXPECT_EQ(faded->shader(), Shader::find("Transparent/Diffuse"));
  EXPECT_EQ(shared->color.a, 1.0f);
  EXPECT_EQ(shared->shader(), Shader::find("Diffuse"));
}

TEST(Fade, WaitsInGameTimeAndKeepsTheShaderWhenAskedTo) {
  HeadlessApp h(frames(0.25));
  Object* o = drawnWith("Diffuse");
  auto* fade = o->addComponent<Fade>();
  fade->waitTime = 1;
  fade->fadeTime = 1;
  fade->replaceShaders = false;
  // One frame lets the fade collect its materials, so that materials[0] can be read while time is
  // stopped.
  h.step();
  engine::Time::setTimeScale(0);
  // Twenty frames are 5 seconds of frame time, more than the wait and the fade together, yet at
  // scale 0 none of it may count.
  h.steps(20);
  ASSERT_EQ(fade->materials.size(), 1u);
  EXPECT_EQ(fade->materials[0]->color.a, 1.0f) << "game time stood still";
  engine::Time::setTimeScale(1);
  // With the quarter second already spent this makes 1.75 seconds: past the wait of 1 and short of
  // the end at 2.
  h.stepFor(1.5);
  EXPECT_LT(fade->materials[0]->color.a, 1.0f);
  EXPECT_EQ(fade->materials[0]->shader(), Shader::find("Diffuse"));
}

TEST(Fade, AMaterialWithoutATintStopsTheFadeAndTheObjectStays) {
  HeadlessApp h(frames(0.1));
  engine::LogCapture log;
  Object* o = drawnWith("Unlit/Texture");
  auto* fade = o->addComponent<Fade>();
  fade->fadeTime = 1;
  o->addComponent<DestroyOnFadeCompletion>();
  auto journal = engine::testing::makeJournal();
  o->addComponent<engine::testing::Probe>(journal, "piece");
  // Three seconds would be enough for the whole fade. The message is expected once for some thirty
  // frames, so the fade has to give up at the first failure and not try again each frame; without
  // FadeCompleted, DestroyOnFadeCompletion has nothing to act on.
  h.stepFor(3);
  EXPECT_EQ(log.count("Material does not have a color property '_Color' so it cannot be faded."), 1u);
  EXPECT_NE(engine::find("Piece"), nullptr);
  EXPECT_EQ(std::count(journal->begin(), journal->end(), "piece.msg:FadeCompleted"), 0);
  EXPECT_EQ(fade->materials.at(0)->shader(), Shader::find("Unlit/Texture"));
}

TEST(DestroyAfterTime, RemovesItsObjectAfterTheWaitInGameTime) {
  HeadlessApp h(frames(0.1));
  auto* timer = Object::create("Shard")->addComponent<DestroyAfterTime>();
  timer->waitTime = 1;
  // 0.85 lies between two frame ends, clear of the 1 second limit, so rounding in the summed frame
  // times cannot decide the result. After the pause another 0.3 brings the game time to about
  // 1.15.
  h.stepFor(0.85);
  EXPECT_NE(engine::find("Shard"), nullptr);
  engine::Time::setTimeScale(0);
  h.steps(30);
  EXPECT_NE(engine::find("Shard"), nullptr);
  engine::Time::setTimeScale(1);
  h.stepFor(0.3);
  EXPECT_EQ(engine::find("Shard"), nullptr);
}

// ---------------------------------------------------------------- on an explosion

std::shared_ptr<engine::Mesh> triangle() {
  auto m = std::make_shared<engine::Mesh>("triangle");
  m->setVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
  m->setTriangles({0, 1, 2});
  return m;
}

QZBasicMeshExploder* exploderWith(const char* shader, float fadeTime) {
  Object* o = drawnWith(shader, "Ball");
  o->getComponent<engine::MeshFilter>()->setSharedMesh(triangle());
  auto* e = o->addComponent<QZBasicMeshExploder>();
  // Set before the first frame, because the exploder does its preparation there and not when it is
  // added.
  e->fadeTime = fadeTime;
  return e;
}

TEST(Fade, AVisualExplosionWithTheDefaultsIsGoneAfterTwoAndAHalfSeconds) {
  HeadlessApp h(frames(0.05));
  auto* exploder = exploderWith("Mobile/Diffuse", 2);
  // The shader's twin is looked up when the exploder prepares, before anything fades.
  const Shader* mobile = Shader::find("Mobile/Diffuse");
  // replacementShaders is static and keeps entries from earlier tests, so the entry is erased to
  // prove that the exploder's first frame puts it back.
  Fade::replacementShaders.erase(mobile);
  h.step();
  EXPECT_EQ(Fade::replacementShaders.count(mobile), 1u);

  engine::Handle<Object> explosion = exploder->Explode();
  ASSERT_TRUE(explosion);
  auto* fade = explosion->getComponent<Fade>();
  ASSERT_NE(fade, nullptr);
  EXPECT_EQ(fade->waitTime, 0.5f);
  EXPECT_EQ(fade->fadeTime, 2.0f);
  EXPECT_TRUE(fade->replaceShaders);
  EXPECT_NE(explosion->getComponent<DestroyOnFadeCompletion>(), nullptr);
  // At 2.4 seconds the fade has run 1.9 of its 2 seconds, so alpha is near 1 - 1.9 / 2 = 0.05.
  // Another 0.2 passes the end at 0.5 + 2 = 2.5.
  h.stepFor(2.4);
  ASSERT_TRUE(explosion);
  EXPECT_EQ(fade->materials.at(0)->shader(), Shader::find("Transparent/Diffuse"));
  EXPECT_LT(fade->materials.at(0)->color.a, 0.1f);
  h.stepFor(0.2);
  EXPECT_FALSE(explosion);
}

TEST(Fade, WithoutAFadeTimeTheExplosionStays) {
  HeadlessApp h(frames(0.1));
  auto* exploder = exploderWith("Diffuse", 0);
  h.step();
  engine::Handle<Object> explosion = exploder->Explode();
  ASSERT_TRUE(explosion);
  // With fadeTime 0 neither component is added, and the explosion outlives the 10 seconds below.
  EXPECT_EQ(explosion->getComponent<Fade>(), nullptr);
  EXPECT_EQ(explosion->getComponent<DestroyOnFadeCompletion>(), nullptr);
  h.stepFor(10);
  EXPECT_TRUE(explosion);
}

}  // namespace
