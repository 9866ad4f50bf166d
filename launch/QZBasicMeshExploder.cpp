/*
 * Splits every triangle of a mesh into a two-sided piece and launches the pieces, either inside
 * one combined mesh or as separate rigid bodies. start() leads to Prepare(), which copies a stored
 * preparation or has prepareVisual() or preparePhysics() build one. Explode() then only reads that
 * result, so it does nothing until a preparation exists. Both kinds give a piece six vertices,
 * three for the front and three for the back. The per-piece arrays share one order, because later
 * code matches a piece's centroid, direction and mesh data by index alone.
 */
#include "launch/QZBasicMeshExploder.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/platform/Random.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "launch/DestroyAfterTime.hpp"
#include "launch/DestroyOnFadeCompletion.hpp"
#include "launch/Fade.hpp"
#include "launch/QZBasicMeshExplosion.hpp"

using engine::Color;
using engine::Mesh;
using engine::Quat;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

// One entry per mesh id holds one kind of preparation at a time: caching the other kind for the
// same mesh replaces it.
std::unordered_map<std::uint64_t, MeshExplosionPreparation> QZBasicMeshExploder::cache;

namespace {

// Unit length, or zero for a vector too short to point anywhere.
Vec3 directionOf(const Vec3& v) {
  const float length = glm::length(v);
  // A centroid lying on the centre gives zero, so its piece gets no launch velocity; dividing by
  // such a length could put NaN into the positions.
  return length < 0.00001f ? Vec3(0) : v / length;
}

// The rotation that turns the up axis onto `n`. A triangle without area has no normal: it
// counts as lying flat already (no turn), so no piece ever gets a broken rotation.
Quat upOnto(const Vec3& n) {
  const float length = glm::length(n);
  // Written as a negated comparison so that a NaN length takes this branch too.
  if (!(length > 1e-12f)) return engine::identityQuat();
  const Vec3 to = n / length;
  const float cosine = to.y;  // dot with (0, 1, 0)
  // Here 1 + cosine and the cross product below are both close to zero, so normalising them would
  // give no usable rotation. Any axis perpendicular to up serves for the half turn.
  if (cosine < -0.999999f) return glm::angleAxis(glm::pi<float>(), Vec3(1, 0, 0));  // facing down: half a turn
  const Vec3 axis = glm::cross(Vec3(0, 1, 0), to);
  // Builds the quaternion from the half angle without trigonometry; normalising supplies the
  // scale. For `to` = (1, 0, 0) the cosine is 0 and the axis (0, 0, -1), which gives (0.707, 0, 0,
  // -0.707), a quarter turn about -z.
  return glm::normalize(Quat(1 + cosine, axis.x, axis.y, axis.z));
}

// The source mesh's vertex attributes; an array that does not match the vertex count counts as
// absent (the renderer ignores such arrays too).
struct Source {
  // These members refer to the mesh's own arrays, so a Source must not outlive its mesh.
  const Mesh& mesh;
  const std::vector<Vec3>& positions;
  const std::vector<Vec3>* normals;
  const std::vector<Vec4>* tangents;
  const std::vector<Vec2>* uv;
  const std::vector<Vec2>* uv2;
  const std::vector<Color>* colors;

  template <class T>
  static const std::vector<T>* present(const std::vector<T>& a, size_t count) {
    return !a.empty() && a.size() == count ? &a : nullptr;
  }
  explicit Source(const Mesh& m)
      : mesh(m),
        positions(m.vertices()),
        normals(present(m.normals(), m.vertices().size())),
        tangents(present(m.tangents(), m.vertices().size())),
        uv(present(m.uv(), m.vertices().size())),
        uv2(present(m.uv2(), m.vertices().size())),
        colors(present(m.colors(), m.vertices().size())) {}

