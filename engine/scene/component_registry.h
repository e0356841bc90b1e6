#pragma once
// Component types by the name templates use. Each component registers itself once, at static
// initialisation, with ENG_REGISTER_COMPONENT(Type) in its source file.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"

namespace eng {

class ComponentRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Component>()>;

  static ComponentRegistry& Instance();

  bool Register(std::string_view name, Factory factory);
  // nullptr for an unknown name.
  std::unique_ptr<Component> Create(std::string_view name) const;
  bool Has(std::string_view name) const;
  std::vector<std::string> Names() const;

 private:
  std::map<std::string, Factory, std::less<>> factories_;
};

}  // namespace eng

#define ENG_CONCAT_INNER(a, b) a##b
#define ENG_CONCAT(a, b) ENG_CONCAT_INNER(a, b)
#define ENG_REGISTER_COMPONENT(Type)                                              \
  [[maybe_unused]] static const bool ENG_CONCAT(kRegistered_, __LINE__) =         \
      ::eng::ComponentRegistry::Instance().Register(Type::kTypeName, [] {         \
        return std::unique_ptr<::eng::Component>(std::make_unique<Type>());       \
      })
