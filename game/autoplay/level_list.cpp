/*
 * Parses the command line's level selection into an ordered list of ids. The text is split at
 * commas, each item is read as one level or a range, and ranges are expanded number by number. The
 * first bad item rejects the whole list with a message quoting it. Repeats are kept, so a level
 * written twice is listed twice.
 */
#include "game/autoplay/level_list.h"

#include <charconv>

namespace game::autoplay {

namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// "7" or "s7" (when SPECIAL is allowed), as a level.
std::optional<LevelId> ParseOne(std::string_view s) {
  LevelId id;
  if (!s.empty() && (s.front() == 's' || s.front() == 'S')) {
    id.special = true;
    s.remove_prefix(1);
  }
  if (s.empty()) return std::nullopt;
  auto [end, problem] = std::from_chars(s.data(), s.data() + s.size(), id.number);
  // The whole text must be used up, so "7x" fails, as does 0.
  if (problem != std::errc() || end != s.data() + s.size() || id.number < 1) return std::nullopt;
  return id;
}

}  // namespace

std::optional<LevelList> ParseLevelList(std::string_view text, std::string& error) {
  LevelList list;
  if (Trim(text) == "all") {
    list.all = true;
    return list;
  }
  size_t start = 0;
  // The <= gives a trailing comma one last empty item, so "1," is rejected, as is an empty text.
  while (start <= text.size()) {
    const size_t comma = std::min(text.find(',', start), text.size());
    const std::string_view item = Trim(text.substr(start, comma - start));
    start = comma + 1;
    const size_t dash = item.find('-');
    const std::optional<LevelId> first = ParseOne(Trim(item.substr(0, dash)));
    // A single level is treated as a range from itself to itself.
    const std::optional<LevelId> last = dash == std::string_view::npos ? first : ParseOne(Trim(item.substr(dash + 1)));
    if (!first || !last) {
      error = "\"" + std::string(item) + "\" is not a level, a range such as 1-4 or s1-s5, or \"all\"";
      return std::nullopt;
    }
    // "s1-5" fails here because its ends differ in kind.
    if (first->special != last->special || last->number < first->number) {
      error = "\"" + std::string(item) + "\" is not a range from a lower to a higher level of one kind";
      return std::nullopt;
    }
    for (int n = first->number; n <= last->number; ++n) list.levels.push_back({first->special, n});
  }
  return list;
}

std::string Describe(const LevelId& level) {
  return (level.special ? "special level " : "level ") + std::to_string(level.number);
}

}  // namespace game::autoplay
