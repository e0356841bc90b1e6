// The event catalogue as the game sends it: the whole game over its real content and the real
// analytics, attribution and mediation controllers, each flow played through the stage, the
// interface or the advertisement network, and what it adds to the data folder's events.jsonl
// compared with the catalogue's names, parameters and kinds. Rewarded videos are granted at once
// (test mode), as the reward runs inside the request there.
#include <gtest/gtest.h>

#include <functional>

#include "game/core/data_controller.h"
#include "game/core/global_controller.h"
#include "game/core/stage_controller.h"
#include "game/services/analytics/analytics_controller.h"
#include "game/services/analytics/attribution_controller.h"
#include "game/services/analytics/event_log.h"
#include "game/services/analytics/event_log_reader.h"
#include "game/ui/game_ui_controller.h"
#include "tests/game/support/fake_mediation_sdk.h"
#include "tests/game/support/game_test.h"
#include "tests/game/support/stage_session.h"
#include "tests/support/case_name.h"

namespace {

using game::EventParams;
using game::GlobalController;
using game::StageController;

// Plays one flow per case and compares what it appended to the event log with a list of Expected
// entries. PlayLevel first brings a session to the wanted level with its restarts done, and its
// own events go to the same log. The test therefore counts the logged events before the flow and
// compares only those after that count, in order. Sinks, names and parameters must match exactly,
// except for durations, which are swapped for kAnyDuration first.
struct Expected {
  std::string sink;
  std::string name;
  EventParams params;
};

// Durations depend on how long a test waits, so they are checked for their kind and then
// compared as this.
constexpr std::int64_t kAnyDuration = -1;

// Keeps the order given and any repeated name, since the comparison sees both: the revenue report
// below lists currency twice.
EventParams S(std::initializer_list<std::pair<const char*, game::EventValue>> params) {
  EventParams out;
  for (const auto& [name, value] : params) out.push_back({name, value});
  return out;
}
// Makes the value a string, as kinds are compared too: T("0.0125") does not equal the double
// 0.0125.
game::EventValue T(const char* text) { return std::string(text); }
game::EventValue I(std::int64_t value) { return value; }

// The caller passes the level twice, as a number and padded to three digits, and the two must
// agree. Level 10 with "010" gives complete_level_010 and checkpoint_010, and because 10 % 10 is 0
// a fifth event, af_level_achieved_10, whose number is not padded. Level 11 stops at four events.
std::vector<Expected> FirstWin(int level, const char* nnn) {
  std::vector<Expected> events{
      {"analytics", "level_complete", S({{"level", T(nnn)}, {"timeplayed", I(kAnyDuration)}})},
      {"analytics", std::string("complete_level_") + nnn, S({{"level", T(nnn)}, {"timeplayed", I(kAnyDuration)}})},
      {"analytics", std::string("checkpoint_") + nnn, S({{"", T("")}})},
      {"attribution", "af_level_achieved", S({{"af_level", T(nnn)}, {"af_currency", T("USD")}})}};
  if (level % 10 == 0)
    events.push_back({"attribution", "af_level_achieved_" + std::to_string(level),
                      S({{"af_level", T(nnn)}, {"af_currency", T("USD")}})});
  return events;
}

// Declared ahead because the two types need each other: a case's flow takes the fixture, and the
// fixture's base class takes the case as its parameter.
class EventCatalogueTest;

struct CatalogueCase {
  const char* name;
  int level;     // the level being played
  int restarts;  // restarts of it before the flow
  std::function<void(EventCatalogueTest&)> flow;
  // In the order they must be logged, with kAnyDuration wherever a duration stands.
  std::vector<Expected> events;
};
// GoogleTest finds this by argument lookup and shows a failing case by its name; without it the
// struct would be printed as raw bytes.
void PrintTo(const CatalogueCase& c, std::ostream* os) { *os << c.name; }

class EventCatalogueTest : public testing_support::GameTestWithParam<CatalogueCase> {
 public:
  // Public, like the helpers below, because the flows are lambdas outside the class.
  StageController& Stage() { return *StageController::Instance(); }
  // The extra second lets whatever follows the win reach the log before the test reads it.
  void Win() {
    Stage().End(true);
    session.Run(1.0);
  }
  void Lose() {
    Stage().End(false);
    session.Run(1.6);
  }
  // Calls the fake network's revenue callback directly, so no video has to be shown. The arguments
  // name no country; the US expected in the events matches the one PlayLevel passes to
  // initialized.
  void PayRevenue() {
    sdk.rewarded.revenuePaid("reward-main", eng::ads::AdInfo{"Hint", "house", "unit-7", "REWARDED", 0.0125});
  }

