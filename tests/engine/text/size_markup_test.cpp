/*
 * Checks how ParseSizeMarkup cuts a string with size tags into spans of text and size, starting
 * from a base size of 40. Each row of the table runs as a test of its own, and the PrintTo
 * overloads make a failing row or span readable.
 */
#include "engine/text/size_markup.h"

#include <gtest/gtest.h>
#include "tests/support/case_name.h"

namespace eng {
// Stands in the namespace of SizedSpan because the test framework finds it through the argument's
// type.
void PrintTo(const SizedSpan& span, std::ostream* out) { *out << '"' << span.text << "\"@" << span.size; }
}  // namespace eng

namespace {

using eng::ParseSizeMarkup;
using eng::SizedSpan;

struct MarkupCase {
  const char* text;
  std::vector<SizedSpan> expected;
};
void PrintTo(const MarkupCase& c, std::ostream* os) { *os << c.text; }

class SizeMarkup : public testing::TestWithParam<MarkupCase> {};

TEST_P(SizeMarkup, SplitsTextIntoSpansOfOneSize) {
  EXPECT_EQ(ParseSizeMarkup(GetParam().text, 40), GetParam().expected) << GetParam().text;
}

// Closing a tag returns to the size around it: in the nested row c goes back to 20 and d to 40.
// Neighbours of equal size join into one span, and empty ones vanish.
INSTANTIATE_TEST_SUITE_P(
    Cases, SizeMarkup,
    testing::Values(
        MarkupCase{"plain 文字", {{"plain 文字", 40}}},
        MarkupCase{"", {}},
        MarkupCase{"关卡 <size=60>12</size> 完成", {{"关卡 ", 40}, {"12", 60}, {" 完成", 40}}},
        MarkupCase{"<size=20>a<size=80>B</size>c</size>d", {{"a", 20}, {"B", 80}, {"c", 20}, {"d", 40}}},
        MarkupCase{"<size=12.5>half</size>", {{"half", 12.5f}}},
        MarkupCase{"open <size=60>to the end", {{"open ", 40}, {"to the end", 60}}},
        MarkupCase{"stray </size> close", {{"stray </size> close", 40}}},
        MarkupCase{"<size=40>same</size> size", {{"same size", 40}}},
        MarkupCase{"<size=60></size>empty", {{"empty", 40}}},
        // Not size tags: left as written.
        MarkupCase{"a < b > c", {{"a < b > c", 40}}},
        MarkupCase{"<size=big>x</size>", {{"<size=big>x</size>", 40}}},
        MarkupCase{"<size=>x", {{"<size=>x", 40}}},
        MarkupCase{"<size=-5>x", {{"<size=-5>x", 40}}},
        MarkupCase{"<size=60", {{"<size=60", 40}}},
        MarkupCase{"<b>bold</b>", {{"<b>bold</b>", 40}}}),
                         testing_support::CaseName());

}  // namespace
