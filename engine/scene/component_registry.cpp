/*
 * Maps type names to factories that build a new component on each Create.
 */
#include "engine/scene/component_registry.h"

namespace eng {

ComponentRegistry& ComponentRegistry::Instance() {
  // Built on first use, so static initialisers in other source files can register in any order.
  static ComponentRegistry registry;
  return registry;
}

bool ComponentRegistry::Register(std::string_view name, Factory factory) {
  // A name already taken keeps its first factory, and the result is false.
  return factories_.emplace(std::string(name), std::move(factory)).second;
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) const {
  auto it = factories_.find(name);
  return it == factories_.end() ? nullptr : it->second();
}

bool ComponentRegistry::Has(std::string_view name) const { return factories_.find(name) != factories_.end(); }

std::vector<std::string> ComponentRegistry::Names() const {
  std::vector<std::string> out;
  for (auto& [name, factory] : factories_) out.push_back(name);
  return out;
}

}  // namespace eng
