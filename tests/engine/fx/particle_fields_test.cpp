// Particle settings as templates write them: ranges, colour blends, lifetime curves and
// gradients, bursts, and a whole ParticleSystem entry; and the refusals of malformed values.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/fx/particle_system.h"
#include "engine/scene/fields.h"
#include "tests/support/stub_bind_context.h"
#include "tests/support/test_engine.h"
#include "tests/support/case_name.h"

namespace fx_test {
namespace {

using eng::Json;

using StubContext = testing_support::StubBindContext;

// Runs the codec of T on a piece of JSON and turns the outcome into a value: nullopt when it was
// accepted, the error's message when it was refused. Only FieldError is caught, so another
// exception, such as one from text that is not JSON, escapes and fails the test instead of
// counting as a refusal.
template <class T>
std::optional<std::string> ReadError(const std::string& text, T& value) {
  StubContext context;
  try {
    eng::FieldCodec<T>::Read(Json::parse(text), value, context);
  } catch (const eng::FieldError& e) {
    return e.what();
  }
  return std::nullopt;
}

TEST(ParticleFields, RangesAreANumberOrMinAndMax) {
  eng::FloatRange r;
  // A lone number sets both ends, which makes a range with no spread.
  ASSERT_EQ(ReadError("2.5", r), std::nullopt);
  EXPECT_EQ(r.min, 2.5f);
  EXPECT_EQ(r.max, 2.5f);
  ASSERT_EQ(ReadError("[1, 3]", r), std::nullopt);
  EXPECT_EQ(r.min, 1);
  EXPECT_EQ(r.max, 3);
}

TEST(ParticleFields, ColourRangesAreAColourOrTwo) {
  eng::ColorRange c;
  // Three plain numbers could be taken for a list of three entries; they must be read as the
  // channels of one colour, with alpha filled in as 1.
  ASSERT_EQ(ReadError("[1, 0, 0]", c), std::nullopt);  // one colour written as channels
  EXPECT_EQ(c.min, (eng::Color{1, 0, 0, 1}));
  EXPECT_EQ(c.max, c.min);
  // The two ends may use different notations, here a hex string and four channels.
  ASSERT_EQ(ReadError("[\"#FF0000\", [0, 0, 1, 0.5]]", c), std::nullopt);
  EXPECT_EQ(c.min, (eng::Color{1, 0, 0, 1}));
  EXPECT_EQ(c.max, (eng::Color{0, 0, 1, 0.5f}));
}

TEST(ParticleFields, CurvesAndGradientsInterpolateBetweenKeysAndHoldAtTheEnds) {
  eng::LifetimeCurve curve;
  // Time 0.4 lies halfway between the keys at 0.2 and 0.6, so the value is halfway from 1 to 3,
  // which is 2. Times before the first key give 1 and times after the last give 3.
  ASSERT_EQ(ReadError("[[0.2, 1], [0.6, 3]]", curve), std::nullopt);
  EXPECT_FLOAT_EQ(curve.Evaluate(0), 1);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.4f), 2);
  EXPECT_FLOAT_EQ(curve.Evaluate(1), 3);
  // A curve without keys multiplies by 1, so leaving it out changes nothing; the empty gradient
  // below gives white for the same effect.
  EXPECT_FLOAT_EQ(eng::LifetimeCurve{}.Evaluate(0.5f), 1);

  eng::LifetimeGradient gradient;
  ASSERT_EQ(ReadError("[[0, \"#FFFFFF\"], [1, \"#FFFFFF00\"]]", gradient), std::nullopt);
  // Alpha runs from 1 down to 0, so a quarter of the way along it is 0.75.
  EXPECT_NEAR(gradient.Evaluate(0.25f).a, 0.75f, 1e-5);
  EXPECT_EQ(eng::LifetimeGradient{}.Evaluate(0.5f), eng::Color::White());
}

TEST(ParticleFields, BurstsNameTheirTimeAndCount) {
  std::vector<eng::ParticleBurst> bursts;
  // The second burst leaves out its time, which then reads as 0, the start of the cycle.
  ASSERT_EQ(ReadError("[{\"time\": 0.5, \"count\": 12}, {\"count\": 3}]", bursts), std::nullopt);
  ASSERT_EQ(bursts.size(), 2u);
  EXPECT_EQ(bursts[0].time, 0.5f);
  EXPECT_EQ(bursts[0].count, 12);
  EXPECT_EQ(bursts[1].time, 0);
}

// One refused value. The reader is stored as a function without its value type, so that ranges,
// curves, bursts and shapes can share one table.
struct BadValue {
  const char* what;
  std::function<std::optional<std::string>()> read;
  const char* message;  // a fragment of the error
};
// GoogleTest finds this by its name and argument types and prints the case's description instead
// of its raw bytes.
void PrintTo(const BadValue& c, std::ostream* os) { *os << c.what; }

class ParticleFieldErrors : public ::testing::TestWithParam<BadValue> {};

