// Each logging operation of the analytics and attribution controllers, as the event log receives
// it: names, parameters in order and their kinds. The operations no flow of the game calls yet
// (level start, unlocks, spending, the selectors' and the offer's events) are here; the flows'
// events are in event_catalogue_test.cpp.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/game_object.h"
#include "game/services/analytics/analytics_controller.h"
#include "game/services/analytics/attribution_controller.h"
#include "game/services/analytics/event_log.h"
#include "game/services/analytics/event_log_reader.h"
#include "game/services/analytics/event_names.h"
#include "game/services/analytics/local_services.h"
#include "tests/engine/storage/temp_dir.h"
#include "tests/game/support/game_test.h"
#include "tests/support/case_name.h"
#include "tests/support/test_engine.h"

namespace {

using game::EventParams;
using game::EventValue;
namespace name = game::event_name;

// The case table is built before any fixture exists, so its calls cannot capture the controllers.
// They receive them through this pair of references when the test runs.
struct Reporters {
  game::AnalyticsReporter& analytics;
  game::AttributionReporter& attribution;
};

// One call and the complete list of events it must leave in the log, in order; an extra event
// fails the case just as a missing one does.
struct OperationCase {
  const char* what;
  std::function<void(Reporters)> call;
  std::vector<std::tuple<std::string, std::string, EventParams>> events;  // sink, name, parameters
};
// GoogleTest finds this by argument-dependent lookup and prints a case by its label; without it,
// it would fall back on dumping the struct's bytes.
void PrintTo(const OperationCase& c, std::ostream* os) { *os << c.what; }

// These two fix the kind of an expected value as well as its content: a level is the text "007",
// while a play time is the integer 61.
EventValue T(const char* text) { return std::string(text); }
EventValue I(std::int64_t value) { return value; }

// Level numbers are padded to three digits but not cut: 7 becomes 007 and 1000 stays whole.
// Complete and fail each send a general event and one named after the level, with different
// parameters for a fail: the count goes in the first and the time in the second. An empty
// parameter name or value is still sent, not dropped. The attribution events gain a currency at
// the end, except when the caller passes its own map, whose order is kept: b stays before a.
const OperationCase kCases[] = {
    {"LogLevelStart", [](Reporters r) { r.analytics.LogLevelStart(7); },
     {{"analytics", "level_start", {{"level", T("007")}}}}},
    {"LogLevelComplete sends no attempts", [](Reporters r) { r.analytics.LogLevelComplete(1000, 61, 4); },
     {{"analytics", "level_complete", {{"level", T("1000")}, {"timeplayed", I(61)}}},
      {"analytics", "complete_level_1000", {{"level", T("1000")}, {"timeplayed", I(61)}}}}},
    {"LogLevelFail", [](Reporters r) { r.analytics.LogLevelFail(12, 45, 2); },
     {{"analytics", "level_fail", {{"level", T("012")}, {"failcount", I(2)}}},
      {"analytics", "fail_level_012", {{"level", T("012")}, {"timeplayed", I(45)}}}}},
    {"LogLevelSkip", [](Reporters r) { r.analytics.LogLevelSkip(42, 9, 3); },
     {{"analytics", "skip_042", {{"playtime", I(9)}, {"attempts", I(3)}}}}},
    {"LogUnlock", [](Reporters r) { r.analytics.LogUnlock("unlock_", 5); }, {{"analytics", "unlock_005", {}}}},
    {"LogCustomEvent with nothing to add is still one event", [](Reporters r) { r.analytics.LogCustomEvent("x", "", ""); },
     {{"analytics", "x", {{"", T("")}}}}},
    {"LogEarnCurrency", [](Reporters r) { r.analytics.LogEarnCurrency("cash", 500, "x5watchads"); },
     {{"analytics", "earn_virtual_currency",
       {{"virtual_currency_name", T("cash")}, {"value", I(500)}, {"source", T("x5watchads")}}}}},
    {"LogSpendCurrency", [](Reporters r) { r.analytics.LogSpendCurrency("cash", 300, "skin_3"); },
     {{"analytics", "spend_virtual_currency",
       {{"virtual_currency_name", T("cash")}, {"value", I(300)}, {"item_name", T("skin_3")}}}}},
    {"the level selector's unlock",
     [](Reporters r) { r.analytics.LogCustomEvent(name::RewardUnlockLevel(5), "level", name::Nnn(5)); },
     {{"analytics", "reward_unlock_level_005", {{"level", T("005")}}}}},
    {"the special selector shown",
     [](Reporters r) { r.analytics.LogCustomEvent(name::kSpecialLevelSelectorShow, "user_interact", ""); },
     {{"analytics", "special_level_selector_show", {{"user_interact", T("")}}}}},
    {"the offer's play request", [](Reporters r) { r.analytics.LogCustomEvent(name::SpecialLevelPlay(2), "level", name::Nnn(2)); },
     {{"analytics", "special_level_play_002", {{"level", T("002")}}}}},
    {"attribution LogEvent carries the currency", [](Reporters r) { r.attribution.LogEvent(name::kAfIntersTrickwell); },
     {{"attribution", "af_inters_trickwell", {{"af_currency", T("USD")}}}}},
    {"attribution LogCustomEvent puts its parameter first",
     [](Reporters r) { r.attribution.LogCustomEvent("af_level_achieved", "af_level", "007"); },
     {{"attribution", "af_level_achieved", {{"af_level", T("007")}, {"af_currency", T("USD")}}}}},
    {"attribution with the caller's map adds nothing",
     [](Reporters r) { r.attribution.LogCustomEvent("custom", game::AttributionValues{{"b", "2"}, {"a", "1"}}); },
     {{"attribution", "custom", {{"b", T("2")}, {"a", T("1")}}}}},
};

class AnalyticsOperationsTest : public testing_support::GameTestWithParam<OperationCase> {
 protected:
  AnalyticsOperationsTest() {
    // The services are pointed at the temporary directory before either controller is created, so
    // that the log they write is the one the test reads back.
    game::local_services::Configure({dir.Path()});
    eng::GameObject* services = engine->CreateObject("Services");
    analytics = services->AddComponent<game::AnalyticsController>();
    attribution = services->AddComponent<game::AttributionController>();
  }

