/*
 * Checks how a string becomes positioned lines and runs, mostly with a measurer whose widths can
 * be added up by hand, so the expected numbers follow from the font size and not from a font file.
 * A test hands LayoutText a text, a TextStyle, a width and a measurer, then reads back the lines,
 * their runs and the size of the block. Line breaking and horizontal alignment are driven by case
 * tables, and placing a finished block in a box is checked without any text. The Fonts tests at
 * the end swap in the real fonts, where tolerances and bounds replace exact values.
 */
#include "engine/text/text_layout.h"

#include <gtest/gtest.h>

#include "engine/text/char_classes.h"
#include "engine/text/fonts.h"
#include "engine/text/utf8.h"
#include "tests/support/case_name.h"

namespace {

using namespace eng;

// Widths a test can add up by hand: a CJK character or emoji is SIZE wide, a space a quarter,
// anything else half. Lines are SIZE tall, the baseline at 0.8 of it.
class FixedMeasurer : public TextMeasurer {
 public:
  FontFace FaceFor(char32_t cp) override { return chars::IsEmoji(cp) ? FontFace::Emoji : FontFace::Main; }
  // utf8::Next moves i past the character it decodes, which is why the loop header has no
  // increment. The face is ignored, so widths depend on the characters and the size alone.
  float Width(FontFace, int size, std::string_view text) override {
    float w = 0;
    for (size_t i = 0; i < text.size();) {
      const char32_t cp = utf8::Next(text, i);
      // Marks that extend a cluster, and the joiner between its parts, add no width of their own;
      // the characters they are attached to still count.
      if (chars::ExtendsCluster(cp) || cp == chars::kZeroWidthJoiner) continue;
      // The float divisors matter because size is an int: at size 10 a space is 2.5 wide, not 2.
      w += chars::IsCjk(cp) || chars::IsEmoji(cp) ? size : cp == ' ' ? size / 4.0f : size / 2.0f;
    }
    return w;
  }
  // At size 20 this gives ascent 16, descent 4 and height 20, at size 40 it gives 32, 8 and 40;
  // the tops and baselines expected further down are built from these.
  FontMetrics Metrics(FontFace, int size) override { return {size * 0.8f, size * 0.2f, static_cast<float>(size)}; }
};

// Reduces a layout to the text of its lines, for tests that care only where the breaks fall. A
// width of 0 means no limit, so only newlines split the text.
std::vector<std::string> Lines(std::string_view text, float width, TextStyle style = {}) {
  FixedMeasurer m;
  std::vector<std::string> out;
  for (const TextLine& line : LayoutText(text, style, width, m).lines) out.push_back(line.Text());
  return out;
}

// The other style fields keep their defaults, so a test that changes one more field shows the
// effect of that field alone.
TextStyle Sized(float size) {
  TextStyle s;
  s.size = size;
  return s;
}

struct BreakCase {
  const char* what;
  const char* text;
  float width;
  std::vector<std::string> lines;
};
void PrintTo(const BreakCase& c, std::ostream* os) { *os << c.what; }

class LineBreaking : public testing::TestWithParam<BreakCase> {};

// Size 20: CJK 20, Latin 10, space 5.
TEST_P(LineBreaking, BreaksLikeAChineseLabel) {
  EXPECT_EQ(Lines(GetParam().text, GetParam().width, Sized(20)), GetParam().lines) << GetParam().text;
}

// Worked at size 20: "hello world" is 50 + 5 + 50 = 105 and fits in 110, but a space and "foo"
// would bring it to 140. "Supercal" is exactly 80 wide and still fits in 80, so the limit is
// inclusive. In 40, 你好 already fills the line and leaves no room for the comma, so 好 moves down
// with it. Spaces at a break are dropped from the line's text, and a newline at the very end
// leaves one empty line.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineBreaking,
    testing::Values(
        BreakCase{"fits on one line", "关卡 12 Level up！", 1000, {"关卡 12 Level up！"}},
        BreakCase{"latin words stay whole", "关卡 12 Level up！", 100, {"关卡 12", "Level up！"}},
        BreakCase{"punctuation stays with its word", "关卡 12 Level up！", 80, {"关卡 12", "Level", "up！"}},
        BreakCase{"between any two CJK characters", "找到隐藏的猫", 60, {"找到隐", "藏的猫"}},
        BreakCase{"comma never starts a line", "你好，世界。", 40, {"你", "好，", "世", "界。"}},
        BreakCase{"full stop pulled back", "你好，世界。", 60, {"你好，", "世界。"}},
        BreakCase{"colon and quote", "提示：「点我」", 60, {"提示：", "「点", "我」"}},
        BreakCase{"opening bracket never ends a line", "他说「走」", 60, {"他说", "「走」"}},
        BreakCase{"digits between CJK", "第12关开始", 60, {"第12关", "开始"}},
        BreakCase{"latin words by spaces", "hello world foo", 110, {"hello world", "foo"}},
        BreakCase{"spaces hang at the line end", "ab   cd", 35, {"ab", "cd"}},
        BreakCase{"a word wider than the line is cut", "Supercalifragilistic", 80, {"Supercal", "ifragili", "stic"}},
        BreakCase{"emoji break like CJK", "找🐱猫", 40, {"找🐱", "猫"}},
        BreakCase{"an emoji sequence is one character", "👍🏽👨‍👩‍👧", 20, {"👍🏽", "👨‍👩‍👧"}},
        BreakCase{"explicit newlines", "第一行\n第二行", 0, {"第一行", "第二行"}},
        BreakCase{"empty lines are kept", "a\n\nb\n", 0, {"a", "", "b", ""}},
        BreakCase{"no width: no wrapping", "找到隐藏的猫 and more", 0, {"找到隐藏的猫 and more"}}),
    [](const testing::TestParamInfo<BreakCase>& param) {
      std::string name = param.param.what;
      // GoogleTest refuses test names with spaces or punctuation, so "colon and quote" becomes
      // colon_and_quote. The cast is needed because isalnum is undefined for negative char values.
      for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return name;
    });

