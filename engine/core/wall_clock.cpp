/*
 * Reads the machine clock while start_ is empty; otherwise time and date are computed from start_,
 * game time and utcOffset_ alone, which makes them repeatable.
 */
#include "engine/core/wall_clock.h"

#include <ctime>

#include "engine/core/time.h"

namespace eng {

std::chrono::seconds WallClock::MachineUtcOffset() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // Seconds east of UTC, daylight saving included.
  return std::chrono::seconds(local.tm_gmtoff);
}

WallClock::TimePoint WallClock::Now(const Time& time) const {
  if (!start_) return MachineNow();
  return *start_ + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                       std::chrono::duration<double>(time.unscaledTime));
}

std::chrono::sys_days WallClock::Today(const Time& time) const {
  if (!start_) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return std::chrono::year{local.tm_year + 1900} / std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)} /
           std::chrono::day{static_cast<unsigned>(local.tm_mday)};
  }
  // The offset is added before cutting to days: 23:30 UTC at +7200 s is 01:30 on the next date.
  return std::chrono::floor<std::chrono::days>(Now(time) + utcOffset_);
}

}  // namespace eng