  int triangleCount() const {
    int total = 0;
    // Integer division drops leftover indices, in step with the `t + 2 < list.size()` loops: a
    // list of 7 indices counts as 2 triangles here and yields 2 there.
    for (int s = 0; s < mesh.subMeshCount(); ++s) total += int(mesh.triangles(s).size() / 3);
    return total;
  }
};

// Vertex arrays of pieces, with just the attributes the source has.
struct PieceVertices {
  std::vector<Vec3> positions, normals;
  std::vector<Vec4> tangents;
  std::vector<Vec2> uv, uv2;
  std::vector<Color> colors;

  PieceVertices(const Source& s, size_t count) : positions(count) {
    // An attribute the source lacks stays an empty array, which is how makeMesh() knows to leave
    // it out.
    if (s.normals) normals.resize(count);
    if (s.tangents) tangents.resize(count);
    if (s.uv) uv.resize(count);
    if (s.uv2) uv2.resize(count);
    if (s.colors) colors.resize(count);
  }

  // The piece of corners c[0..2] at vertices base .. base + 5: the front placed by turning by
  // `turn` about `offset` (taken to the origin), the back's texture coordinates and colours;
  // the back's positions, normals and tangents come from the back-face step.
  void write(const Source& s, size_t base, const int (&c)[3], const Quat& turn, const Vec3& offset) {
    for (size_t j = 0; j < 3; ++j) {
      const size_t front = base + j, back = base + 3 + j;
      // The back takes the corners in reverse, c[2], c[1], c[0], so that it faces the other way.
      // SetBackTriangleVertices() reverses the positions in the same order; if the two differed,
      // texture and colours would sit on the wrong corners.
      const size_t corner = size_t(c[j]), mirrored = size_t(c[2 - j]);
      positions[front] = turn * (s.positions[corner] - offset);
      if (s.normals) normals[front] = turn * (*s.normals)[corner];
      if (s.tangents) tangents[front] = Vec4(turn * Vec3((*s.tangents)[corner]), 0.0f);
      if (s.uv) {
        uv[front] = (*s.uv)[corner];
        uv[back] = (*s.uv)[mirrored];
      }
      if (s.uv2) {
        uv2[front] = (*s.uv2)[corner];
        uv2[back] = (*s.uv2)[mirrored];
      }
      if (s.colors) {
        colors[front] = (*s.colors)[corner];
        colors[back] = (*s.colors)[mirrored];
      }
    }
  }

  // Sets no triangle indices; the callers add them. The arrays are left unchanged, so the centroid
  // and normal means can still be read afterwards.
  std::shared_ptr<Mesh> makeMesh(std::string name) const {
    auto mesh = std::make_shared<Mesh>(std::move(name));
    mesh->setVertices(positions);
    if (!normals.empty()) mesh->setNormals(normals);
    if (!tangents.empty()) mesh->setTangents(tangents);
    if (!uv.empty()) mesh->setUv(uv);
    if (!uv2.empty()) mesh->setUv2(uv2);
    if (!colors.empty()) mesh->setColors(colors);
    return mesh;
  }

  Vec3 frontCentroid(size_t base) const { return (positions[base] + positions[base + 1] + positions[base + 2]) / 3.0f; }
  // Reads `normals` unchecked, so call it only when the source has normals; both callers test that
  // through `fromNormals`.
  Vec3 frontNormalMean(size_t base) const { return (normals[base] + normals[base + 1] + normals[base + 2]) / 3.0f; }
};

}  // namespace

void QZBasicMeshExploder::start() {
  const auto* filter = getComponent<engine::MeshFilter>();
  if (!filter) {
    engine::logError(std::string(ComponentName()) + " needs a MeshFilter on its object: there is no mesh to explode.");
    return;
  }
  if (!filter->sharedMesh()) {
    engine::logError(std::string(ComponentName()) + ": the MeshFilter on its object holds no mesh to explode.");
    return;
  }
  Prepare(filter->sharedMesh(), true);
}