TEST(LineBreaking, WrapOffKeepsLinesWhole) {
  // The text is 6 × 20 = 120 wide against a width of 30, so only the wrap flag can keep it on one
  // line.
  TextStyle style = Sized(20);
  style.wrap = false;
  EXPECT_EQ(Lines("找到隐藏的猫", 30, style), std::vector<std::string>{"找到隐藏的猫"});
}

TEST(LineBreaking, SizeMarkupChangesWidthsAndHeights) {
  FixedMeasurer m;
  TextLayout layout = LayoutText("<size=40>大</size>小", Sized(20), 50, m);
  ASSERT_EQ(layout.lines.size(), 2u);
  EXPECT_EQ(layout.lines[0].Text(), "大");
  EXPECT_FLOAT_EQ(layout.lines[0].width, 40);
  EXPECT_FLOAT_EQ(layout.lines[0].height, 40);
  EXPECT_FLOAT_EQ(layout.lines[1].height, 20);
  EXPECT_FLOAT_EQ(layout.lines[1].top, 40);
  EXPECT_FLOAT_EQ(layout.height, 60);

  // With markup off the tags are ordinary characters and come back as part of the line's text.
  TextStyle literal = Sized(20);
  literal.markup = false;
  EXPECT_EQ(LayoutText("<size=40>大</size>", literal, 0, m).lines[0].Text(), "<size=40>大</size>");
}

TEST(TextLayoutGeometry, RunsLinesAndBaselines) {
  FixedMeasurer m;
  // A line of two sizes: one run per size, placed side by side, on the taller baseline.
  TextLayout layout = LayoutText("ab<size=40>CD</size>ef  \n中", Sized(20), 0, m);
  // ASSERT rather than EXPECT, because the indexing below would run past the end if the count were
  // wrong.
  ASSERT_EQ(layout.lines.size(), 2u);
  const TextLine& first = layout.lines[0];
  ASSERT_EQ(first.runs.size(), 3u);
  EXPECT_EQ(first.runs[1].text, "CD");
  EXPECT_EQ(first.runs[1].size, 40);
  // "ab" takes 2 × 10 = 20, so "CD" starts there; it takes 2 × 20 = 40, so "ef" starts at 60 and
  // ends at 80.
  EXPECT_FLOAT_EQ(first.runs[1].x, 20);
  EXPECT_FLOAT_EQ(first.runs[2].x, 60);
  EXPECT_FLOAT_EQ(first.width, 80);  // trailing spaces do not count
  // The taller size sets the baseline, 0.8 × 40 = 32. The next line starts at 40 and has its own
  // at 40 + 16 = 56.
  EXPECT_FLOAT_EQ(first.baseline, 32);
  EXPECT_FLOAT_EQ(layout.lines[1].top, 40);
  EXPECT_FLOAT_EQ(layout.lines[1].baseline, 56);
  EXPECT_FLOAT_EQ(layout.width, 80);
  EXPECT_FLOAT_EQ(layout.height, 60);
}

TEST(TextLayoutGeometry, EmojiGetTheirOwnRuns) {
  FixedMeasurer m;
  const TextLayout layout = LayoutText("猫🐱猫", Sized(20), 0, m);
  // A run has a single face, so the emoji splits the text in three even though the size stays the
  // same.
  ASSERT_EQ(layout.lines[0].runs.size(), 3u);
  EXPECT_EQ(layout.lines[0].runs[1].face, FontFace::Emoji);
  EXPECT_FLOAT_EQ(layout.lines[0].runs[2].x, 40);
}

