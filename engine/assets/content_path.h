#pragma once
// The one rule for a path written in a content file (a template, a picture, a sound): relative,
// "/" between folders, and no part that is empty, "." or "..", so it can never name a file
// outside the folder it is read from.
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// Why PATH breaks the rule, or nothing when it keeps it.
std::optional<std::string> ContentPathProblem(std::string_view path);

}  // namespace eng
