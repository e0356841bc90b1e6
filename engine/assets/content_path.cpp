/*
 * Checks a path from left to right and returns the first broken rule as a phrase without a
 * subject, or nullopt.
 */
#include "engine/assets/content_path.h"

#include <algorithm>

namespace eng {

std::optional<std::string> ContentPathProblem(std::string_view path) {
  if (path.empty()) return "is empty";
  if (path.front() == '/' || path.find(':') != std::string_view::npos) return "must be relative to content/";
  if (path.find('\\') != std::string_view::npos) return "must separate folders with \"/\"";
  // Also runs when start equals the size, so "a/" yields a last, empty part and is refused.
  for (size_t start = 0; start <= path.size();) {
    const size_t end = std::min(path.find('/', start), path.size());
    const std::string_view part = path.substr(start, end - start);
    if (part.empty()) return "has an empty folder name";
    if (part == "." || part == "..") return "must stay inside content/ (no \".\" or \"..\")";
    start = end + 1;
  }
  return std::nullopt;
}

}  // namespace eng
