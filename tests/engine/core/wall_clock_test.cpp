// The calendar clock of a recorded or played-back run: its start plus the game's real seconds, in
// the recorded time zone, so a replay reads the dates the recorded run read, midnight included.
#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/time.h"
#include "engine/core/wall_clock.h"

namespace {

using namespace std::chrono;

TEST(WallClockTest, AFollowingClockRunsWithTheGamesRealSecondsInItsTimeZone) {
  // 23:59:30 UTC on 23 December 2026.
  const system_clock::time_point start = sys_days{year{2026} / 12 / 23} + hours(23) + minutes(59) + seconds(30);
  struct Case {
    const char* what;
    seconds utcOffset;
    double played;  // real seconds of game time
    sys_days today;
  };
  const Case cases[] = {
      {"at the start, in UTC", seconds(0), 0, sys_days{year{2026} / 12 / 23}},
      {"past midnight after 31 s", seconds(0), 31, sys_days{year{2026} / 12 / 24}},
      {"eight hours east it is the next day already", hours(8), 0, sys_days{year{2026} / 12 / 24}},
      {"five hours west it is still evening", -hours(5), 31, sys_days{year{2026} / 12 / 23}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const eng::WallClock clock = eng::WallClock::Following(start, c.utcOffset);
    eng::Time time;
    time.unscaledTime = c.played;
    time.time = c.played / 4;  // a paused or slowed game clock does not matter
    EXPECT_TRUE(clock.FollowsGame());
    EXPECT_EQ(clock.Today(time), c.today);
    EXPECT_EQ(floor<milliseconds>(clock.Now(time)), floor<milliseconds>(start + duration_cast<system_clock::duration>(duration<double>(c.played))));
  }
}

}  // namespace