void QZBasicMeshExploder::Prepare(const std::shared_ptr<Mesh>& source, bool cachePreparation) {
  if (!source) return;
  if (auto it = cache.find(source->id()); it != cache.end()) {
    const MeshExplosionPreparation& cached = it->second;
    // An entry of the other kind does not count: the code falls through, builds the needed kind
    // and may replace the entry. A hit copies the preparation, but its meshes stay shared with the
    // cache, so they must not be edited in place.
    if (type == ExplosionType::Physics ? cached.hasPhysics() : cached.hasVisual()) {
      preparation = cached;
      return;
    }
  }
  // Only the visual kind has a size limit, because all its pieces share one mesh: 10,922 triangles
  // need 65,532 vertices and fit, 10,923 need 65,538 and do not. The refusal returns before
  // anything is stored or cached.
  if (type == ExplosionType::Physics)
    preparePhysics(*source);
  else if (6 * Source(*source).triangleCount() > kMaxVisualVertices) {
    engine::logError("The mesh has too many triangles to explode. It must have " +
                     std::to_string(kMaxVisualVertices / 6) + " or fewer triangles.");
    return;
  } else
    prepareVisual(*source);
  if (cachePreparation) cache.insert_or_assign(source->id(), preparation);
  warmShaders();
}

void QZBasicMeshExploder::prepareVisual(const Mesh& mesh) {
  const Source source(mesh);
  const int total = source.triangleCount();
  // Piece k owns vertices 6k to 6k + 5. `k` runs on across sub-meshes, and the count comes from
  // the same rounding as the loops, so the writes stay within the arrays.
  PieceVertices pieces(source, size_t(6 * total));
  size_t k = 0;
  for (int s = 0; s < mesh.subMeshCount(); ++s) {
    const std::vector<int>& list = mesh.triangles(s);
    for (size_t t = 0; t + 2 < list.size(); t += 3, ++k) {
      const int corners[3] = {list[t], list[t + 1], list[t + 2]};
      pieces.write(source, 6 * k, corners, engine::identityQuat(), Vec3(0));
    }
  }

  MeshExplosionPreparation made;
  made.totalFrontTriangles = total;
  made.startMesh = pieces.makeMesh(mesh.name + " (Exploded)");
  // Sub-mesh s keeps its material: twice its source indices, numbered on from the last one.
  made.startMesh->setSubMeshCount(mesh.subMeshCount());
  int next = 0;
  for (int s = 0; s < mesh.subMeshCount(); ++s) {
    // With sub-meshes of 3 and 6 source indices the lists run from 0 to 5 and from 6 to 17, the
    // same vertices the loop above filled for them.
    std::vector<int> list(mesh.triangles(s).size() * 2);
    for (int& index : list) index = next++;
    made.startMesh->setTriangles(std::move(list), s);
  }

  // The back faces still lie at the origin here and count towards the bounds' centre.
  const Vec3 centre = useMeshBoundsCenter ? made.startMesh->bounds().center : Vec3(0);
  // Without usable normals in the source, the directions fall back to pointing away from the
  // centre.
  const bool fromNormals = useNormals && source.normals;
  made.triangleCentroids.resize(size_t(total));
  made.triangleNormals.resize(size_t(total));
  for (size_t i = 0; i < size_t(total); ++i) {
    made.triangleCentroids[i] = pieces.frontCentroid(6 * i);
    made.triangleNormals[i] =
        directionOf(fromNormals ? pieces.frontNormalMean(6 * i) : made.triangleCentroids[i] - centre);
  }
  // Replaces the whole preparation at once, so no data of an earlier kind or mesh remains in it.
  preparation = std::move(made);
}

