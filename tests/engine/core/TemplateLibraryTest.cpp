/*
 * Registers two templates by path and checks what lookups and ids give for exact, near-miss and
 * unknown paths, then registers one path again. The steps form one sequence, so later results
 * depend on the earlier calls.
 */
#include <gtest/gtest.h>

#include "engine/core/Object.hpp"
#include "engine/core/TemplateLibrary.hpp"
#include "engine/testing/HeadlessApp.hpp"

using engine::Object;
using engine::Template;
using engine::TemplateLibrary;
using engine::testing::HeadlessApp;

TEST(TemplateLibrary, PathsGiveTheTemplateOrNoneWithStableIds) {
  HeadlessApp app;
  TemplateLibrary& lib = TemplateLibrary::get();
  const Template& hill = lib.add("Terrains/Hill", {"Hill", [](Object& o) { Object::create("EndOfTerrain", &o); }});
  const Template& dust = lib.add("Effects/Dust", {"Dust", {}});
  ASSERT_EQ(lib.find("Terrains/Hill"), &hill);
  EXPECT_EQ(lib.find("Terrains/hill"), nullptr);
  EXPECT_EQ(lib.find("Terrains/"), nullptr);
  EXPECT_EQ(lib.find(""), nullptr);
  const int hillId = lib.idOf(&hill);
  EXPECT_GT(hillId, 0);
  EXPECT_NE(lib.idOf(&dust), hillId);
  EXPECT_EQ(lib.idOf("Terrains/Hill"), hillId);
  EXPECT_EQ(lib.idOf("Nothing"), 0);
  // Has the name of a registered template but was never added: ids go by the registered template,
  // not by its name.
  const Template stranger{"Hill", {}};
  EXPECT_EQ(lib.idOf(&stranger), 0);
  // Registered again, the path keeps its id and its address; the builder is the new one.
  const Template& again = lib.add("Terrains/Hill", {"Hill", [](Object& o) { Object::create("Other", &o); }});
  EXPECT_EQ(&again, &hill);
  EXPECT_EQ(lib.idOf("Terrains/Hill"), hillId);
  Object* copy = engine::instantiate(*lib.find("Terrains/Hill"));
  EXPECT_NE(copy->findChild("Other"), nullptr);
  // Three add calls on two paths leave two entries.
  EXPECT_EQ(lib.size(), 2u);
}
