#pragma once
// Test-only components that templates under tests/data/templates/ use, and a fixture that
// instantiates those templates in a fresh engine.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine.h"
#include "engine/scene/fields.h"
#include "engine/scene/templates.h"
#include "tests/support/test_engine.h"

namespace loader_test {

enum class Mood { Calm, Angry };

// A number that counts how often it was read: an overridden field must be read only once, from
// the override, since a list read twice would leave references pointing into the replaced list.
struct CountedNumber {
  int value = 0;
  int reads = 0;
};

}  // namespace loader_test

template <>
struct eng::FieldCodec<loader_test::CountedNumber> {
  static void Read(const Json& j, loader_test::CountedNumber& n, BindContext& context) {
    FieldCodec<int>::Read(j, n.value, context);
    ++n.reads;
  }
};

template <>
struct eng::EnumNames<loader_test::Mood> {
  static constexpr std::array<std::string_view, 2> names = {"Calm", "Angry"};
};

namespace loader_test {

// One field of every kind a template can set, and a record of what it saw when it woke.
class LoaderProbe : public eng::Component {
  ENG_COMPONENT(LoaderProbe)
 public:
  static inline int awakened = 0;

  float speed = 0;
  int count = 0;
  bool flag = false;
  std::string label;
  eng::Vec2 size;
  eng::Vec3 offset;
  eng::Color tint;
  Mood mood = Mood::Calm;
  eng::TemplateRef spawn;
  eng::Ref<eng::GameObject> target;
  eng::Ref<LoaderProbe> peer;
  std::vector<eng::Ref<eng::GameObject>> targets;

  bool targetSetAtAwake = false;

  void Reflect(eng::Fields& f) override;
  void Awake() override {
    ++awakened;
    targetSetAtAwake = static_cast<bool>(target);
  }
};

class LoaderMarker : public eng::Component {
  ENG_COMPONENT(LoaderMarker)
 public:
  CountedNumber id;
  void Reflect(eng::Fields& f) override { f("id", id); }
};

// A fresh engine over tests/data, with the probes' wake count reset.
class LoaderTest : public ::testing::Test {
 protected:
  LoaderTest() : engine(TRICKSTER_TEST_DATA_DIR) { LoaderProbe::awakened = 0; }

  // Instantiates tests/data/templates/PATH.
  eng::GameObject* Load(const std::string& path, eng::GameObject* parent = nullptr) {
    return engine->Instantiate("templates/" + path, parent);
  }
  // The message of the TemplateError that instantiating PATH under PARENT throws.
  std::string LoadError(const std::string& path, eng::GameObject* parent = nullptr) {
    try {
      Load(path, parent);
    } catch (const eng::TemplateError& e) {
      return e.what();
    }
    ADD_FAILURE() << "templates/" << path << " loaded without an error";
    return {};
  }
  static LoaderProbe* Probe(eng::GameObject* o) { return o ? o->GetComponent<LoaderProbe>() : nullptr; }

  testing_support::TestEngine engine;
};

}  // namespace loader_test
