// Physics components as templates write them: created by their registered names, with their
// fields bound from JSON (body types by name or number).
#include <gtest/gtest.h>

#include <optional>

#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "tests/support/stub_bind_context.h"
#include "tests/support/test_engine.h"
#include "tests/support/case_name.h"

namespace {

using eng::Json;

using NoReferences = testing_support::StubBindContext;

// Creates the component by name and binds TEXT to it; the error message if binding fails.
template <class T>
std::unique_ptr<T> Bind(std::string_view type, const char* text, std::optional<std::string>* error = nullptr) {
  // An unregistered name yields null, which is passed on to the caller, so the tests assert on the
  // pointer before reading any field.
  std::unique_ptr<eng::Component> c = eng::ComponentRegistry::Instance().Create(type);
  if (!c) return nullptr;
  NoReferences context;
  Json json = Json::parse(text);
  eng::Fields fields(json, context);
  // Only a FieldError is caught. The component is returned even then, with whatever was bound
  // before the failure, and a caller that passes no error pointer notices only through its field
  // checks.
  try {
    c->Reflect(fields);
  } catch (const eng::FieldError& e) {
    if (error) *error = e.what();
  }
  // The cast is unchecked, so T must be the class registered under the given name. Ownership moves
  // straight from the base pointer to the typed one.
  return std::unique_ptr<T>(static_cast<T*>(c.release()));
}

TEST(PhysicsFields, RigidbodyReadsEveryField) {
  // The compared floats go through EXPECT_FLOAT_EQ, which allows a few units in the last place,
  // because values such as 0.1 have no exact binary form.
  auto rb = Bind<eng::Rigidbody>("Rigidbody", R"({"bodyType": "Kinematic", "gravityScale": 0.5, "mass": 3,
      "linearDamping": 0.1, "angularDamping": 0.2, "freezeRotation": true, "velocity": [1, -2], "angularVelocity": 45})");
  ASSERT_NE(rb, nullptr);
  EXPECT_EQ(rb->bodyType, eng::BodyType::Kinematic);
  EXPECT_FLOAT_EQ(rb->gravityScale, 0.5f);
  EXPECT_FLOAT_EQ(rb->mass, 3);
  EXPECT_FLOAT_EQ(rb->linearDamping, 0.1f);
  EXPECT_FLOAT_EQ(rb->angularDamping, 0.2f);
  EXPECT_TRUE(rb->freezeRotation);
  EXPECT_EQ(rb->velocity, (eng::Vec2{1, -2}));
  EXPECT_FLOAT_EQ(rb->angularVelocity, 45);
}

// The JSON text doubles as the printed form of the case.
struct BodyTypeText {
  const char* json;
  std::optional<eng::BodyType> expected;  // nothing: refused
};
void PrintTo(const BodyTypeText& c, std::ostream* os) { *os << c.json; }

class BodyTypeFromTemplate : public testing::TestWithParam<BodyTypeText> {};

TEST_P(BodyTypeFromTemplate, ReadsNamesAndNumbers) {
  std::optional<std::string> error;
  auto rb = Bind<eng::Rigidbody>("Rigidbody", GetParam().json, &error);
  // Holds for refused values as well, since a failed binding still returns the component; the
  // error string is what tells the two outcomes apart.
  ASSERT_NE(rb, nullptr);
  if (GetParam().expected) {
    EXPECT_EQ(error, std::nullopt);
    EXPECT_EQ(rb->bodyType, *GetParam().expected);
  } else {
    ASSERT_TRUE(error.has_value());
    // The message has to name the field, so that whoever wrote the template can find the bad
    // value.
    EXPECT_NE(error->find("bodyType"), std::string::npos) << *error;
  }
}

// Numbers map to the enum, 1 to Kinematic and 2 to Static. The last row guards against a boolean
// passing as a number: true must be refused, not read as 1 and so as Kinematic. An unknown name is
// refused too, with no fallback to a default type.
INSTANTIATE_TEST_SUITE_P(PhysicsFields, BodyTypeFromTemplate,
                         testing::Values(BodyTypeText{R"({"bodyType": "Dynamic"})", eng::BodyType::Dynamic},
                                         BodyTypeText{R"({"bodyType": "Static"})", eng::BodyType::Static},
                                         BodyTypeText{R"({"bodyType": 1})", eng::BodyType::Kinematic},
                                         BodyTypeText{R"({"bodyType": 2})", eng::BodyType::Static},
                                         BodyTypeText{R"({"bodyType": "Floating"})", std::nullopt},
                                         BodyTypeText{R"({"bodyType": true})", std::nullopt}),
                         testing_support::CaseName());

TEST(PhysicsFields, CollidersReadTheirShapes) {
  auto box = Bind<eng::BoxCollider>("BoxCollider", R"({"size": [2, 3], "offset": [1, 0], "isTrigger": true})");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->size, (eng::Vec2{2, 3}));
  EXPECT_EQ(box->offset, (eng::Vec2{1, 0}));
  EXPECT_TRUE(box->isTrigger);

  // Leaves out isTrigger on purpose: a key that is absent keeps the field's default, checked as
  // false below.
  auto circle = Bind<eng::CircleCollider>("CircleCollider", R"({"radius": 1.5})");
  ASSERT_NE(circle, nullptr);
  EXPECT_FLOAT_EQ(circle->radius, 1.5f);
  EXPECT_FALSE(circle->isTrigger);

  auto polygon = Bind<eng::PolygonCollider>("PolygonCollider", R"({"points": [[0, 0], [1, 0], [0, 1]], "offset": [0, 2]})");
  ASSERT_NE(polygon, nullptr);
  // Compares the points in order as well as by value, since their sequence defines the polygon's
  // outline.
  EXPECT_EQ(polygon->points, (std::vector<eng::Vec2>{{0, 0}, {1, 0}, {0, 1}}));
  EXPECT_EQ(polygon->offset, (eng::Vec2{0, 2}));
}

}  // namespace