 protected:
  // Progress as if every level before LEVEL had been won, then a launch that plays it.
  void PlayLevel(int level, int restarts) {
    GlobalController::ForceTestMode(true);
    // This launch only provides a DataController to store the progress through. The second launch
    // starts from what was saved, so data is not used after it.
    session.Launch();
    game::DataController* data = game::DataController::Instance();
    data->Data.LevelIndex = level;
    // Level 7 adds 2 to 6, while level 2 adds nothing. Level 1 is not put in the list.
    for (int l = 2; l < level; ++l) data->Data.Levels.push_back(l);
    data->SaveData();
    session.Launch();
    // The launch's app-open event comes once the dependency check has answered from its thread.
    ASSERT_TRUE(session.RunUntil([] {
      // An app-open event still outstanding when the test takes its count would be taken for one
      // of the flow's.
      return game::AnalyticsController::Instance()->dependencyStatus == game::DependencyStatus::Available;
    }));
    Stage().StartGame();
    session.Step(3);
    sdk.initialized({"US", eng::ads::ConsentGeography::Other});
    // Waiting for each visit keeps one restart from running into the next. Two restarts here are
    // the 2 expected as failcount and attempts, and whatever the restarts log falls before the
    // count.
    for (int i = 0; i < restarts; ++i) {
      Stage().Restart();
      session.WaitForVisit();
    }
    // The expected names carry the level's number, so a launch or restart that moved to another
    // level is caught here and not as a mismatch of names.
    ASSERT_EQ(GlobalController::CurrentLevelIndex, level);
  }
  // Reads the file afresh while the session is still running, so an event counts only once it is
  // on disk. A file that cannot be read fails the test and gives an empty list.
  std::vector<game::LoggedEvent> Events() {
    std::string error;
    const auto contents = game::ReadEventLogFile(session.DataDir() / game::EventLog::kFileName, error);
    EXPECT_TRUE(contents) << error;
    if (!contents) return {};
    EXPECT_TRUE(contents->unreadableLines.empty());
    return contents->events;
  }