// Gives each triangle its own small mesh, moved to the origin and laid flat with its face normal
// along +y. The rotation that stands it up again goes into `rotations`. Lying flat lets
// explodePhysics() fit a thin box collider to the piece's x and z extents.
void QZBasicMeshExploder::preparePhysics(const Mesh& mesh) {
  const Source source(mesh);
  MeshExplosionPreparation made;
  // The pieces end up in one flat list; these counts let explodePhysics() find where each
  // sub-mesh, and so each material, begins.
  for (int s = 0; s < mesh.subMeshCount(); ++s) made.frontMeshTrianglesPerSubMesh.push_back(int(mesh.triangles(s).size() / 3));
  const int total = source.triangleCount();
  made.totalFrontTriangles = total;
  made.triangleCentroids.reserve(size_t(total));
  made.triangleNormals.reserve(size_t(total));
  made.rotations.reserve(size_t(total));
  made.physicsMeshes.reserve(size_t(total));

  const bool fromNormals = useNormals && source.normals;
  // One buffer serves all the pieces: write() and the back-face step overwrite every element, and
  // makeMesh() gives each mesh its own data.
  PieceVertices piece(source, 6);
  const std::vector<int> pieceTriangles = {0, 1, 2, 3, 4, 5};
  for (int s = 0; s < mesh.subMeshCount(); ++s) {
    const std::vector<int>& list = mesh.triangles(s);
    for (size_t t = 0; t + 2 < list.size(); t += 3) {
      const int corners[3] = {list[t], list[t + 1], list[t + 2]};
      const Vec3& p0 = source.positions[size_t(corners[0])];
      const Vec3& p1 = source.positions[size_t(corners[1])];
      const Vec3& p2 = source.positions[size_t(corners[2])];
      const Quat standUp = upOnto(glm::cross(p1 - p0, p2 - p0));
      const Vec3 centroid = (p0 + p1 + p2) / 3.0f;
      // The conjugate of a unit quaternion is its inverse, so this undoes `standUp`, which
      // upOnto() returns normalised.
      piece.write(source, 0, corners, glm::conjugate(standUp), centroid);
      QZBasicMeshExplosion::SetBackTriangleVertices(piece.positions, piece.normals, piece.tangents, 1);

      auto pieceMesh = piece.makeMesh(mesh.name + " (Piece)");
      pieceMesh->setTriangles(pieceTriangles);
      made.rotations.push_back(standUp);
      made.triangleCentroids.push_back(centroid);
      made.triangleNormals.push_back(directionOf(fromNormals ? piece.frontNormalMean(0) : centroid));
      made.physicsMeshes.push_back(std::move(pieceMesh));
    }
  }
  preparation = std::move(made);
}

void QZBasicMeshExploder::warmShaders() {
  // Under these conditions SetUpExplosionPiece() either adds no Fade or tells it to keep the
  // shaders, so no replacement is needed. The lookup's result is dropped below; the point is to do
  // it during preparation instead of at the explosion.
  if (fadeTime == 0 || shadersAlreadyHandleTransparency) return;
  if (const auto* renderer = getComponent<engine::MeshRenderer>())
    for (const auto& material : renderer->sharedMaterials())
      if (material) Fade::GetReplacementFor(material->shader());
}

engine::Object* QZBasicMeshExploder::SetUpExplosionPiece(const std::string& name, bool addFade) {
  engine::Object* piece = engine::Object::create(name);
  piece->setPosition(obj().position());
  piece->setRotation(obj().rotation());
  piece->addComponent<engine::MeshFilter>();
  auto* renderer = piece->addComponent<engine::MeshRenderer>();
  if (const auto* source = getComponent<engine::MeshRenderer>()) {
    renderer->receiveShadows = source->receiveShadows;
    renderer->setSharedMaterials(source->sharedMaterials());
  }
  // With a fadeTime of 0 the piece gets neither component and stays until something else removes
  // it.
  if (fadeTime != 0 && addFade) {
    auto* fade = piece->addComponent<Fade>();
    fade->waitTime = fadeWaitTime;
    fade->fadeTime = fadeTime;
    fade->replaceShaders = !shadersAlreadyHandleTransparency;
    piece->addComponent<DestroyOnFadeCompletion>();
  }
  return piece;
}

