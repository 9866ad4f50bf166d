#pragma once
// The templates a scene ships under a path ("Terrains/Hill", "Effects/Dust"), as a game ships
// its prefabs in a resources folder: scenes register them when they are built, and code that
// loads "by path" looks them up here. Each path keeps one id for the app's life, also when a
// scene registers it again (a reload replaces the builder, not the id); ids start at 1.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/App.hpp"
#include "engine/core/Object.hpp"

namespace engine {

class TemplateLibrary final : public Service {
 public:
  explicit TemplateLibrary(App&) {}
  static TemplateLibrary& get() { return App::current().service<TemplateLibrary>(); }

  // Registers (or replaces) the template under `path`; the stored template stays at the same
  // address for the app's life.
  const Template& add(std::string path, Template tpl);
  // The template registered under `path`, or none.
  const Template* find(std::string_view path) const;
  // The stable id of a template registered here (by its address or its path); 0 for any other.
  int idOf(const Template* tpl) const;
  int idOf(std::string_view path) const;
  size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    Template tpl;
    int id = 0;
  };
  std::map<std::string, std::unique_ptr<Entry>, std::less<>> entries_;
  int nextId_ = 1;
};

}  // namespace engine