  // Declared before the session so that it is destroyed after it.
  testing_support::FakeMediationSdk sdk;
  testing_support::StageSession session;
};

const CatalogueCase kCases[] = {
    {"FirstWinOfLevel7", 7, 0, [](EventCatalogueTest& t) { t.Win(); }, FirstWin(7, "007")},
    {"FirstWinOfLevel10AlsoSendsTheTenthLevelEvent", 10, 0, [](EventCatalogueTest& t) { t.Win(); }, FirstWin(10, "010")},
    {"FirstWinOfLevel11SendsNoTenthLevelEvent", 11, 0, [](EventCatalogueTest& t) { t.Win(); }, FirstWin(11, "011")},
    {"FirstWinOfLevel123", 123, 1, [](EventCatalogueTest& t) { t.Win(); }, FirstWin(123, "123")},
    {"LossOfLevel12AfterTwoRestarts", 12, 2, [](EventCatalogueTest& t) { t.Lose(); },
     {{"analytics", "level_fail", S({{"level", T("012")}, {"failcount", I(2)}})},
      {"analytics", "fail_level_012", S({{"level", T("012")}, {"timeplayed", I(kAnyDuration)}})}}},
    {"SkipOfLevel42AfterTwoRestartsRequestThenGrant", 42, 2, [](EventCatalogueTest& t) { t.Stage().WatchAdsSkipLevel(); },
     {{"analytics", "skip_level_042", S({{"level", T("042")}})},
      {"analytics", "skip_042", S({{"playtime", I(kAnyDuration)}, {"attempts", I(2)}})}}},
    {"RewardedHintOnLevel7", 7, 0, [](EventCatalogueTest&) { game::GameUIController::Instance()->WatchAdsShowHint(); },
     {{"analytics", "hint_level_007", S({{"", T("")}})}}},
    {"BonusCoinsAfterAWin", 3, 0,
     [](EventCatalogueTest& t) {
       // The win comes first because the bonus multiplies its coins, so the four events of a first
       // win are expected ahead of the fifth.
       t.Win();
       t.Stage().WatchAdsEarnX();
     },
     [] {
       std::vector<Expected> events = FirstWin(3, "003");
       events.push_back({"analytics", "earn_virtual_currency",
                         S({{"virtual_currency_name", T("cash")}, {"value", I(500)}, {"source", T("x5watchads")}})});
       return events;
     }()},
    {"AnAdImpressionSendsTwoEventsAndOneRevenueReport", 2, 0, [](EventCatalogueTest& t) { t.PayRevenue(); },
     [] {
       const EventParams impression = S({{"ad_platform", T("fakeads")}, {"ad_source", T("house")},
                                         {"ad_unit_name", T("unit-7")}, {"ad_format", T("REWARDED")},
                                         {"currency", T("USD")}, {"country", T("US")}, {"value", 0.0125}});
       // Both analytics events carry the same parameters. The revenue report has the amount twice,
       // as the number revenue and as the text value.
       return std::vector<Expected>{
           {"analytics", "ad_impression", impression},
           {"analytics", "ad_impression_abi", impression},
           {"revenue", "ad_revenue",
            S({{"network", T("house")}, {"mediation_network", T("fakeads")}, {"revenue", 0.0125}, {"currency", T("USD")},
               {"ad_platform", T("fakeads")}, {"ad_source", T("house")}, {"ad_unit_name", T("unit-7")},
               {"ad_format", T("REWARDED")}, {"placement", T("Hint")}, {"value", T("0.0125")}, {"currency", T("USD")}})}};
     }()},
};

TEST_P(EventCatalogueTest, TheFlowSendsItsEventsInOrder) {
  const CatalogueCase& c = GetParam();
  PlayLevel(c.level, c.restarts);
  const std::size_t before = Events().size();
  c.flow(*this);

  std::vector<game::LoggedEvent> events = Events();
  // Guards the erase below, which would run past the end if the log had become shorter.
  ASSERT_GE(events.size(), before);
  events.erase(events.begin(), events.begin() + static_cast<std::ptrdiff_t>(before));
  std::vector<Expected> sent;
  for (game::LoggedEvent& e : events) {
    for (game::EventParam& p : e.params)
      if (p.name == "timeplayed" || p.name == "playtime") {
        // Checked before std::get, which throws on another kind, and before the value is replaced,
        // after which its own kind is gone.
        ASSERT_TRUE(std::holds_alternative<std::int64_t>(p.value)) << p.name << " is a 64-bit integer";
        EXPECT_GE(std::get<std::int64_t>(p.value), 0);
        p.value = kAnyDuration;
      }
    sent.push_back({e.sink, e.name, e.params});
  }
  // Stops here on a missing or extra event, as the loop uses one index for both lists.
  ASSERT_EQ(sent.size(), c.events.size());
  for (std::size_t i = 0; i < sent.size(); ++i) {
    SCOPED_TRACE(c.events[i].name);
    EXPECT_EQ(sent[i].sink, c.events[i].sink);
    EXPECT_EQ(sent[i].name, c.events[i].name);
    EXPECT_EQ(sent[i].params, c.events[i].params);
  }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, EventCatalogueTest, ::testing::ValuesIn(kCases), testing_support::CaseName());

}  // namespace
