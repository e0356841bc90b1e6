#pragma once
// A binding context for reading single field values in tests: a fresh engine for assets, no
// references and no templates.
#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/fields.h"
#include "tests/support/test_engine.h"

namespace testing_support {

class StubBindContext : public eng::BindContext {
 public:
  eng::Engine& GetEngine() override { return *engine; }
  void DeferReference(std::string, std::function<bool(eng::GameObject*)>, std::string_view) override {}
  bool TemplateExists(const std::string&) override { return false; }
  TestEngine engine;
};

}  // namespace testing_support
