/*
 * Stores templates by path in separately allocated entries, so the address add returns stays valid
 * while the map grows and an id can be found from it.
 */
#include "engine/core/TemplateLibrary.hpp"

namespace engine {

const Template& TemplateLibrary::add(std::string path, Template tpl) {
  auto it = entries_.find(path);
  if (it == entries_.end()) {
    auto entry = std::make_unique<Entry>();
    entry->id = nextId_++;
    it = entries_.emplace(std::move(path), std::move(entry)).first;
  }
  // Assigned into the existing entry, so pointers from an earlier add or find now see the new
  // template.
  it->second->tpl = std::move(tpl);
  return it->second->tpl;
}

const Template* TemplateLibrary::find(std::string_view path) const {
  auto it = entries_.find(path);
  return it == entries_.end() ? nullptr : &it->second->tpl;
}

int TemplateLibrary::idOf(const Template* tpl) const {
  if (!tpl) return 0;
  for (const auto& [path, entry] : entries_)
    if (&entry->tpl == tpl) return entry->id;
  return 0;
}

int TemplateLibrary::idOf(std::string_view path) const {
  auto it = entries_.find(path);
  return it == entries_.end() ? 0 : it->second->id;
}

}  // namespace engine
