#pragma once
// Line layout of a label: spans of text broken into lines to a width, with our own line breaking
// (SDL_ttf's wrapping cannot break Chinese). Between two CJK characters a line may break anywhere;
// Latin words stay whole unless one alone is wider than the line; "\n" always breaks; closing
// punctuation (，。！？、：；」 …) never starts a line and opening brackets never end one.
// Everything is in texels, y down from the top of the block.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/text/text_style.h"

namespace eng {

enum class FontFace { Main, Emoji };

struct FontMetrics {
  float ascent = 0;   // above the baseline
  float descent = 0;  // below the baseline, positive
  float height = 0;   // natural line height
};

// What the layout needs to know of fonts; the real one is Fonts, tests use fixed widths.
class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  // Which face draws the character cluster starting with CP.
  virtual FontFace FaceFor(char32_t cp) = 0;
  virtual float Width(FontFace face, int size, std::string_view utf8) = 0;
  virtual FontMetrics Metrics(FontFace face, int size) = 0;
};

// A stretch of one line in one face and size.
struct TextRun {
  FontFace face = FontFace::Main;
  int size = 0;
  std::string text;  // UTF-8
  float x = 0;       // from the line's left edge
  float width = 0;
};

struct TextLine {
  std::vector<TextRun> runs;
  float width = 0;     // without trailing spaces
  float top = 0;       // from the top of the block
  float baseline = 0;  // from the top of the block
  float height = 0;
  float offsetX = 0;   // of the line within the block, by the horizontal alignment

  std::string Text() const;  // the runs joined, for checks and messages
};

struct TextLayout {
  std::vector<TextLine> lines;
  float width = 0;   // the widest line
  float height = 0;  // top of the first line to the bottom of the last

  Vec2 Size() const { return {width, height}; }
};

// Lays out TEXT (with size markup when the style asks) in lines no wider than MAX_WIDTH texels
// (<= 0 or style.wrap false: only explicit breaks).
TextLayout LayoutText(std::string_view text, const TextStyle& style, float maxWidth, TextMeasurer& measurer);

// The offset of a span of SIZE within a room of ROOM along one axis: 0 at the start, half the
// spare room centred, all of it at the end (negative when the span overflows the room).
float AlignOffset(float room, float size, float fraction);
inline float Fraction(HAlign a) { return a == HAlign::Left ? 0.0f : a == HAlign::Center ? 0.5f : 1.0f; }
inline float Fraction(VAlign a) { return a == VAlign::Top ? 0.0f : a == VAlign::Middle ? 0.5f : 1.0f; }

// The top-left of a block of BLOCK size inside a box of BOX size (both texels, y down).
Vec2 PlaceBlock(Vec2 box, Vec2 block, HAlign h, VAlign v);

}  // namespace eng
