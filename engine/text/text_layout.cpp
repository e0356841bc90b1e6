/*
 * Breaks styled text into positioned lines of runs. LayoutText splits the text into size spans,
 * Atomise turns these into measured clusters, BreakParagraph groups the clusters of each paragraph
 * into lines by index range, and BuildLine joins them into runs. Vertical positions follow once
 * the lines exist, and horizontal offsets last, since they need the widest line. Ranges are half
 * open and index the one atom list, which must not change while they are in use.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "engine/text/char_classes.h"
#include "engine/text/size_markup.h"
#include "engine/text/utf8.h"

namespace eng {

namespace {

// One unbreakable character cluster (an emoji with its modifiers counts as one).
struct Atom {
  // For a newline the text stays empty and the width 0; the size is still set, as it gives an
  // empty line its height.
  std::string text;
  char32_t first = 0;
  int size = 0;
  FontFace face = FontFace::Main;
  bool space = false;
  bool newline = false;
  float width = 0;
};

bool BreaksLikeCjk(char32_t cp) { return chars::IsCjk(cp) || chars::IsEmoji(cp); }
bool IsRegionalIndicator(char32_t cp) { return cp >= 0x1F1E6 && cp <= 0x1F1FF; }

// Whether a line may end between A and B.
bool BreakBetween(const Atom& a, const Atom& b) {
  if (b.space) return false;  // spaces hang at the end of the line they follow
  // Tested before the space rule, so a closing bracket that follows a space still can't begin a
  // line.
  if (chars::CannotStartLine(b.first) || chars::CannotEndLine(a.first)) return false;
  if (a.space) return true;
  return BreaksLikeCjk(a.first) || BreaksLikeCjk(b.first);
}

// Remembers widths by face, size and text for the length of one LayoutText call, so a repeated
// character is measured once.
class Measure {
 public:
  explicit Measure(TextMeasurer& m) : m_(m) {}
  float Width(FontFace face, int size, const std::string& text) {
    auto key = std::make_tuple(face, size, text);
    auto it = widths_.find(key);
    if (it == widths_.end()) it = widths_.emplace(key, m_.Width(face, size, text)).first;
    return it->second;
  }
  FontMetrics Metrics(FontFace face, int size) { return m_.Metrics(face, size); }
  FontFace FaceFor(char32_t cp) { return m_.FaceFor(cp); }

 private:
  TextMeasurer& m_;
  std::map<std::tuple<FontFace, int, std::string>, float> widths_;
};

std::vector<Atom> Atomise(const std::vector<SizedSpan>& spans, Measure& measure) {
  std::vector<Atom> atoms;
  for (const SizedSpan& span : spans) {
    // Fonts are asked for whole sizes, so the span's size is rounded and kept at 1 or more.
    const int size = std::max(1, static_cast<int>(std::lround(span.size)));
    const std::string_view text = span.text;
    for (size_t i = 0; i < text.size();) {
      const size_t start = i;
      const char32_t cp = utf8::Next(text, i);
      // Dropping "\r" makes "\r\n" count as a single line break.
      if (cp == '\r') continue;
      Atom atom;
      atom.first = cp;
      atom.size = size;
      if (cp == '\n') {
        atom.newline = true;
        atoms.push_back(std::move(atom));
        continue;
      }
      // Pull in what belongs to this character: modifiers, joined emoji, the second flag letter.
      for (size_t j = i; j < text.size();) {
        size_t k = j;
        const char32_t next = utf8::Next(text, k);
        if (chars::ExtendsCluster(next)) {
          j = k;
        } else if (next == chars::kZeroWidthJoiner && k < text.size()) {
          // The character after a joiner belongs to the cluster whatever it is; the loop then goes
          // on to pick up its modifiers.
          utf8::Next(text, k);
          j = k;
        } else if (IsRegionalIndicator(cp) && IsRegionalIndicator(next) && j == i) {
          j = k;
        } else {
          break;
        }
        i = j;
      }
      atom.space = chars::IsSpace(cp);
      // A tab is measured and drawn as one space.
      atom.text = cp == '\t' ? std::string(" ") : std::string(text.substr(start, i - start));
      atom.face = measure.FaceFor(cp);
      atom.width = measure.Width(atom.face, atom.size, atom.text);
      atoms.push_back(std::move(atom));
    }
  }
  return atoms;
}

struct Range {
  size_t begin, end;
};

// Greedy filling of one paragraph (no newlines inside) into lines of at most MAX_WIDTH.
std::vector<Range> BreakParagraph(const std::vector<Atom>& atoms, Range paragraph, float maxWidth) {
  std::vector<Range> lines;
  // An empty paragraph still yields one empty range, which becomes a blank line with a height.
  if (paragraph.begin == paragraph.end) return {paragraph};
  // Segments run from one break opportunity to the next; spaces trail them.
  std::vector<Range> segments;
  size_t start = paragraph.begin;
  for (size_t i = paragraph.begin + 1; i < paragraph.end; ++i)
    if (BreakBetween(atoms[i - 1], atoms[i])) {
      segments.push_back({start, i});
      start = i;
    }
  segments.push_back({start, paragraph.end});

  // Trailing spaces don't count when testing whether a segment fits, but they do count in
  // lineWidth once another segment follows them.
  auto visibleWidth = [&](Range r) {
    size_t end = r.end;
    while (end > r.begin && atoms[end - 1].space) --end;
    float w = 0;
    for (size_t i = r.begin; i < end; ++i) w += atoms[i].width;
    return w;
  };
  auto fullWidth = [&](Range r) {
    float w = 0;
    for (size_t i = r.begin; i < r.end; ++i) w += atoms[i].width;
    return w;
  };

  Range line{paragraph.begin, paragraph.begin};
  float lineWidth = 0;  // with the trailing spaces of its last segment
  for (Range seg : segments) {
    const float visible = visibleWidth(seg);
    const bool empty = line.begin == line.end;
    // With atoms 10 wide, "ab " puts 30 on the line and "cd" needs 20 more: at a limit of 50 both
    // fit, at 40 "cd" starts a new line. The test for an empty line keeps a blank one from being
    // emitted before the first segment.
    if (maxWidth > 0 && !empty && lineWidth + visible > maxWidth) {
      lines.push_back(line);
      line = {seg.begin, seg.begin};
      lineWidth = 0;
    }
    if (maxWidth > 0 && line.begin == line.end && visible > maxWidth) {
      // A word wider than the whole line: cut it where it fills the line.
      size_t i = seg.begin;
      while (i < seg.end) {
        // Each piece takes at least one atom, even one wider than the limit, so the loop moves
        // forward.
        size_t cut = i + 1;
        float w = atoms[i].width;
        while (cut < seg.end && !atoms[cut].space && w + atoms[cut].width <= maxWidth) w += atoms[cut++].width;
        Range piece{i, cut};
        // The last piece is not emitted but becomes the current line, so later segments can join
        // it. With atoms 10 wide and a limit of 35, "abcdefgh " gives "abc" and "def", and "gh "
        // stays open with a width of 30.
        if (cut >= seg.end || std::all_of(atoms.begin() + static_cast<long>(cut), atoms.begin() + static_cast<long>(seg.end),
                                          [](const Atom& a) { return a.space; })) {
          line = {i, seg.end};
          lineWidth = fullWidth(line);
          break;
        }
        lines.push_back(piece);
        i = cut;
      }
      continue;
    }
    line.end = seg.end;
    lineWidth += fullWidth(seg);
  }
  lines.push_back(line);
  return lines;
}

TextLine BuildLine(const std::vector<Atom>& atoms, Range range, int emptySize, Measure& measure) {
  TextLine line;
  size_t end = range.end;
  while (end > range.begin && atoms[end - 1].space) --end;
  for (size_t i = range.begin; i < end; ++i) {
    const Atom& a = atoms[i];
    // A new run starts only where the face or the size changes, so neighbouring atoms are measured
    // and drawn as one string.
    if (line.runs.empty() || line.runs.back().face != a.face || line.runs.back().size != a.size)
      line.runs.push_back({a.face, a.size, {}, 0, 0});
    line.runs.back().text += a.text;
  }
  FontMetrics metrics;
  // A line that is empty or holds only spaces has no runs, so its height comes from the main face.
  if (line.runs.empty()) metrics = measure.Metrics(FontFace::Main, emptySize);
  for (TextRun& run : line.runs) {
    run.x = line.width;
    // The joined text is measured afresh, since its width may differ from the sum of its atoms.
    run.width = measure.Width(run.face, run.size, run.text);
    line.width += run.width;
    const FontMetrics m = measure.Metrics(run.face, run.size);
    metrics.ascent = std::max(metrics.ascent, m.ascent);
    metrics.descent = std::max(metrics.descent, m.descent);
    metrics.height = std::max(metrics.height, m.height);
  }
  line.height = std::max(metrics.height, metrics.ascent + metrics.descent);
  // The largest ascent sets the baseline, so runs of different sizes stand on the same one. It
  // counts from the line's own top until LayoutText adds the line's position.
  line.baseline = metrics.ascent;
  return line;
}

}  // namespace

std::string TextLine::Text() const {
  std::string out;
  for (const TextRun& run : runs) out += run.text;
  return out;
}

TextLayout LayoutText(std::string_view text, const TextStyle& style, float maxWidth, TextMeasurer& measurer) {
  Measure measure(measurer);
  const std::vector<SizedSpan> spans =
      style.markup ? ParseSizeMarkup(text, style.size) : std::vector<SizedSpan>{{std::string(text), style.size}};
  const std::vector<Atom> atoms = Atomise(spans, measure);
  const float width = style.wrap ? maxWidth : 0;
  const int baseSize = std::max(1, static_cast<int>(std::lround(style.size)));

  TextLayout layout;
  size_t start = 0;
  // The extra step past the last atom closes the final paragraph: empty text gives one blank line,
  // and "a\n" gives two lines.
  for (size_t i = 0; i <= atoms.size(); ++i) {
    if (i < atoms.size() && !atoms[i].newline) continue;
    // An empty line is as tall as the text at its newline.
    const int emptySize = i < atoms.size() ? atoms[i].size : start > 0 ? atoms[start - 1].size : baseSize;
    for (Range r : BreakParagraph(atoms, {start, i}, width)) layout.lines.push_back(BuildLine(atoms, r, emptySize, measure));
    start = i + 1;
  }

  const float spacing = std::max(0.0f, style.lineSpacing);
  float top = 0;
  for (TextLine& line : layout.lines) {
    const float natural = line.height;
    line.height = natural * spacing;
    line.top = top;
    // The spacing is split evenly above and below: a natural height of 50 at spacing 1.2 becomes
    // 60, and the baseline moves down by 5.
    line.baseline += top + (line.height - natural) * 0.5f;
    top += line.height;
    layout.width = std::max(layout.width, line.width);
  }
  layout.height = top;
  // Lines align against the widest line, not the box: centred, a 120 wide line in a 200 wide block
  // starts at 40. PlaceBlock later puts the block in the box.
  for (TextLine& line : layout.lines) line.offsetX = AlignOffset(layout.width, line.width, Fraction(style.hAlign));
  return layout;
}

float AlignOffset(float room, float size, float fraction) { return (room - size) * fraction; }

Vec2 PlaceBlock(Vec2 box, Vec2 block, HAlign h, VAlign v) {
  return {AlignOffset(box.x, block.x, Fraction(h)), AlignOffset(box.y, block.y, Fraction(v))};
}

}  // namespace eng
