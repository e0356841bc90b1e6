#pragma once
// Today's local calendar date, replaceable so tests can move the clock.
#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace eng {
class Engine;
}

namespace game::calendar {

using Date = std::chrono::sys_days;

// The local date now, unless a test replaced it: of the machine's clock, or of ENGINE's calendar
// clock (which a recorded or played-back run sets).
Date Today();
Date Today(const eng::Engine& engine);
void SetTodayForTesting(std::function<Date()> today);  // nullptr restores the real clock

// "2026-12-23"; nullopt for text that is not such a date.
std::string Format(Date date);
std::optional<Date> Parse(const std::string& text);

}  // namespace game::calendar