engine::Object* QZBasicMeshExploder::Explode() {
  if (!preparation.hasVisual() && !preparation.hasPhysics()) return nullptr;
  const std::string name = obj().name() + " (Mesh Explosion)";
  if (type == ExplosionType::Physics) {
    explodePhysics(name);
    return nullptr;
  }
  engine::Object* piece = SetUpExplosionPiece(name, true);
  // Go() has to follow at once, since an explosion that reaches its update without a mesh logs an
  // error and disables itself.
  piece->addComponent<QZBasicMeshExplosion>()->Go(preparation, minSpeed, maxSpeed, minRotationSpeed,
                                                  maxRotationSpeed, useGravity);
  return piece;
}

void QZBasicMeshExploder::explodePhysics(const std::string& name) {
  const Quat turn = obj().rotation();
  const Vec3 place = obj().position();
  std::vector<std::shared_ptr<engine::Material>> materials;
  if (auto* renderer = getComponent<engine::MeshRenderer>()) materials = renderer->materials();
  engine::Random& random = engine::app().service<engine::RandomService>().random();

  const MeshExplosionPreparation& p = preparation;
  // The shortest array sets the limit, so index k is valid in all four.
  const size_t pieces = std::min({p.physicsMeshes.size(), p.rotations.size(), p.triangleCentroids.size(),
                                  p.triangleNormals.size()});
  size_t k = 0;
  for (size_t s = 0; s < p.frontMeshTrianglesPerSubMesh.size(); ++s) {
    // The first piece of each sub-mesh fades the sub-mesh's material, which all its pieces
    // share; the others are simply removed when that fade ends.
    std::shared_ptr<engine::Material> material;
    // `i` restarts for each sub-mesh while `k` runs on: with counts of 2 and 3, the second
    // sub-mesh takes pieces 2 to 4.
    for (int i = 0; i < p.frontMeshTrianglesPerSubMesh[s] && k < pieces; ++i, ++k) {
      const bool first = i == 0;
      engine::Object* piece = SetUpExplosionPiece(name, first);
      if (first) {
        // When there are fewer materials than sub-meshes, the last one serves the rest: with 2
        // materials, sub-mesh 3 uses index 1.
        if (!materials.empty()) material = materials[std::min(s, materials.size() - 1)];
        if (fadeTime != 0 && material)
          if (auto* fade = piece->getComponent<Fade>()) fade->materials = {material};
      } else if (fadeTime != 0) {
        // With the default times this is 0.5 + 2 = 2.5 seconds.
        piece->addComponent<DestroyAfterTime>()->waitTime = fadeWaitTime + fadeTime;
      }
      auto* renderer = piece->getComponent<engine::MeshRenderer>();
      // Replaces the full material list copied by SetUpExplosionPiece(), because a piece comes
      // from a single sub-mesh.
      if (material)
        renderer->setSharedMaterials({material});
      else
        renderer->setSharedMaterials({});
      piece->setPosition(turn * p.triangleCentroids[k] + place);
      // Products apply from right to left: the flat piece is first stood up as it was in the mesh,
      // then turned with the object. Swapping the factors would tilt the pieces of a rotated
      // object.
      piece->setRotation(turn * p.rotations[k]);
      piece->getComponent<engine::MeshFilter>()->setSharedMesh(p.physicsMeshes[k]);

      auto* body = piece->addComponent<engine::Rigidbody>();
      const float turning = QZBasicMeshExplosion::RandomBetween(random, minRotationSpeed, maxRotationSpeed);
      const Vec3 axis = random.unitVector();
      // The Euler angles of one second's turn, handed to the body as they are.
      body->setAngularVelocity(engine::toEulerDegrees(glm::angleAxis(glm::radians(turning), axis)));
      const float speed = QZBasicMeshExplosion::RandomBetween(random, minSpeed, maxSpeed);
      body->setVelocity(speed * p.triangleNormals[k]);

      const Vec3 size = p.physicsMeshes[k]->bounds().size();
      // A flat piece has almost no height of its own, so y takes the configured thickness while x
      // and z follow the triangle.
      piece->addComponent<engine::BoxCollider>()->setSize(Vec3(size.x, colliderThickness, size.z));
      body->setDensity(1);
    }
  }
}
