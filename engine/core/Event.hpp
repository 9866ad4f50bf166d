#pragma once
// Static multicast events: listeners are called synchronously in subscription order. A raise
// walks the list as it stood when the raise began, so a listener may add or remove listeners
// (itself included) during a raise; changes apply from the next raise. Listeners usually add
// themselves when enabled and remove themselves when disabled, keyed by their owner pointer.
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

template <class... Args>
class Event {
 public:
  using Fn = std::function<void(Args...)>;

  void add(const void* owner, Fn fn) {
    auto next = std::make_shared<List>(list_ ? *list_ : List{});
    next->push_back({owner, std::move(fn)});
    list_ = std::move(next);
  }
  // Removes the most recent listener added by `owner`.
  void remove(const void* owner) {
    if (!list_) return;
    auto it = std::find_if(list_->rbegin(), list_->rend(), [&](const Entry& e) { return e.owner == owner; });
    if (it == list_->rend()) return;
    auto next = std::make_shared<List>(*list_);
    next->erase(next->begin() + (std::distance(it, list_->rend()) - 1));
    list_ = std::move(next);
  }
  void clear() { list_.reset(); }
  size_t size() const { return list_ ? list_->size() : 0; }
  bool empty() const { return size() == 0; }

  void raise(Args... args) const {
    std::shared_ptr<const List> snapshot = list_;  // keeps this raise's list alive
    if (!snapshot) return;
    for (const Entry& e : *snapshot) e.fn(args...);
  }
  void operator()(Args... args) const { raise(args...); }

 private:
  struct Entry {
    const void* owner;
    Fn fn;
  };
  using List = std::vector<Entry>;
  std::shared_ptr<const List> list_;
};

}  // namespace engine
