/*
 * Keeps the proxies' bounds sorted into a fine grid, a coarse grid or a plain list, so that a
 * query looks only at nearby cells. Insert and update choose the level and cell range with
 * place(), store them in the proxy, and removal walks that same stored range to find the entries
 * again. Cells live in one array and are chained by index from hash buckets, with emptied ones
 * reused. The proxies are borrowed as raw pointers, so one must be removed before it is destroyed.
 */
#include "engine/physics/BroadPhase.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// The largest coordinate that fits a signed 21-bit field, three of which are packed into a key.
constexpr int kCoordLimit = (1 << 20) - 1;

// Clamps while still a float, because converting an out-of-range float to int is undefined.
// Anything beyond the limit shares the border cells.
int cellCoord(float v, float inv) {
  const float c = std::floor(v * inv);
  if (!(c > -kCoordLimit)) return -kCoordLimit;  // also catches NaN
  if (c > kCoordLimit) return kCoordLimit;
  return int(c);
}
}  // namespace

// ---- one grid ----

void BroadPhase::Grid::setSize(float s) {
  size = s;
  inv = 1.0f / s;
  if (buckets.empty()) buckets.assign(1024, -1);
}

void BroadPhase::Grid::range(const geom::Aabb& box, glm::ivec3& lo, glm::ivec3& hi) const {
  lo = {cellCoord(box.min.x, inv), cellCoord(box.min.y, inv), cellCoord(box.min.z, inv)};
  hi = {cellCoord(box.max.x, inv), cellCoord(box.max.y, inv), cellCoord(box.max.z, inv)};
}

size_t BroadPhase::Grid::bucketOf(std::uint64_t k) const {
  // The mask works only for a power-of-two bucket count, which holds because the table starts at
  // 1024 and only doubles.
  return size_t((k * 0x9E3779B97F4A7C15ull) >> 40) & (buckets.size() - 1);
}

BroadPhase::Cell* BroadPhase::Grid::find(std::uint64_t k) {
  for (std::int32_t i = buckets[bucketOf(k)]; i >= 0; i = cells[size_t(i)].next)
    if (cells[size_t(i)].key == k) return &cells[size_t(i)];
  return nullptr;
}

// The returned reference lasts only until the next new cell, which may move the array.
BroadPhase::Cell& BroadPhase::Grid::findOrMake(std::uint64_t k) {
  if (Cell* c = find(k)) return *c;
  // Keeps at most half as many live cells as buckets: 1024 buckets grow when the 513th cell is
  // made. It must come before the bucket is computed below, since growing changes the mask.
  if ((live + 1) * 2 > buckets.size()) grow();
  std::int32_t index;
  if (!freeCells.empty()) {
    index = freeCells.back();
    freeCells.pop_back();
  } else {
    index = std::int32_t(cells.size());
    cells.emplace_back();
  }
  Cell& c = cells[size_t(index)];
  // Room for the movers that will pass through, so that passing through never allocates.
  if (c.members.capacity() < 16) c.members.reserve(16);
  const size_t b = bucketOf(k);
  c.key = k;
  c.live = true;
  c.next = buckets[b];
  buckets[b] = index;
  ++live;
  return c;
}

void BroadPhase::Grid::release(std::uint64_t k) {
  // Points at the index that leads to the current cell, so unlinking is the same for the head of a
  // chain and for its middle.
  std::int32_t* link = &buckets[bucketOf(k)];
  while (*link >= 0) {
    Cell& c = cells[size_t(*link)];
    if (c.key == k) {
      const std::int32_t index = *link;
      *link = c.next;
      c.live = false;
      c.next = -1;
      freeCells.push_back(index);
      --live;
      return;
    }
    link = &c.next;
  }
}

void BroadPhase::Grid::grow() {
  buckets.assign(buckets.size() * 2, -1);
  // Relinks live cells in place without moving them; free ones must stay out of the chains.
  for (size_t i = 0; i < cells.size(); ++i) {
    Cell& c = cells[i];
    if (!c.live) continue;
    const size_t b = bucketOf(c.key);
    c.next = buckets[b];
    buckets[b] = std::int32_t(i);
  }
}

void BroadPhase::Grid::add(BroadPhaseProxy& p) {
  for (int x = p.lo.x; x <= p.hi.x; ++x)
    for (int y = p.lo.y; y <= p.hi.y; ++y)
      for (int z = p.lo.z; z <= p.hi.z; ++z) findOrMake(key(x, y, z)).members.push_back(&p);
}

// Relies on lo and hi being unchanged since add(); otherwise pointers to the proxy would stay
// behind in cells.
void BroadPhase::Grid::remove(BroadPhaseProxy& p) {
  for (int x = p.lo.x; x <= p.hi.x; ++x)
    for (int y = p.lo.y; y <= p.hi.y; ++y)
      for (int z = p.lo.z; z <= p.hi.z; ++z) {
        const std::uint64_t k = key(x, y, z);
        Cell* c = find(k);
        if (!c) continue;
        auto& m = c->members;
        auto it = std::find(m.begin(), m.end(), &p);
        if (it != m.end()) {
          *it = m.back();
          m.pop_back();
        }
        if (m.empty()) release(k);
      }
}

