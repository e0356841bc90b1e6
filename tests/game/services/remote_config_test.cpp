// The remote configuration from the start-up dependency check to the mediation controller's
// interval, with the real analytics, attribution and mediation controllers over the local
// services: each way a fetch can end, a server value out of range, and services that are not
// available. Only a successful fetch moves TimeShowAds from its own 20.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/services/ads/mediation_ads_controller.h"
#include "game/services/analytics/analytics_controller.h"
#include "game/services/analytics/attribution_controller.h"
#include "game/services/analytics/event_log.h"
#include "game/services/analytics/event_log_reader.h"
#include "game/services/analytics/local_services.h"
#include "tests/engine/storage/temp_dir.h"
#include "tests/game/support/fake_mediation_sdk.h"
#include "tests/game/support/game_test.h"
#include "tests/support/case_name.h"
#include "tests/support/test_engine.h"

namespace {

using game::DependencyStatus;
using game::FetchOutcome;

// One row of the table: what the local server is set up to do, and what must be seen afterwards.
// The dependency status stands last with a default, so a row names it when the services are to be
// unavailable and leaves it out otherwise.
struct FetchCase {
  const char* name;
  FetchOutcome outcome;
  const char* server;  // remote_config.json; nullptr: none
  // Each entry is a piece of a log line, not the whole of it. The list must not be empty, since
  // the test waits for its last entry before it checks anything else.
  std::vector<const char*> lines;  // in this order; the last one ends the fetch
  float timeShowAds;
  bool applied;                        // the fetched configuration reached the advertisements
  // Compared when applied is true. In the other rows the listener is never called and this value
  // is not looked at.
  std::optional<int> collapAdsLevels;  // as applied; nothing: refused
  DependencyStatus dependencies = DependencyStatus::Available;
};
// GoogleTest finds this by the parameter's type. Without it a failure would print the raw bytes of
// the struct instead of the case's name.
void PrintTo(const FetchCase& c, std::ostream* os) { *os << c.name; }

// Three outcomes for the interval are told apart here. A value left out, such as the text "45",
// gives the default of 30; a value out of range, such as 3601, is refused and the controller keeps
// its own 20; a good value is taken, with 0 among them. The two settings are judged separately: an
// interval of -1 is refused while the levels still arrive as 3. A refusal also still counts as an
// applied configuration, because the fetch itself succeeded.
const FetchCase kCases[] = {
    {"OkWithoutServerValuesAppliesTheDefaults", FetchOutcome::Ok, nullptr,
     {"Fetching data...", "Fetch completed successfully!", "Call fetch done"}, 30, true, 3},
    {"OkAppliesTheServersValues", FetchOutcome::Ok, R"({"inter_ads_interval": 45, "collap_ads_levels": 5})",
     {"Fetch completed successfully!", "Call fetch done"}, 45, true, 5},
    {"AnIntervalOfZeroIsTaken", FetchOutcome::Ok, R"({"inter_ads_interval": 0})", {"Call fetch done"}, 0, true, 3},
    {"AnIntervalAboveAnHourIsRefused", FetchOutcome::Ok, R"({"inter_ads_interval": 3601, "collap_ads_levels": 0})",
     {"Call fetch done", "Remote value inter_ads_interval = 3601 refused", "Remote value collap_ads_levels = 0 refused"},
     20, true, std::nullopt},
    {"ANegativeIntervalIsRefused", FetchOutcome::Ok, R"({"inter_ads_interval": -1})",
     {"Call fetch done", "Remote value inter_ads_interval = -1 refused"}, 20, true, 3},
    {"AValueThatIsNotAnIntegerIsLeftOut", FetchOutcome::Ok, R"({"inter_ads_interval": "45", "collap_ads_levels": 4})",
     {"inter_ads_interval is not a 64-bit integer", "Call fetch done"}, 30, true, 4},
    {"ADamagedServerFileFailsTheFetch", FetchOutcome::Ok, R"({"inter_ads_interval": 4)",
     {"Fetch encountered an error.", "Fetch failed for unknown reason"}, 20, false, std::nullopt},
    {"ThrottledNamesTheEndOfTheThrottle", FetchOutcome::Throttled, R"({"inter_ads_interval": 45})",
     {"Fetching data...", "Fetch encountered an error.", "Fetch throttled until 20"}, 20, false, std::nullopt},
    {"FailedLeavesTheInterval", FetchOutcome::Failed, R"({"inter_ads_interval": 45})",
     {"Fetch encountered an error.", "Fetch failed for unknown reason"}, 20, false, std::nullopt},
    {"PendingLeavesTheInterval", FetchOutcome::Pending, R"({"inter_ads_interval": 45})",
     {"Fetch completed successfully!", "Latest Fetch call still pending."}, 20, false, std::nullopt},
    {"UnavailableServicesFetchNothing", FetchOutcome::Ok, R"({"inter_ads_interval": 45})",
     {"Could not resolve all analytics dependencies: UnavailableMissing"}, 20, false, std::nullopt,
     DependencyStatus::UnavailableMissing},
};

// Holds the services and records what reaches the advertisements. Launch must run first, as
// analytics and ads are null until then.
class RemoteConfigTest : public testing_support::GameTestWithParam<FetchCase> {
 protected:
  // The services object as the start-up scene builds it, started by the mediation controller.
  void Launch(const FetchCase& c) {
    // The stream is a temporary, so the file is written and closed by the end of this statement,
    // before a service can read it. Without server text no file is made at all.
    if (c.server) std::ofstream(dir / game::LocalServicesSettings::kServerFileName) << c.server;
    // Comes before the components are added, so they meet this case's outcome and folder and not
    // settings from elsewhere.
    game::local_services::Configure({dir.Path(), c.outcome, c.dependencies});
    eng::GameObject* services = engine->CreateObject("Services");
    analytics = services->AddComponent<game::AnalyticsController>();
    services->AddComponent<game::AttributionController>();
    ads = services->AddComponent<game::MediationAdsController>();
    // Registered before the first frame is stepped, so a configuration delivered during any frame
    // is counted.
    analytics->AddAdTuningListener([this](const game::AdTuning& tuning) {
      ++applied;
      collapAdsLevels = tuning.collapAdsLevels;
    });
    engine.Step();
  }
  // Frames go by while the worker threads answer, as real frames would.
  bool RunUntilLogged(const char* line) {
    // The wait is bounded: 2000 frames with a pause of at least 1 ms each give the workers two
    // seconds or more, after which the caller gets false instead of a hang. The log is looked at
    // before each step, so a line already there costs no frame.
    for (int frame = 0; frame < 2000; ++frame) {
      if (capture.Contains(line)) return true;
      engine.Step();
      // Hands real time to the worker threads. Without the pause the loop could use up its frames
      // before they had a chance to answer.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }
  // A log that cannot be read gives an empty list and no failure of its own. Where app_open is
  // expected, the count of 0 then fails the test; where the services are unavailable, 0 is the
  // right answer.
  std::vector<std::string> LoggedEventNames() {
    std::string error;
    const auto contents = game::ReadEventLogFile(dir / game::EventLog::kFileName, error);
    std::vector<std::string> names;
    if (contents)
      for (const auto& e : contents->events) names.push_back(e.name);
    return names;
  }

  // Members are destroyed in reverse order, so the engine goes first while the log capture, the
  // folder and the fake SDK still exist for it.
  eng::log::Capture capture;
  storage_test::TempDir dir;
  testing_support::FakeMediationSdk sdk;
  testing_support::TestEngine engine;
  game::AnalyticsController* analytics = nullptr;
  game::MediationAdsController* ads = nullptr;
  // A count and not a flag, so a configuration handed over twice is noticed.
  int applied = 0;
  // Empty both before the listener has run and after a refused value; the applied count tells the
  // two apart.
  std::optional<int> collapAdsLevels;
};

TEST_P(RemoteConfigTest, OnlyASuccessfulFetchTunesTheAdvertisements) {
  const FetchCase& c = GetParam();
  Launch(c);
  // An assertion that ends the test, because the checks below mean nothing while the fetch is
  // still under way.
  ASSERT_TRUE(RunUntilLogged(c.lines.back())) << "the fetch never ended";
  engine.Step(3);  // the values are read at the frame after the fetch

  // Index just past the last match. Each search starts there, so the expected lines must appear in
  // order and on separate log lines, while other lines may stand between them.
  std::size_t from = 0;
  for (const char* line : c.lines) {
    const auto& lines = capture.Lines();
    auto at = std::find_if(lines.begin() + static_cast<std::ptrdiff_t>(from), lines.end(),
                           [&](const std::string& l) { return l.find(line) != std::string::npos; });
    ASSERT_NE(at, lines.end()) << "no \"" << line << "\" (in this order)";
    from = static_cast<std::size_t>(at - lines.begin()) + 1;
  }
  EXPECT_EQ(ads->TimeShowAds, c.timeShowAds);
  EXPECT_EQ(applied, c.applied ? 1 : 0) << "applied once after a successful fetch, never otherwise";
  if (c.applied) {
    EXPECT_EQ(collapAdsLevels, c.collapAdsLevels);
  }

  const bool available = c.dependencies == DependencyStatus::Available;
  // With the dependencies unavailable the fetch must not even begin, which is more than failing to
  // apply its result.
  EXPECT_EQ(capture.Contains("Fetching data..."), available);
  const std::vector<std::string> events = LoggedEventNames();
  EXPECT_EQ(std::count(events.begin(), events.end(), "app_open"), available ? 1 : 0);
  EXPECT_EQ(analytics->dependencyStatus, c.dependencies);

  // No retry in the same process.
  engine.Step(30);
  EXPECT_EQ(applied, c.applied ? 1 : 0);
  // Counts lines equal to the whole text, unlike the searches above, which accept a part of a
  // line.
  EXPECT_EQ(std::count(capture.Lines().begin(), capture.Lines().end(), std::string("Fetching data...")),
            available ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, RemoteConfigTest, ::testing::ValuesIn(kCases), testing_support::CaseName());

}  // namespace
