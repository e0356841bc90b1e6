#pragma once
// The size markup of labels: "Level <size=60>12</size> done", nestable. Anything that is not a
// well-formed size tag stays in the text as written, so a stray "<" never eats a label.
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct SizedSpan {
  std::string text;  // UTF-8
  float size = 0;    // texels

  bool operator==(const SizedSpan&) const = default;
};

// Splits TEXT into spans of one size each, BASE_SIZE outside any tag. Adjacent spans of the same
// size are merged; empty spans are dropped. A closing tag with nothing open is literal text;
// tags left open run to the end.
std::vector<SizedSpan> ParseSizeMarkup(std::string_view text, float baseSize);

}  // namespace eng
