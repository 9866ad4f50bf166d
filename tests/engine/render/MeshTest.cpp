/*
 * Pins down the geometry and material side of rendering: primitive shapes, Mesh editing and its
 * bounds, and the way filters and renderers hand out shared or private data. Mesh tests work on
 * bare objects, while tests that create scene objects first start a HeadlessApp. Two rules recur:
 * front faces are wound clockwise, so cross(v1 - v0, v2 - v0) points outwards, and asking a
 * component for its own mesh or material makes one private copy that leaves the shared one
 * unchanged.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/Primitives.hpp"
#include "engine/render/Texture.hpp"
#include "engine/testing/HeadlessApp.hpp"

using namespace engine;

namespace {

// Checks the axes separately with a tolerance of 1e-5, so a failure shows which component is off;
// the label tells calls within a loop or test apart.
void expectVec(const Vec3& a, const Vec3& b, const std::string& what) {
  EXPECT_NEAR(a.x, b.x, 1e-5f) << what;
  EXPECT_NEAR(a.y, b.y, 1e-5f) << what;
  EXPECT_NEAR(a.z, b.z, 1e-5f) << what;
}

struct PrimitiveCase {
  PrimitiveType type;
  int vertices;
  int triangles;
  Vec3 min, max;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the shape's name for a
// failing case instead of the struct's raw bytes.
void PrintTo(const PrimitiveCase& c, std::ostream* os) { *os << Primitives::name(c.type); }

// The expected counts for round shapes are formulas over these two constants, so they follow a
// change of tessellation.
constexpr int S = Primitives::kSegments, R = Primitives::kRings;

class PrimitiveShapes : public ::testing::TestWithParam<PrimitiveCase> {};

TEST_P(PrimitiveShapes, CountsBoundsAndNormals) {
  const PrimitiveCase& c = GetParam();
  auto mesh = Primitives::make(c.type);
  const std::string name = Primitives::name(c.type);
  EXPECT_EQ(mesh->name, name);
  EXPECT_EQ(mesh->vertexCount(), c.vertices) << name;
  EXPECT_EQ(mesh->triangleCount(), c.triangles) << name;
  expectVec(mesh->bounds().min(), c.min, name + " bounds min");
  expectVec(mesh->bounds().max(), c.max, name + " bounds max");
  // These are ASSERTs because the loop below indexes all three arrays up to c.vertices; a short
  // array must end the test before it is read out of bounds.
  ASSERT_EQ(mesh->normals().size(), size_t(c.vertices));
  ASSERT_EQ(mesh->uv().size(), size_t(c.vertices));
  ASSERT_EQ(mesh->tangents().size(), size_t(c.vertices));
  for (int i = 0; i < c.vertices; ++i) {
    EXPECT_NEAR(glm::length(mesh->normals()[size_t(i)]), 1.0f, 1e-5f) << name << " normal " << i;
    const Vec2 uv = mesh->uv()[size_t(i)];
    EXPECT_TRUE(uv.x >= -1e-6f && uv.x <= 1 + 1e-6f && uv.y >= -1e-6f && uv.y <= 1 + 1e-6f) << name << " uv " << i;
    // The tangent is a Vec4 and its w is dropped here, since the direction alone has to be
    // perpendicular to the normal.
    EXPECT_NEAR(std::abs(glm::dot(Vec3(mesh->tangents()[size_t(i)]), mesh->normals()[size_t(i)])), 0.0f, 1e-4f)
        << name << " tangent lies in the surface";
  }
  // Every triangle is wound clockwise seen from outside: its face normal agrees with its normals.
  const auto idx = mesh->triangles();
  for (size_t k = 0; k < idx.size(); k += 3) {
    const auto& v = mesh->vertices();
    // For corners (0,0,0), (0,1,0), (1,0,0) this gives (0,1,0) x (1,0,0) = (0,0,-1), which points
    // at a viewer on the -z side who sees them run clockwise.
    const Vec3 face = glm::cross(v[size_t(idx[k + 1])] - v[size_t(idx[k])], v[size_t(idx[k + 2])] - v[size_t(idx[k])]);
    // The length of the cross product is twice the triangle's area. A triangle with no area has no
    // facing, so the sign test below would mean nothing for it.
    ASSERT_GT(glm::length(face), 1e-9f) << name << " triangle " << k / 3 << " is degenerate";
    // The sum of the three corner normals stands for the outward direction. On curved shapes they
    // differ from the flat face normal, so just the sign of the dot product is tested.
    const Vec3 n = mesh->normals()[size_t(idx[k])] + mesh->normals()[size_t(idx[k + 1])] + mesh->normals()[size_t(idx[k + 2])];
    EXPECT_GT(glm::dot(face, n), 0.0f) << name << " triangle " << k / 3 << " faces inwards";
  }
}

// Cube: 6 faces of 4 corners and 2 triangles. Plane: 11 x 11 vertices around 10 x 10 cells of 2
// triangles. The sphere has S + 1 columns because the seam is doubled for its texture coordinates,
// and loses 2 * S triangles because the cells at the poles have one instead of two. The cylinder's
// 4 * S triangles are 2 * S for the side and S for each cap. The generated test names come from
// the shape names, so these must be valid and distinct.
INSTANTIATE_TEST_SUITE_P(
    Primitives, PrimitiveShapes,
    ::testing::Values(
        PrimitiveCase{PrimitiveType::Cube, 24, 12, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
        PrimitiveCase{PrimitiveType::Plane, 121, 200, {-5, 0, -5}, {5, 0, 5}},
        PrimitiveCase{PrimitiveType::Quad, 4, 2, {-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}},
        PrimitiveCase{PrimitiveType::Sphere, (S + 1) * (R + 1), 2 * S * R - 2 * S, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
        PrimitiveCase{PrimitiveType::Cylinder, 2 * (S + 1) + 2 * (S + 2), 4 * S, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
        PrimitiveCase{PrimitiveType::Capsule, (S + 1) * (R + 2), 2 * S * (R + 1) - 2 * S, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}}),
    [](const auto& info) { return std::string(Primitives::name(info.param.type)); });

TEST(Primitives, TextureCornersSitWhereGameEnginesPutThem) {
  auto quad = Primitives::make(PrimitiveType::Quad);
  for (int i = 0; i < 4; ++i) {
    const Vec3 p = quad->vertices()[size_t(i)];
    const Vec2 uv = quad->uv()[size_t(i)];
    // The quad spans -0.5 to 0.5, so adding 0.5 maps corner (-0.5, -0.5) to uv (0, 0) and (0.5,
    // 0.5) to (1, 1).
    EXPECT_FLOAT_EQ(uv.x, p.x + 0.5f);
    EXPECT_FLOAT_EQ(uv.y, p.y + 0.5f);
  }
  auto plane = Primitives::make(PrimitiveType::Plane);
  for (int i = 0; i < plane->vertexCount(); ++i) {
    // The plane is 10 units wide and lies in x and z, so v comes from z: -5 / 10 + 0.5 = 0 at one
    // edge and 5 / 10 + 0.5 = 1 at the other.
    EXPECT_NEAR(plane->uv()[size_t(i)].x, plane->vertices()[size_t(i)].x / 10 + 0.5f, 1e-6f);
    EXPECT_NEAR(plane->uv()[size_t(i)].y, plane->vertices()[size_t(i)].z / 10 + 0.5f, 1e-6f);
  }
  auto sphere = Primitives::make(PrimitiveType::Sphere);
  for (int i = 0; i < sphere->vertexCount(); ++i) {
    // v grows with the latitude, from the bottom pole (0) to the top one (1).
    const float latitude = std::asin(std::clamp(2 * sphere->vertices()[size_t(i)].y, -1.0f, 1.0f));
    // With a radius of 0.5, 2 * y is the sine of the latitude; y = 0.25 gives asin(0.5) = pi / 6
    // and so v = 0.667. The clamp is needed because rounding can push 2 * y just past 1 at a pole,
    // where asin returns NaN.
    EXPECT_NEAR(sphere->uv()[size_t(i)].y, latitude / 3.14159265f + 0.5f, 1e-4f);
  }
}

TEST(Primitives, SharedMeshIsOnePerShape) {
  EXPECT_EQ(Primitives::shared(PrimitiveType::Cube), Primitives::shared(PrimitiveType::Cube));
  // make() builds a separate mesh, so a caller may edit it without changing what users of the
  // shared one see.
  EXPECT_NE(Primitives::shared(PrimitiveType::Cube), Primitives::make(PrimitiveType::Cube));
}

TEST(Mesh, EditsRaiseTheVersionAndMoveTheBounds) {
  Mesh m("tri");
  const auto v0 = m.version();
  m.setVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
  EXPECT_GT(m.version(), v0);
  EXPECT_TRUE(m.setTriangles({0, 1, 2}));
  expectVec(m.bounds().center, {0.5f, 0.5f, 0}, "centre");
  expectVec(m.bounds().size(), {1, 1, 0}, "size");
  // Moves the corners without setting the triangles again: the bounds have to follow from
  // setVertices alone.
  m.setVertices({{0, 0, 0}, {0, 4, 0}, {2, 0, -2}});
  expectVec(m.bounds().max(), {2, 4, 0}, "bounds follow the vertices");
  m.recalculateNormals();
  ASSERT_EQ(m.normals().size(), 3u);
}

TEST(Mesh, InPlaceVertexEditsKeepTheArraysRaiseTheVersionOnceAndMoveTheBounds) {
  Mesh m("piece");
  m.setVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
  m.setNormals({{0, 0, -1}, {0, 0, -1}, {0, 0, -1}});
  m.setTangents({{1, 0, 0, 1}, {1, 0, 0, 1}, {1, 0, 0, 1}});
  // The addresses are kept to prove that editVertices writes into the existing arrays; a rebuilt
  // array would live elsewhere.
  const Vec3* positions = m.vertices().data();
  const Vec3* normals = m.normals().data();
  const Vec4* tangents = m.tangents().data();
  const auto before = m.version();
  m.editVertices([](std::span<Vec3> p, std::span<Vec3> n, std::span<Vec4> t) {
    // An ASSERT inside a lambda returns from the lambda alone and needs it to return void. It
    // keeps the writes to n[0] and t[2] below within range.
    ASSERT_EQ(p.size(), 3u);
    ASSERT_EQ(n.size(), 3u);
    ASSERT_EQ(t.size(), 3u);
    // (0,0,0), (0,1,0) and (1,0,0) become (0,0,2), (0,3,2) and (-1,0,2), which gives the bounds
    // (-1,0,2) to (0,3,2) expected below.
    for (Vec3& v : p) v = Vec3(-v.x, v.y * 3, 2);
    n[0] = Vec3(0, 1, 0);
    t[2].w = 0;
  });
  // Exactly one step, although positions, normals and tangents all changed: the version counts the
  // edit, not the arrays it touched.
  EXPECT_EQ(m.version(), before + 1);
  EXPECT_EQ(m.vertices().data(), positions);
  EXPECT_EQ(m.normals().data(), normals);
  EXPECT_EQ(m.tangents().data(), tangents);
  EXPECT_EQ(m.vertices()[1], Vec3(0, 3, 2));
  EXPECT_EQ(m.normals()[0], Vec3(0, 1, 0));
  EXPECT_EQ(m.tangents()[2], Vec4(1, 0, 0, 0));
  expectVec(m.bounds().min(), {-1, 0, 2}, "bounds min");
  expectVec(m.bounds().max(), {0, 3, 2}, "bounds max");

  // A mesh without normals or tangents hands out empty spans for them.
  Mesh bare("bare");
  bare.setVertices({{0, 0, 0}});
  bare.editVertices([](std::span<Vec3> p, std::span<Vec3> n, std::span<Vec4> t) {
    EXPECT_EQ(p.size(), 1u);
    EXPECT_TRUE(n.empty());
    EXPECT_TRUE(t.empty());
  });
}

TEST(Mesh, RecalculatedNormalsFaceTheClockwiseSide) {
  // Seen from -z (a camera looking along +z) these corners run clockwise.
  Mesh m;
  m.setVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
  m.setTriangles({0, 1, 2});
  m.recalculateNormals();
  for (const Vec3& n : m.normals()) expectVec(n, {0, 0, -1}, "normal towards the viewer");
  // Primitives' recalculated normals match the ones they come with on flat shapes.
  auto cube = Primitives::make(PrimitiveType::Cube);
  const auto given = cube->normals();
  cube->recalculateNormals();
  // Recalculation can reproduce the given normals because the cube has 4 corners per face, 24 in
  // all. With 8 shared corners the normals of three faces would blend.
  for (size_t i = 0; i < given.size(); ++i) expectVec(cube->normals()[i], given[i], "cube normal");
}

TEST(Mesh, RefusesBadTriangles) {
  // Has to exist before the refused calls, since the last check counts the messages they log.
  LogCapture log;
  Mesh m("bad");
  m.setVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
  ASSERT_TRUE(m.setTriangles({0, 1, 2}));
  const auto v = m.version();
  struct Case {
    std::vector<int> indices;
    int subMesh;
  };
  // In order: a count that is no multiple of three, an index past the last vertex (3 of 0 to 2), a
  // negative index, and a sub-mesh that does not exist while the count is 1.
  const Case cases[] = {{{0, 1}, 0}, {{0, 1, 3}, 0}, {{0, -1, 2}, 0}, {{0, 1, 2}, 1}};
  for (const Case& c : cases) EXPECT_FALSE(m.setTriangles(c.indices, c.subMesh));
  // A refused call is all or nothing: the earlier triangles stay, the version does not move, and
  // each of the four refusals logs one message with the mesh's name.
  EXPECT_EQ(m.triangles(), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(m.version(), v);
  EXPECT_EQ(log.count("Mesh bad"), 4u);
}

TEST(Mesh, NormalsAfterTheVerticesWereCutBelowTheTriangles) {
  // Positions are often set before the triangles that fit them: in between, the old
  // triangles point past the end.
  Mesh m;
  m.setVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}});
  ASSERT_TRUE(m.setTriangles({0, 1, 2, 2, 1, 3}));
  // The second triangle (2, 1, 3) now names a vertex that is gone. recalculateNormals must skip it
  // instead of reading past the end, and (0, 1, 2) still covers all three remaining vertices.
  m.setVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
  m.recalculateNormals();
  ASSERT_EQ(m.normals().size(), 3u);
  for (const Vec3& n : m.normals()) expectVec(n, {0, 0, -1}, "from the triangle that still fits");
}

TEST(Mesh, SubMeshesKeepTheirOwnTriangles) {
  auto m = Primitives::make(PrimitiveType::Cube);
  auto all = m->triangles();
  m->setSubMeshCount(2);
  // The cube's 36 indices are split into 18 and 18, six triangles each. The count has to be raised
  // first, because a list for a sub-mesh that does not exist is refused.
  ASSERT_TRUE(m->setTriangles(std::vector<int>(all.begin(), all.begin() + 18), 0));
  ASSERT_TRUE(m->setTriangles(std::vector<int>(all.begin() + 18, all.end()), 1));
  EXPECT_EQ(m->triangles(1).size(), 18u);
  // Without an index, triangles() joins the lists in sub-mesh order, so the two halves give the
  // original list again.
  EXPECT_EQ(m->triangles(), all);
  EXPECT_EQ(m->triangleCount(), 12);
  // Reading a sub-mesh out of range gives an empty list, whereas writing to one fails.
  EXPECT_TRUE(m->triangles(5).empty());
  // Leaving the index out is not the same as passing 0: the call for sub-mesh 0 above left
  // sub-mesh 1 in place, this one drops it.
  ASSERT_TRUE(m->setTriangles({0, 1, 2}));
  EXPECT_EQ(m->subMeshCount(), 1) << "one list replaces every sub-mesh";
}

TEST(Mesh, CopyIsANewMesh) {
  auto a = Primitives::make(PrimitiveType::Quad);
  // The copy takes the contents but gets an id of its own, so anything keyed by id does not mix up
  // the two meshes.
  Mesh b = *a;
  EXPECT_NE(a->id(), b.id());
  EXPECT_EQ(a->vertices(), b.vertices());
  b.clear();
  EXPECT_EQ(a->vertexCount(), 4);
  EXPECT_EQ(b.vertexCount(), 0);
  EXPECT_EQ(b.bounds().size(), Vec3(0));
}

TEST(MeshFilter, OwnMeshIsCopiedOnceAndSharedStaysUntouched) {
  engine::testing::HeadlessApp h;
  Object* a = createPrimitive(PrimitiveType::Cube);
  Object* b = createPrimitive(PrimitiveType::Cube);
  auto* fa = a->getComponent<MeshFilter>();
  auto* fb = b->getComponent<MeshFilter>();
  EXPECT_EQ(fa->sharedMesh(), fb->sharedMesh());
  // The first call to mesh() makes the private copy and later calls return that same one, so edits
  // made through it are not lost.
  auto own = fa->mesh();
  EXPECT_EQ(fa->mesh(), own);
  EXPECT_NE(own, fb->sharedMesh());
  // 24 positions match the cube's vertex count, so the triangles stay valid. If the mesh were
  // still shared, the other object's bounds would move to (3,3,3) as well.
  own->setVertices(std::vector<Vec3>(24, Vec3(3, 3, 3)));
  EXPECT_EQ(fb->sharedMesh()->bounds().max(), Vec3(0.5f));
  EXPECT_EQ(own->name, "Cube Instance");
}

TEST(MeshRenderer, MaterialInstancesLeaveTheSharedOnesAlone) {
  engine::testing::HeadlessApp h;
  Object* a = createPrimitive(PrimitiveType::Sphere);
  Object* b = createPrimitive(PrimitiveType::Sphere);
  auto* ra = a->getComponent<MeshRenderer>();
  auto* rb = b->getComponent<MeshRenderer>();
  // Both renderers start on the one default material; that is what makes the colour checks below
  // able to notice a leak.
  ASSERT_EQ(ra->sharedMaterial(), Material::defaultMaterial());
  auto mine = ra->material();
  mine->color = Color(1, 0, 0, 1);
  EXPECT_EQ(ra->material(), mine) << "copied once";
  EXPECT_EQ(rb->sharedMaterial()->color, Color::white());
  EXPECT_EQ(Material::defaultMaterial()->color, Color::white());
  EXPECT_EQ(mine->name, "Default-Material (Instance)");

  rb->setSharedMaterials({Material::defaultMaterial(), std::make_shared<Material>(Shader::find("Unlit/Color"))});
  // materials() copies the whole list, so even the entry that was the default material comes back
  // as a different object.
  auto all = rb->materials();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_NE(all[0], Material::defaultMaterial());
  EXPECT_EQ(all[1]->shader()->name(), "Unlit/Color");
}

TEST(MeshRenderer, WorldBoundsFollowTheObject) {
  engine::testing::HeadlessApp h;
  Object* o = createPrimitive(PrimitiveType::Cube);
  o->setPosition({10, 0, 0});
  o->setLocalScale({2, 1, 1});
  // The scale acts along the object's own axes before the turn, so the doubled x side ends up
  // along world z. In the other order the size would be (2, 1, 1).
  o->setEulerAngles({0, 90, 0});
  const Bounds b = o->getComponent<MeshRenderer>()->bounds();
  expectVec(b.center, {10, 0, 0}, "centre");
  expectVec(b.size(), {1, 1, 2}, "turned a quarter: the long side lies along z");
}

TEST(Material, ShadersByNameAndTheTintProperty) {
  struct Case {
    const char* shader;
    bool tint;
    bool transparent;
  };
  // Tint and transparency are independent: "Unlit/Transparent" is transparent without a "_Color",
  // while "Standard" has the colour and is opaque. The render queue follows transparency alone.
  const Case cases[] = {{"Standard", true, false},           {"Mobile/Diffuse", false, false},
                        {"Transparent/Diffuse", true, true}, {"Unlit/Texture", false, false},
                        {"Particles/Additive", true, true},  {"Unlit/Transparent", false, true}};
  for (const Case& c : cases) {
    const Shader* s = Shader::find(c.shader);
    ASSERT_NE(s, nullptr) << c.shader;
    Material m(s);
    EXPECT_EQ(m.hasProperty("_Color"), c.tint) << c.shader;
    EXPECT_EQ(s->transparent(), c.transparent) << c.shader;
    EXPECT_EQ(m.renderQueue(), c.transparent ? 3000 : 2000) << c.shader;
  }
  // An unknown name gives null even when its prefix is known, so callers have to check the result.
  EXPECT_EQ(Shader::find("Transparent/Nothing"), nullptr);
  Material m;
  m.setColor("_Color", Color(0, 1, 0, 0.5f));
  EXPECT_EQ(m.color, Color(0, 1, 0, 0.5f));
  EXPECT_FALSE(m.hasProperty("_Glow"));
  // Setting a name the shader does not declare adds it to the material, and hasProperty reports it
  // from then on.
  m.setFloat("_Glow", 2);
  EXPECT_TRUE(m.hasProperty("_Glow"));
  EXPECT_EQ(m.getFloat("_Glow"), 2);
  // A null shader falls back to the standard one, so shader() still returns something usable
  // afterwards.
  m.setShader(nullptr);
  EXPECT_EQ(m.shader(), Shader::standard());
}

TEST(Material, NamedTextureVectorAndMatrixProperties) {
  engine::testing::HeadlessApp h;
  Material m;
  // Missing names give their kind's neutral value and are not properties.
  EXPECT_EQ(m.getTexture("_Detail"), nullptr);
  EXPECT_EQ(m.getVector("_QOffset"), Vec4(0));
  EXPECT_EQ(m.getMatrix("_Warp"), Mat4(1.0f));
  for (const char* name : {"_Detail", "_QOffset", "_Warp"}) EXPECT_FALSE(m.hasProperty(name)) << name;

  auto detail = std::make_shared<Texture>(2, 2);
  auto poof = std::make_shared<Texture>(4, 4);
  const Mat4 warp = glm::translate(Mat4(1.0f), Vec3(1, 2, 3));
  m.setTexture("_Detail", detail);
  m.setVector("_QOffset", {1, -2, 3, 0});
  m.setMatrix("_Warp", warp);
  m.setTexture("_MainTex", poof);
  EXPECT_EQ(m.getTexture("_Detail"), detail);
  EXPECT_EQ(m.getVector("_QOffset"), Vec4(1, -2, 3, 0));
  EXPECT_EQ(m.getMatrix("_Warp"), warp);
  EXPECT_EQ(m.mainTexture, poof) << "\"_MainTex\" is the main texture";
  EXPECT_EQ(m.getTexture("_MainTex"), poof);
  for (const char* name : {"_Detail", "_QOffset", "_Warp"}) EXPECT_TRUE(m.hasProperty(name)) << name;

  // A renderer's own copy takes the values along and changes apart from the shared one.
  Object* o = createPrimitive(PrimitiveType::Cube);
  auto* r = o->getComponent<MeshRenderer>();
  // The renderer gets a copy of m, and material() copies that once more. The checks on m below
  // therefore hold only if neither copy shares its property values with its source.
  r->setSharedMaterial(std::make_shared<Material>(m));
  auto mine = r->material();
  mine->setVector("_QOffset", {9, 9, 9, 9});
  mine->setTexture("_Detail", nullptr);
  EXPECT_EQ(r->sharedMaterials().size(), 1u);
  EXPECT_EQ(m.getVector("_QOffset"), Vec4(1, -2, 3, 0));
  EXPECT_EQ(m.getTexture("_Detail"), detail);
  EXPECT_EQ(mine->getMatrix("_Warp"), warp);
  EXPECT_TRUE(mine->hasProperty("_Detail")) << "set to none is still set";
}

}  // namespace