void BroadPhase::Grid::clear() {
  for (Cell& c : cells) {
    for (BroadPhaseProxy* p : c.members) p->inserted = false, p->level = -1;
    c.members.clear();
    c.live = false;
    c.next = -1;
  }
  freeCells.clear();
  // Filled backwards so that the lowest indices are handed out first.
  for (size_t i = cells.size(); i-- > 0;) freeCells.push_back(std::int32_t(i));
  std::fill(buckets.begin(), buckets.end(), -1);
  live = 0;
}

// ---- the broad phase ----

BroadPhase::BroadPhase(float cellSize) {
  grids_[0].setSize(cellSize);
  grids_[1].setSize(cellSize * kCoarseFactor);
}

void BroadPhase::setCellSize(float size) {
  if (!(size > 0)) return;
  // Has to come first, as the stored cell ranges mean nothing at another cell size.
  clear();
  grids_[0].setSize(size);
  grids_[1].setSize(size * kCoarseFactor);
}

std::uint64_t BroadPhase::key(int x, int y, int z) {
  // Masking keeps the low 21 bits of a negative coordinate, so -1 becomes 0x1FFFFF and stays
  // distinct from every other coordinate within the limit.
  constexpr std::uint64_t mask = (1u << 21) - 1;
  return ((std::uint64_t(x) & mask) << 42) | ((std::uint64_t(y) & mask) << 21) | (std::uint64_t(z) & mask);
}

// With cells of 4, a floor 100 by 100 from the origin and 1 high covers 26 * 26 = 676 fine cells,
// over the limit of 64, but 2 * 2 = 4 coarse ones, so it gets level 1.
std::int8_t BroadPhase::place(const geom::Aabb& box, glm::ivec3& lo, glm::ivec3& hi) const {
  for (std::int8_t level = 0; level < 2; ++level) {
    grids_[level].range(box, lo, hi);
    if (span(lo, hi) <= kMaxCells) return level;
  }
  return 2;
}

void BroadPhase::addAt(BroadPhaseProxy& p) {
  if (p.level == 2) {
    p.hugeIndex = int(huge_.size());
    huge_.push_back(&p);
    return;
  }
  if (p.level == 1) ++coarseProxies_;
  grids_[p.level].add(p);
}

void BroadPhase::removeAt(BroadPhaseProxy& p) {
  if (p.level == 2) {
    const size_t i = size_t(p.hugeIndex);
    // The last entry fills the gap and takes over its index. Clearing p's own index comes
    // afterwards, so this also works when p is the last entry.
    huge_[i] = huge_.back();
    huge_[i]->hugeIndex = int(i);
    huge_.pop_back();
    p.hugeIndex = -1;
    return;
  }
  if (p.level == 1) --coarseProxies_;
  grids_[p.level].remove(p);
}

void BroadPhase::insert(BroadPhaseProxy& p, const geom::Aabb& box) {
  if (p.inserted) remove(p);
  p.box = box;
  p.level = place(box, p.lo, p.hi);
  addAt(p);
  p.inserted = true;
}

void BroadPhase::update(BroadPhaseProxy& p, const geom::Aabb& box) {
  if (!p.inserted) return insert(p, box);
  // Stored even when the cells stay the same, because queries test the exact box; small moves then
  // cost no grid work.
  p.box = box;
  glm::ivec3 lo, hi;
  const std::int8_t level = place(box, lo, hi);
  if (level == p.level && (level == 2 || (lo == p.lo && hi == p.hi))) return;
  removeAt(p);
  p.level = level;
  p.lo = lo;
  p.hi = hi;
  addAt(p);
}

void BroadPhase::remove(BroadPhaseProxy& p) {
  if (!p.inserted) return;
  removeAt(p);
  p.inserted = false;
  p.level = -1;
}

void BroadPhase::clear() {
  for (BroadPhaseProxy* p : huge_) p->inserted = false, p->level = -1, p->hugeIndex = -1;
  huge_.clear();
  for (Grid& g : grids_) g.clear();
  coarseProxies_ = 0;
}

std::uint32_t BroadPhase::nextStamp() {
  // Stamp 0 is kept for "not visited yet", so it is never handed out to a query.
  if (++stamp_ == 0) {
    // Wrapped after four billion queries: forget every old visit.
    for (BroadPhaseProxy* p : huge_) p->stamp = 0;
    for (Grid& g : grids_)
      for (Cell& c : g.cells)
        for (BroadPhaseProxy* p : c.members) p->stamp = 0;
    stamp_ = 1;
  }
  return stamp_;
}

}  // namespace engine