TEST_P(ParticleFieldErrors, AreRefusedWithAReason) {
  const std::optional<std::string> error = GetParam().read();
  ASSERT_TRUE(error.has_value()) << GetParam().what;
  // Compares a fragment, so the wording around it can change without breaking the test.
  EXPECT_NE(error->find(GetParam().message), std::string::npos) << *error;
}

// Fixes the type now and leaves the reading until the test runs. The closure keeps the bare
// pointer, so the text must outlive it; string literals, as used in the table, do.
template <class T>
std::function<std::optional<std::string>()> Reading(const char* text) {
  return [text] {
    T value;
    return ReadError(text, value);
  };
}

// Each row breaks one rule and expects the message of that rule. For example, the key at 1.5 lies
// past the end of life at 1, and the keys at 0.5 and 0.2 run backwards. A new row needs a fragment
// that tells its refusal from the others of the same type.
INSTANTIATE_TEST_SUITE_P(
    ParticleFields, ParticleFieldErrors,
    ::testing::Values(
        BadValue{"range backwards", Reading<eng::FloatRange>("[3, 1]"), "min <= max"},
        BadValue{"range of three", Reading<eng::FloatRange>("[1, 2, 3]"), "[min, max]"},
        BadValue{"three colours", Reading<eng::ColorRange>("[\"#FFFFFF\", \"#000000\", \"#FF0000\"]"), "two colours"},
        BadValue{"key past death", Reading<eng::LifetimeCurve>("[[0, 1], [1.5, 0]]"), "from 0 (birth) to 1"},
        BadValue{"keys backwards", Reading<eng::LifetimeCurve>("[[0.5, 1], [0.2, 0]]"), "increasing t"},
        BadValue{"key without value", Reading<eng::LifetimeGradient>("[[0]]"), "[t, value]"},
        BadValue{"bad key colour", Reading<eng::LifetimeGradient>("[[0, \"white\"]]"), "key 0"},
        BadValue{"burst misspelt", Reading<eng::ParticleBurst>("{\"time\": 0, \"cont\": 3}"), "no \"cont\""},
        BadValue{"burst count fractional", Reading<eng::ParticleBurst>("{\"count\": 2.5}"), "whole \"count\""},
        BadValue{"burst before the cycle", Reading<eng::ParticleBurst>("{\"time\": -1, \"count\": 2}"), "never negative"},
        BadValue{"unknown shape", Reading<eng::EmitterShape>("\"sphere\""), "unknown value"}),
                         testing_support::CaseName());

TEST(ParticleFields, AWholeTemplateEntryBindsEveryField) {
  StubContext context;
  eng::GameObject* object = context.engine->CreateObject("Effect");
  auto* system = object->AddComponent<eng::ParticleSystem>();
  const Json entry = Json::parse(R"({
    "sortingOrder": 60, "color": "#FFFFFF80",
    "duration": 2, "looping": true, "playOnAwake": false, "useUnscaledTime": true, "maxParticles": 80,
    "simulationSpace": "world", "destroyWhenDone": true,
    "startLifetime": [1, 2], "startSpeed": 3, "startSize": [0.1, 0.2], "startRotation": [0, 360],
    "startColor": ["#FF0000", "#00FF00"],
    "gravityModifier": 0.5, "drag": 0.2, "rotationSpeed": [-90, 90], "tumbleSpeed": [0.5, 1],
    "sizeOverLifetime": [[0, 1], [1, 0]], "colorOverLifetime": [[0, "#FFFFFF"], [1, "#FFFFFF00"]],
    "rateOverTime": 5, "bursts": [{ "time": 0, "count": 40 }],
    "shape": "box", "radius": 0.5, "angle": 40, "boxSize": [6, 0.5]
  })");
  eng::Fields fields(entry, context);
  // Reflect both assigns the values and records the names it asks for, so it has to run before
  // Declared is read.
  system->Reflect(fields);
  // Catches a key in the entry that no field claims, such as a misspelling or a renamed field. It
  // does not work the other way: a new field missing from the entry goes unnoticed, so add it to
  // the JSON as well.
  for (auto it = entry.begin(); it != entry.end(); ++it)
    EXPECT_TRUE(fields.Declared().count(it.key())) << it.key() << " is not a field";
  EXPECT_EQ(system->sortingOrder, 60);
  EXPECT_EQ(system->simulationSpace, eng::SimulationSpace::World);
  EXPECT_EQ(system->shape, eng::EmitterShape::Box);
  EXPECT_EQ(system->maxParticles, 80);
  EXPECT_TRUE(system->looping && system->destroyWhenDone && system->useUnscaledTime && !system->playOnAwake);
  EXPECT_EQ(system->startLifetime.max, 2);
  // The second colour is the upper end of the range, and its six-digit form gets alpha 1.
  EXPECT_EQ(system->startColor.max, (eng::Color{0, 1, 0, 1}));
  EXPECT_EQ(system->tumbleSpeed.min, 0.5f);
  EXPECT_EQ(system->boxSize, (eng::Vec2{6, 0.5f}));
  ASSERT_EQ(system->bursts.size(), 1u);
  EXPECT_EQ(system->bursts[0].count, 40);
}

}  // namespace
}  // namespace fx_test