  // Members are destroyed in reverse order, so the engine and its controllers go first and the
  // directory outlives whatever they still write.
  storage_test::TempDir dir;
  testing_support::TestEngine engine;
  game::AnalyticsController* analytics = nullptr;
  game::AttributionController* attribution = nullptr;
};

TEST_P(AnalyticsOperationsTest, SendsTheCataloguesEvents) {
  const OperationCase& c = GetParam();
  // The flows reach the controllers through these accessors, so the test first makes sure that
  // they lead to the two components it is about to call.
  ASSERT_EQ(game::Analytics::Get(), analytics) << "the registered services";
  ASSERT_EQ(game::Attribution::Get(), attribution);
  c.call({*analytics, *attribution});
  std::string error;
  // The file is read right after the call, with no frame stepped, so each event must have reached
  // it by the time the call returns.
  const auto contents = game::ReadEventLogFile(dir / game::EventLog::kFileName, error);
  ASSERT_TRUE(contents) << error;
  // This has to be an assertion that ends the test, since the loop below indexes both lists by the
  // same position.
  ASSERT_EQ(contents->events.size(), c.events.size());
  for (std::size_t i = 0; i < c.events.size(); ++i) {
    const auto& [sink, eventName, params] = c.events[i];
    EXPECT_EQ(contents->events[i].sink, sink);
    EXPECT_EQ(contents->events[i].name, eventName);
    EXPECT_EQ(contents->events[i].params, params) << eventName;
  }
}

// Each entry of the table becomes a test of its own with a fresh engine and directory, so no case
// sees another's events.
INSTANTIATE_TEST_SUITE_P(Operations, AnalyticsOperationsTest, ::testing::ValuesIn(kCases), testing_support::CaseName());

}  // namespace
