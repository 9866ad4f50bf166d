#pragma once
// A list that keeps its first N items inline and only goes to the heap beyond them. Used for
// the short snapshots the engine takes before calling out (a message's receivers, the children
// of an object being switched on), so the common case allocates nothing.
#include <array>
#include <cstddef>
#include <vector>

namespace engine {

template <class T, std::size_t N>
class SmallList {
 public:
  void push_back(const T& value) {
    if (size_ < N && heap_.empty()) {
      inline_[size_++] = value;
      return;
    }
    if (heap_.empty()) heap_.assign(inline_.begin(), inline_.begin() + size_);
    heap_.push_back(value);
    ++size_;
  }
  T* begin() { return heap_.empty() ? inline_.data() : heap_.data(); }
  T* end() { return begin() + size_; }
  std::size_t size() const { return size_; }

 private:
  std::array<T, N> inline_{};
  std::vector<T> heap_;
  std::size_t size_ = 0;
};

}  // namespace engine
