// Field types the engine reads for the game: plain records as objects of their declared fields,
// and references to a component base that take any component derived from it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/physics/colliders.h"
#include "engine/scene/record_fields.h"
#include "tests/support/stub_bind_context.h"

namespace {

using eng::Json;

// Reads records and a component reference by calling their codecs directly, without a template
// file. Pair lists its fields in Reflect, and the codec goes by that list for both the keys it
// accepts and the members it fills. The reference test works in two stages: the read only hands a
// path and a callback to the context, and the test then calls the callback with objects of its
// choice.
struct Pair {
  float from = 0;
  std::string label = "unset";
  void Reflect(eng::Fields& f) { f("from", from)("label", label); }
};

TEST(RecordFields, ARecordReadsItsDeclaredFieldsAndStartsFromItsDefaults) {
  testing_support::StubBindContext context;
  // The element already there differs from the defaults in both fields, so reusing it would show
  // as the label "old" in pairs[0].
  std::vector<Pair> pairs{{5, "old"}};
  eng::FieldCodec<std::vector<Pair>>::Read(Json::parse(R"([{"from": 2}, {"label": "b"}])"), pairs, context);
  ASSERT_EQ(pairs.size(), 2u);
  EXPECT_EQ(pairs[0].from, 2);
  EXPECT_EQ(pairs[0].label, "unset") << "a field left out keeps the record's default, not an old value";
  EXPECT_EQ(pairs[1].label, "b");
}

TEST(RecordFields, AnUnknownKeyOrAValueThatIsNoObjectIsRefused) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"from": 1, "form": 2})", "field \"form\" is unknown"},
      {"[1, 2]", "expected an object of fields"},
  };
  for (const auto& [text, message] : cases) {
    testing_support::StubBindContext context;
    Pair pair;
    try {
      eng::FieldCodec<Pair>::Read(Json::parse(text), pair, context);
      // Reached only when Read returns without throwing. The failure is not fatal, so the
      // remaining case still runs.
      ADD_FAILURE() << text << " was read";
    } catch (const eng::FieldError& e) {
      EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
    }
  }
}

// Keeps the reference a field asks for, to resolve it by hand.
class DeferringContext : public testing_support::StubBindContext {
 public:
  // The callback writes to the Ref that was being read, so that Ref must still exist when assign
  // is called.
  void DeferReference(std::string p, std::function<bool(eng::GameObject*)> a, std::string_view e) override {
    path = std::move(p);
    assign = std::move(a);
    expected = e;
  }
  std::string path, expected;
  std::function<bool(eng::GameObject*)> assign;
};

TEST(RecordFields, AColliderReferenceTakesAColliderOfAnyShapeAndNothingElse) {
  DeferringContext context;
  eng::Ref<eng::Collider> ref;
  eng::FieldCodec<eng::Ref<eng::Collider>>::Read(Json("Wheel"), ref, context);
  // Fatal, because without a deferred reference assign would be empty and calling it would throw.
  ASSERT_EQ(context.path, "Wheel");
  EXPECT_EQ(context.expected, "Collider");

  eng::GameObject* bare = context.engine->CreateObject("Bare");
  EXPECT_FALSE(context.assign(bare)) << "an object without a collider is refused";
  eng::GameObject* wheel = context.engine->CreateObject("Wheel");
  auto* circle = wheel->AddComponent<eng::CircleCollider>();
  EXPECT_TRUE(context.assign(wheel));
  EXPECT_EQ(ref.Get(), circle);
}

}  // namespace
