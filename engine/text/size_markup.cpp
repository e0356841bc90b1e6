/*
 * Splits a label's text into spans of one font size by walking it once and keeping a stack of open
 * sizes. The text since the last accepted tag waits as a run; when a tag is recognised, the run
 * goes out in the size on top of the stack, and only then does the stack change.
 */
#include "engine/text/size_markup.h"

#include <charconv>

namespace eng {

namespace {

constexpr std::string_view kOpen = "<size=";
constexpr std::string_view kClose = "</size>";

// The size of a well-formed "<size=N>" at the start of REST (and its length), or 0.
float OpeningTag(std::string_view rest, size_t& length) {
  if (!rest.starts_with(kOpen)) return 0;
  const size_t end = rest.find('>', kOpen.size());
  if (end == std::string_view::npos) return 0;
  std::string_view number = rest.substr(kOpen.size(), end - kOpen.size());
  float size = 0;
  auto [stop, error] = std::from_chars(number.data(), number.data() + number.size(), size);
  // The number must fill the whole space up to ">": "<size=12px>" stops at "p" and is refused, as
  // are an empty number and "<size=0>".
  if (error != std::errc() || stop != number.data() + number.size() || size <= 0) return 0;
  length = end + 1;
  return size;
}

void Emit(std::vector<SizedSpan>& spans, std::string_view text, float size) {
  if (text.empty()) return;
  // "<size=60>a</size><size=60>b</size>" gives the single span "ab", because the empty run between
  // the tags was dropped above.
  if (!spans.empty() && spans.back().size == size) spans.back().text += text;
  else spans.push_back({std::string(text), size});
}

}  // namespace

std::vector<SizedSpan> ParseSizeMarkup(std::string_view text, float baseSize) {
  std::vector<SizedSpan> spans;
  // The bottom entry is the base size. The close branch pops only while more than one entry is
  // left, so back() is valid throughout.
  std::vector<float> sizes{baseSize};
  size_t runStart = 0;
  for (size_t i = 0; i < text.size();) {
    if (text[i] != '<') {
      ++i;
      continue;
    }
    std::string_view rest = text.substr(i);
    size_t length = 0;
    if (float size = OpeningTag(rest, length); size > 0) {
      Emit(spans, text.substr(runStart, i - runStart), sizes.back());
      sizes.push_back(size);
    } else if (rest.starts_with(kClose) && sizes.size() > 1) {
      Emit(spans, text.substr(runStart, i - runStart), sizes.back());
      sizes.pop_back();
      length = kClose.size();
    } else {
      // runStart stays put, so the "<" goes out later with the run around it.
      ++i;  // a literal "<"
      continue;
    }
    i += length;
    runStart = i;
  }
  // With base size 48, "Level <size=60>12</size> done" has given "Level " at 48 and "12" at 60;
  // this adds " done" at 48.
  Emit(spans, text.substr(runStart), sizes.back());
  return spans;
}

}  // namespace eng
