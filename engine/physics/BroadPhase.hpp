#pragma once
// The broad phase: uniform grids of cubic cells kept in hash tables, so that finding the
// colliders near a box costs about the same however many colliders the world holds.
// Each collider owns a proxy (its bounds and the cells it covers). A proxy that would cover
// many fine cells (a long floor) goes into a coarse grid of cells 16 times larger, and one
// too large even for that (a whole level's ground) into a short list that every query tests.
//
// Nothing here allocates once the tables and the cells have grown to the world's size: cells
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
  std::int8_t level = -1;  // 0 fine grid, 1 coarse grid, 2 the list of huge proxies
  int hugeIndex = -1;
  std::uint32_t stamp = 0;  // the last query that visited it
};

class BroadPhase {
 public:
  explicit BroadPhase(float cellSize = 4.0f);

  float cellSize() const { return grids_[0].size; }
  // Changing the cell size empties the grids; the caller inserts the proxies again.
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
    for (BroadPhaseProxy* p : huge_)
      if (p->box.overlaps(box)) {
        p->stamp = stamp;
        f(*p);
      }
    for (Grid& g : grids_) g.query(box, stamp, f);
  }

  size_t liveCells() const { return grids_[0].live + grids_[1].live; }
  size_t hugeCount() const { return huge_.size(); }
  size_t coarseCount() const { return coarseProxies_; }

 private:
  static constexpr long long kMaxCells = 64;  // cells a proxy may cover in one grid
  static constexpr float kCoarseFactor = 16.0f;

  struct Cell {
    std::uint64_t key = 0;
    std::int32_t next = -1;
    bool live = false;
    std::vector<BroadPhaseProxy*> members;
  };
  struct Grid {
    float size = 4.0f;
    float inv = 0.25f;
    std::vector<std::int32_t> buckets;
    std::vector<Cell> cells;
    std::vector<std::int32_t> freeCells;
    size_t live = 0;

    void setSize(float s);
    void range(const geom::Aabb& box, glm::ivec3& lo, glm::ivec3& hi) const;
    Cell* find(std::uint64_t k);
    Cell& findOrMake(std::uint64_t k);
    void release(std::uint64_t k);
    void grow();
    void add(BroadPhaseProxy& p);
    void remove(BroadPhaseProxy& p);
    void clear();
    size_t bucketOf(std::uint64_t k) const;
    template <class F>
    void query(const geom::Aabb& box, std::uint32_t stamp, F& f) {
      if (live == 0) return;
      glm::ivec3 lo, hi;
      range(box, lo, hi);
      auto visit = [&](Cell& cell) {
        for (BroadPhaseProxy* p : cell.members) {
          if (p->stamp == stamp) continue;
          p->stamp = stamp;
          if (p->box.overlaps(box)) f(*p);
        }
      };
      const long long span = (long long)(hi.x - lo.x + 1) * (hi.y - lo.y + 1) * (hi.z - lo.z + 1);
      if (span > (long long)live) {
        // A query larger than the populated world: walk the cells instead of the range.
        for (Cell& cell : cells)
          if (cell.live) visit(cell);
        return;
      }
      for (int x = lo.x; x <= hi.x; ++x)
        for (int y = lo.y; y <= hi.y; ++y)
          for (int z = lo.z; z <= hi.z; ++z)
            if (Cell* cell = find(key(x, y, z))) visit(*cell);
    }
  };

  static std::uint64_t key(int x, int y, int z);
  static long long span(const glm::ivec3& lo, const glm::ivec3& hi) {
    return (long long)(hi.x - lo.x + 1) * (hi.y - lo.y + 1) * (hi.z - lo.z + 1);
  }
  // Where the proxy belongs for `box`: its level and cell range there.
  std::int8_t place(const geom::Aabb& box, glm::ivec3& lo, glm::ivec3& hi) const;
  void addAt(BroadPhaseProxy& p);
  void removeAt(BroadPhaseProxy& p);
  std::uint32_t nextStamp();

  Grid grids_[2];
  std::vector<BroadPhaseProxy*> huge_;
  size_t coarseProxies_ = 0;
  std::uint32_t stamp_ = 0;
};

}  // namespace engine
