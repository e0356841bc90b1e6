/*
 * Supplies the local calendar date and converts dates to and from text. Both forms of Today ask
 * one shared override first, so a replaced date reaches callers with and without an engine.
 */
#include "game/core/calendar.h"

#include <ctime>

#include <fmt/format.h>

#include "engine/core/engine.h"

namespace game::calendar {
namespace {
std::function<Date()>& Override() {
  static std::function<Date()> today;
  return today;
}
}  // namespace

Date Today() {
  if (Override()) return Override()();
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm_year counts from 1900 and tm_mon from 0, so 126 and 11 become 2026-12.
  return std::chrono::year{local.tm_year + 1900} / std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)} /
         std::chrono::day{static_cast<unsigned>(local.tm_mday)};
}

Date Today(const eng::Engine& engine) {
  if (Override()) return Override()();
  return engine.Today();
}

void SetTodayForTesting(std::function<Date()> today) { Override() = std::move(today); }

std::string Format(Date date) {
  std::chrono::year_month_day ymd{date};
  return fmt::format("{:04}-{:02}-{:02}", static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
                     static_cast<unsigned>(ymd.day()));
}

std::optional<Date> Parse(const std::string& text) {
  int y = 0;
  unsigned m = 0, d = 0;
  char tail = 0;
  // The final %c catches trailing text: "2026-12-23x" converts four items instead of three and is
  // refused.
  if (std::sscanf(text.c_str(), "%4d-%2u-%2u%c", &y, &m, &d, &tail) != 3) return std::nullopt;
  std::chrono::year_month_day ymd{std::chrono::year{y}, std::chrono::month{m}, std::chrono::day{d}};
  // Without this check 2026-02-30 would turn into 2 March.
  if (!ymd.ok()) return std::nullopt;
  return Date{ymd};
}

}  // namespace game::calendar
