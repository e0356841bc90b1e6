// Reading single field values: colours in both notations, template paths, and the basic codecs'
// refusals of values of the wrong shape.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "engine/scene/fields.h"
#include "tests/engine/scene/loader_probes.h"
#include "tests/support/test_engine.h"
#include "tests/support/case_name.h"

namespace loader_test {
namespace {

using eng::Json;

// Runs short JSON texts through the field codecs and checks either the value that comes out or the
// message of the refusal. ReadError carries every read: it parses the text, calls the codec with a
// fresh StubContext and turns a FieldError into its message, so std::nullopt means the text was
// read. The colour suites take their cases from the lists below them, and the plain tests after
// them cover template paths, numbers, vectors and enums. The target value belongs to the caller,
// so it keeps what an earlier read left in it.
class StubContext : public eng::BindContext {
 public:
  eng::Engine& GetEngine() override { return *engine; }
  void DeferReference(std::string, std::function<bool(eng::GameObject*)>, std::string_view) override {}
  bool TemplateExists(const std::string& path) override { return templates.count(path) != 0; }

  testing_support::TestEngine engine;
  std::set<std::string> templates{"Common/Hand"};
};

// The FieldError message of reading TEXT as a T, or nothing when it reads.
template <class T>
std::optional<std::string> ReadError(const char* text, T& value) {
  StubContext context;
  try {
    // Only a FieldError counts as a refusal. Any other exception passes through and fails the
    // test, so a mistake in a case's text cannot pass for one.
    eng::FieldCodec<T>::Read(Json::parse(text), value, context);
  } catch (const eng::FieldError& e) {
    return e.what();
  }
  return std::nullopt;
}

struct ColourCase {
  const char* json;
  eng::Color expected;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ColourCase.
void PrintTo(const ColourCase& c, std::ostream* os) { *os << c.json; }

class ColourReads : public ::testing::TestWithParam<ColourCase> {};

TEST_P(ColourReads, ToTheExpectedChannels) {
  eng::Color c;
  ASSERT_EQ(ReadError(GetParam().json, c), std::nullopt);
  // The tolerance absorbs float rounding but is far below one step of a hexadecimal channel, 1/255
  // or about 0.004, so a channel that is off by one still fails.
  EXPECT_NEAR(c.r, GetParam().expected.r, 1e-6);
  EXPECT_NEAR(c.g, GetParam().expected.g, 1e-6);
  EXPECT_NEAR(c.b, GetParam().expected.b, 1e-6);
  EXPECT_NEAR(c.a, GetParam().expected.a, 1e-6);
}

// Three channels leave alpha at 1. In the hexadecimal cases 0x80 is 128, giving 128/255, and the
// fourth pair 0x40 is an alpha of 64/255; lower-case digits read as well.
INSTANTIATE_TEST_SUITE_P(FieldCodecs, ColourReads,
                         ::testing::Values(ColourCase{"[1, 0.5, 0]", {1, 0.5f, 0, 1}},
                                           ColourCase{"[0, 0, 1, 0.25]", {0, 0, 1, 0.25f}},
                                           ColourCase{"\"#FF8000\"", {1, 128 / 255.0f, 0, 1}},
                                           ColourCase{"\"#00ff0040\"", {0, 1, 0, 64 / 255.0f}}),
                         testing_support::CaseName());

struct RefusedValue {
  const char* json;
  const char* problem;
};
void PrintTo(const RefusedValue& c, std::ostream* os) { *os << c.json; }

class ColourRefusals : public ::testing::TestWithParam<RefusedValue> {};

TEST_P(ColourRefusals, SayWhy) {
  eng::Color c;
  auto error = ReadError(GetParam().json, c);
  ASSERT_TRUE(error.has_value()) << GetParam().json;
  EXPECT_NE(error->find(GetParam().problem), std::string::npos) << *error;
}

// "#FF-000" has the right length, so only a check of each digit can refuse it.
INSTANTIATE_TEST_SUITE_P(FieldCodecs, ColourRefusals,
                         ::testing::Values(RefusedValue{"[255, 0, 0]", "from 0 to 1"},
                                           RefusedValue{"[1, 0]", "expected a colour"},
                                           RefusedValue{"[1, 0, 0, 1, 1]", "expected a colour"},
                                           RefusedValue{"[1, \"0\", 0]", "expected a number"},
                                           RefusedValue{"\"FF0000\"", "#RRGGBB"},
                                           RefusedValue{"\"#FF00\"", "#RRGGBB"},
                                           RefusedValue{"\"#GG0000\"", "not a hexadecimal colour"},
                                           RefusedValue{"\"#FF-000\"", "not a hexadecimal colour"},
                                           RefusedValue{"{\"r\": 1}", "expected a colour"}),
                         testing_support::CaseName());

TEST(FieldCodecs, TemplateRefMustNameAnExistingTemplate) {
  eng::TemplateRef t;
  EXPECT_EQ(ReadError("\"Common/Hand\"", t), std::nullopt);
  EXPECT_EQ(t.path, "Common/Hand");
  // The path from the read above is still in t, so this shows that null clears it.
  EXPECT_EQ(ReadError("null", t), std::nullopt);
  EXPECT_TRUE(t.empty());
  EXPECT_EQ(ReadError("\"\"", t), std::nullopt);
  EXPECT_TRUE(t.empty());
  // value_or turns an unexpected success into an empty text, which lacks the fragment and so fails
  // the check.
  EXPECT_NE(ReadError("\"Common/Foot\"", t).value_or("").find("\"Common/Foot\" not found"), std::string::npos);
  EXPECT_NE(ReadError("3", t).value_or("").find("expected a template path"), std::string::npos);
}

TEST(FieldCodecs, BasicCodecsRefuseValuesOfTheWrongShape) {
  int i = 0;
  EXPECT_NE(ReadError("1.5", i).value_or("").find("whole number"), std::string::npos);
  float f = 0;
  EXPECT_NE(ReadError("\"1\"", f).value_or("").find("expected a number"), std::string::npos);
  eng::Vec2 v2;
  EXPECT_NE(ReadError("[1, 2, 3]", v2).value_or("").find("expected a vector"), std::string::npos);
  eng::Vec3 v3;
  // A Vec3 accepts two numbers and ends with z at 0, while the Vec2 above refuses a third.
  EXPECT_EQ(ReadError("[1, 2]", v3), std::nullopt);
  EXPECT_EQ(v3, (eng::Vec3{1, 2, 0}));
  Mood mood = Mood::Calm;
  // A number selects an enum value by position: 1 is Angry, the second name.
  EXPECT_EQ(ReadError("1", mood), std::nullopt);
  EXPECT_EQ(mood, Mood::Angry);
  EXPECT_NE(ReadError("\"Sleepy\"", mood).value_or("").find("unknown value \"Sleepy\""), std::string::npos);
}

}  // namespace
}  // namespace loader_test
