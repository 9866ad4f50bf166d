#include "engine/physics/BroadPhase.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr int kCoordLimit = (1 << 20) - 1;

int cellCoord(float v, float inv) {
  const float c = std::floor(v * inv);
  if (!(c > -kCoordLimit)) return -kCoordLimit;  // also catches NaN
  if (c > kCoordLimit) return kCoordLimit;
  return int(c);
}
}  // namespace

BroadPhase::BroadPhase(float cellSize) : cellSize_(cellSize), invCellSize_(1.0f / cellSize) {
  buckets_.assign(1024, -1);
}

void BroadPhase::setCellSize(float size) {
  if (!(size > 0)) return;
  clear();
  cellSize_ = size;
  invCellSize_ = 1.0f / size;
}

std::uint64_t BroadPhase::key(int x, int y, int z) {
  constexpr std::uint64_t mask = (1u << 21) - 1;
  return ((std::uint64_t(x) & mask) << 42) | ((std::uint64_t(y) & mask) << 21) | (std::uint64_t(z) & mask);
}

void BroadPhase::cellRange(const geom::Aabb& box, glm::ivec3& lo, glm::ivec3& hi) const {
  lo = {cellCoord(box.min.x, invCellSize_), cellCoord(box.min.y, invCellSize_), cellCoord(box.min.z, invCellSize_)};
  hi = {cellCoord(box.max.x, invCellSize_), cellCoord(box.max.y, invCellSize_), cellCoord(box.max.z, invCellSize_)};
}

size_t BroadPhase::bucketOf(std::uint64_t k) const {
  return size_t((k * 0x9E3779B97F4A7C15ull) >> 40) & (buckets_.size() - 1);
}

BroadPhase::Cell* BroadPhase::find(std::uint64_t k) {
  for (std::int32_t i = buckets_[bucketOf(k)]; i >= 0; i = cells_[size_t(i)].next)
    if (cells_[size_t(i)].key == k) return &cells_[size_t(i)];
  return nullptr;
}

BroadPhase::Cell& BroadPhase::findOrMake(std::uint64_t k) {
  if (Cell* c = find(k)) return *c;
  if ((liveCells_ + 1) * 2 > buckets_.size()) grow();
  std::int32_t index;
  if (!freeCells_.empty()) {
    index = freeCells_.back();
    freeCells_.pop_back();
  } else {
    index = std::int32_t(cells_.size());
    cells_.emplace_back();
  }
  Cell& c = cells_[size_t(index)];
  const size_t b = bucketOf(k);
  c.key = k;
  c.live = true;
  c.next = buckets_[b];
  buckets_[b] = index;
  ++liveCells_;
  return c;
}

void BroadPhase::release(std::uint64_t k) {
  std::int32_t* link = &buckets_[bucketOf(k)];
  while (*link >= 0) {
    Cell& c = cells_[size_t(*link)];
    if (c.key == k) {
      const std::int32_t index = *link;
      *link = c.next;
      c.live = false;
      c.next = -1;
      freeCells_.push_back(index);
      --liveCells_;
      return;
    }
    link = &c.next;
  }
}

void BroadPhase::grow() {
  buckets_.assign(buckets_.size() * 2, -1);
  for (size_t i = 0; i < cells_.size(); ++i) {
    Cell& c = cells_[i];
    if (!c.live) continue;
    const size_t b = bucketOf(c.key);
    c.next = buckets_[b];
    buckets_[b] = std::int32_t(i);
  }
}

void BroadPhase::addTo(BroadPhaseProxy& p) {
  const long long span = (long long)(p.hi.x - p.lo.x + 1) * (p.hi.y - p.lo.y + 1) * (p.hi.z - p.lo.z + 1);
  p.large = span > kLargeCells;
  if (p.large) {
    p.largeIndex = int(large_.size());
    large_.push_back(&p);
    return;
  }
  for (int x = p.lo.x; x <= p.hi.x; ++x)
    for (int y = p.lo.y; y <= p.hi.y; ++y)
      for (int z = p.lo.z; z <= p.hi.z; ++z) findOrMake(key(x, y, z)).members.push_back(&p);
}

void BroadPhase::removeFrom(BroadPhaseProxy& p) {
  if (p.large) {
    const size_t i = size_t(p.largeIndex);
    large_[i] = large_.back();
    large_[i]->largeIndex = int(i);
    large_.pop_back();
    p.largeIndex = -1;
    p.large = false;
    return;
  }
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

void BroadPhase::insert(BroadPhaseProxy& p, const geom::Aabb& box) {
  if (p.inserted) remove(p);
  p.box = box;
  cellRange(box, p.lo, p.hi);
  addTo(p);
  p.inserted = true;
}

void BroadPhase::update(BroadPhaseProxy& p, const geom::Aabb& box) {
  if (!p.inserted) return insert(p, box);
  p.box = box;
  glm::ivec3 lo, hi;
  cellRange(box, lo, hi);
  if (lo == p.lo && hi == p.hi) return;
  removeFrom(p);
  p.lo = lo;
  p.hi = hi;
  addTo(p);
}

void BroadPhase::remove(BroadPhaseProxy& p) {
  if (!p.inserted) return;
  removeFrom(p);
  p.inserted = false;
}

void BroadPhase::clear() {
  for (BroadPhaseProxy* p : large_) p->inserted = false, p->large = false, p->largeIndex = -1;
  large_.clear();
  for (Cell& c : cells_) {
    for (BroadPhaseProxy* p : c.members) p->inserted = false;
    c.members.clear();
    c.live = false;
    c.next = -1;
  }
  freeCells_.clear();
  for (size_t i = cells_.size(); i-- > 0;) freeCells_.push_back(std::int32_t(i));
  std::fill(buckets_.begin(), buckets_.end(), -1);
  liveCells_ = 0;
}

std::uint32_t BroadPhase::nextStamp() {
  if (++stamp_ == 0) {
    // Wrapped after four billion queries: forget every old visit.
    for (BroadPhaseProxy* p : large_) p->stamp = 0;
    for (Cell& c : cells_)
      for (BroadPhaseProxy* p : c.members) p->stamp = 0;
    stamp_ = 1;
  }
  return stamp_;
}

}  // namespace engine
