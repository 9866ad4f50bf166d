#pragma once
// The broad phase: a uniform grid of cubic cells kept in a hash table, so that finding the
// colliders near a box costs about the same however many colliders the world holds.
// Each collider owns a proxy (its bounds and the cells it covers); a proxy that would cover
// many cells (a long floor) is kept in a short list of large proxies that every query tests.
//
// Nothing here allocates once the table and the cells have grown to the world's size: cells
// that empty out go to a free list and keep their storage.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/Geometry.hpp"

namespace engine {

class Collider;

struct BroadPhaseProxy {
  Collider* owner = nullptr;
  geom::Aabb box;
  glm::ivec3 lo{0};
  glm::ivec3 hi{-1};
  bool inserted = false;
  bool large = false;
  int largeIndex = -1;
  std::uint32_t stamp = 0;  // the last query that visited it
};

class BroadPhase {
 public:
  explicit BroadPhase(float cellSize = 4.0f);

  float cellSize() const { return cellSize_; }
  // Changing the cell size empties the grid; the caller inserts the proxies again.
  void setCellSize(float size);

  void insert(BroadPhaseProxy& p, const geom::Aabb& box);
  void update(BroadPhaseProxy& p, const geom::Aabb& box);
  void remove(BroadPhaseProxy& p);
  void clear();

  // Calls f(BroadPhaseProxy&) once for each proxy whose bounds overlap `box`. f must not
  // insert, update or remove proxies.
  template <class F>
  void query(const geom::Aabb& box, F&& f) {
    const std::uint32_t stamp = nextStamp();
    for (BroadPhaseProxy* p : large_)
      if (p->box.overlaps(box)) {
        p->stamp = stamp;
        f(*p);
      }
    glm::ivec3 lo, hi;
    cellRange(box, lo, hi);
    const long long span = (long long)(hi.x - lo.x + 1) * (hi.y - lo.y + 1) * (hi.z - lo.z + 1);
    auto visit = [&](Cell& cell) {
      for (BroadPhaseProxy* p : cell.members) {
        if (p->stamp == stamp) continue;
        p->stamp = stamp;
        if (p->box.overlaps(box)) f(*p);
      }
    };
    if (span > (long long)liveCells_) {
      // A query larger than the populated world: walk the cells instead of the range.
      for (Cell& cell : cells_)
        if (cell.live) visit(cell);
      return;
    }
    for (int x = lo.x; x <= hi.x; ++x)
      for (int y = lo.y; y <= hi.y; ++y)
        for (int z = lo.z; z <= hi.z; ++z)
          if (Cell* cell = find(key(x, y, z))) visit(*cell);
  }

  size_t liveCells() const { return liveCells_; }
  size_t largeCount() const { return large_.size(); }

 private:
  struct Cell {
    std::uint64_t key = 0;
    std::int32_t next = -1;
    bool live = false;
    std::vector<BroadPhaseProxy*> members;
  };
  static constexpr long long kLargeCells = 64;

  static std::uint64_t key(int x, int y, int z);
  void cellRange(const geom::Aabb& box, glm::ivec3& lo, glm::ivec3& hi) const;
  size_t bucketOf(std::uint64_t k) const;
  Cell* find(std::uint64_t k);
  Cell& findOrMake(std::uint64_t k);
  void release(std::uint64_t k);
  void grow();
  void addTo(BroadPhaseProxy& p);
  void removeFrom(BroadPhaseProxy& p);
  std::uint32_t nextStamp();

  float cellSize_;
  float invCellSize_;
  std::vector<std::int32_t> buckets_;
  std::vector<Cell> cells_;
  std::vector<std::int32_t> freeCells_;
  size_t liveCells_ = 0;
  std::vector<BroadPhaseProxy*> large_;
  std::uint32_t stamp_ = 0;
};

}  // namespace engine