TEST(TextLayoutGeometry, LineSpacingStretchesEveryLine) {
  FixedMeasurer m;
  TextStyle style = Sized(20);
  style.lineSpacing = 1.5f;
  const TextLayout layout = LayoutText("一\n二", style, 0, m);
  // A line takes 20 × 1.5 = 30. The last one is stretched too, which is why the block is 60 tall
  // and not 50.
  EXPECT_FLOAT_EQ(layout.lines[1].top, 30);
  EXPECT_FLOAT_EQ(layout.lines[1].baseline, 30 + 5 + 16);  // the extra space split above and below
  EXPECT_FLOAT_EQ(layout.height, 60);
}

struct AlignCase {
  HAlign h;
  float expectedOffset;  // of the 20-wide second line in the 60-wide block
};
// The enum value is used as an index, so the names must stand in the same order as the
// enumerators.
void PrintTo(const AlignCase& c, std::ostream* os) { *os << eng::EnumNames<HAlign>::names[static_cast<int>(c.h)]; }

class LineAlignment : public testing::TestWithParam<AlignCase> {};

TEST_P(LineAlignment, OffsetsEachLineInTheBlock) {
  FixedMeasurer m;
  TextStyle style = Sized(20);
  style.hAlign = GetParam().h;
  // Without a width the block is as wide as its widest line, 3 × 20 = 60. That leaves 40 beside
  // the second line: none of it goes before the line on the left, half when centred, all on the
  // right.
  const TextLayout layout = LayoutText("一二三\n四", style, 0, m);
  EXPECT_FLOAT_EQ(layout.lines[0].offsetX, 0);
  EXPECT_FLOAT_EQ(layout.lines[1].offsetX, GetParam().expectedOffset);
}

INSTANTIATE_TEST_SUITE_P(Cases, LineAlignment,
                         testing::Values(AlignCase{HAlign::Left, 0}, AlignCase{HAlign::Center, 20},
                                         AlignCase{HAlign::Right, 40}),
                         testing_support::CaseName());

TEST(PlaceBlock, AlignsTheBlockInItsBox) {
  struct Case {
    HAlign h;
    VAlign v;
    Vec2 expected;
  };
  // The room left over is 150 across and 60 down, and halves of these give {75, 30}. Vertical
  // offsets grow downwards from the top of the box.
  const Vec2 box{200, 100}, block{50, 40};
  for (Case c : {Case{HAlign::Left, VAlign::Top, {0, 0}}, Case{HAlign::Center, VAlign::Middle, {75, 30}},
                 Case{HAlign::Right, VAlign::Bottom, {150, 60}}, Case{HAlign::Right, VAlign::Top, {150, 0}}}) {
    const Vec2 at = PlaceBlock(box, block, c.h, c.v);
    EXPECT_FLOAT_EQ(at.x, c.expected.x);
    EXPECT_FLOAT_EQ(at.y, c.expected.y);
  }
  // Text wider than its box overflows on both sides when centred.
  EXPECT_FLOAT_EQ(AlignOffset(100, 140, 0.5f), -20);
}

// The real fonts: the label font draws Chinese and Latin, the emoji font the emoji.
TEST(Fonts, PickAFacePerCharacterAndMeasureIt) {
  Fonts& fonts = Fonts::Default();
  EXPECT_EQ(fonts.FaceFor(U'关'), FontFace::Main);
  EXPECT_EQ(fonts.FaceFor(U'a'), FontFace::Main);
  EXPECT_EQ(fonts.FaceFor(U'🐱'), FontFace::Emoji);
  EXPECT_EQ(fonts.FaceFor(U'⭐'), FontFace::Emoji);
  const float cjk = fonts.Width(FontFace::Main, 48, "关"), latin = fonts.Width(FontFace::Main, 48, "a");
  // A real font's advance need not equal the size asked for, hence the margin of 4.
  EXPECT_NEAR(cjk, 48, 4);
  EXPECT_GT(latin, 10);
  EXPECT_LT(latin, cjk);
  // Emoji are scaled from the one strike to the asked size.
  EXPECT_NEAR(fonts.Width(FontFace::Emoji, 48, "🐱"), 2 * fonts.Width(FontFace::Emoji, 24, "🐱"), 1);
  const FontMetrics metrics = fonts.Metrics(FontFace::Main, 48);
  EXPECT_GT(metrics.ascent, metrics.descent);
  // The allowance of 1 leaves room for rounding in the font's metrics.
  EXPECT_GE(metrics.height, metrics.ascent + metrics.descent - 1);
}

TEST(Fonts, LayOutAMixedLabel) {
  TextStyle style;
  style.size = 48;
  const TextLayout layout = LayoutText("关卡 12 Level up！找到🐱", style, 300, Fonts::Default());
  ASSERT_GE(layout.lines.size(), 2u);
  for (const TextLine& line : layout.lines) EXPECT_LE(line.width, 300) << line.Text();
  // rfind starting at position 0 can only match at the start, so this is a prefix check.
  EXPECT_EQ(layout.lines[0].Text().rfind("关卡", 0), 0u);
}

}  // namespace
