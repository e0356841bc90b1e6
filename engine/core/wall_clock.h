#pragma once
// The calendar clock: the date and the time of day, for what the game keeps by date (the daily
// login) or by age (a loaded advertisement). Game code reads it from its engine, never from the
// operating system, so that a recorded run played back later reads the times it read then. By
// default it is the machine's clock; a run that is recorded or played back follows the game
// instead: the recorded start plus the real seconds of game time since (Time::unscaledTime).
#include <chrono>
#include <optional>

namespace eng {

struct Time;

class WallClock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;

  // The machine's clock.
  WallClock() = default;
  // From START (in the time zone UTC_OFFSET east of UTC) on, with the game's real seconds.
  static WallClock Following(TimePoint start, std::chrono::seconds utcOffset) { return WallClock(start, utcOffset); }
  // The machine's time now and its time zone's offset from UTC now.
  static TimePoint MachineNow() { return std::chrono::system_clock::now(); }
  static std::chrono::seconds MachineUtcOffset();

  TimePoint Now(const Time& time) const;
  // The local calendar date now.
  std::chrono::sys_days Today(const Time& time) const;
  bool FollowsGame() const { return start_.has_value(); }

 private:
  WallClock(TimePoint start, std::chrono::seconds utcOffset) : start_(start), utcOffset_(utcOffset) {}

  std::optional<TimePoint> start_;
  std::chrono::seconds utcOffset_{0};
};

}  // namespace eng
