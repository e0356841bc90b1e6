#pragma once
// Every event the game reports to analytics and attribution, by name, with the names of their
// parameters and fixed values. Dashboards and funnels are keyed on these texts, so each is spelled
// here once; callers build names with these functions and never write them out. The analytics
// controller's own events (level start, complete, fail and skip, currency spent) join them here.
#include <string>

#include <fmt/format.h>

namespace game {

namespace event_name {

// A level number as names and parameters carry it: decimal with at least three digits,
// zero-padded (7 → "007", 1000 → "1000").
inline std::string Nnn(int level) { return fmt::format("{:03}", level); }

// ---- Analytics ------------------------------------------------------------------------------
// Right after a level's first win.
inline std::string Checkpoint(int level) { return "checkpoint_" + Nnn(level); }
// The hint video granted its reward.
inline std::string HintLevel(int level) { return "hint_level_" + Nnn(level); }
// The player asked to skip the level.
inline std::string SkipLevel(int level) { return "skip_level_" + Nnn(level); }

// ---- Attribution ----------------------------------------------------------------------------
// With every first win, and again with the plain level number on every tenth level.
inline constexpr char kLevelAchieved[] = "af_level_achieved";
inline std::string LevelAchievedMilestone(int level) { return kLevelAchieved + ("_" + std::to_string(level)); }

}  // namespace event_name

namespace event_param {
inline constexpr char kLevel[] = "level";
inline constexpr char kAfLevel[] = "af_level";
}  // namespace event_param

// Fixed values sent with the currency events.
namespace event_value {
inline constexpr char kCash[] = "cash";
inline constexpr char kBonusCoinSource[] = "x5watchads";
}  // namespace event_value

}  // namespace game
