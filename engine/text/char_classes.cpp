#include "engine/text/char_classes.h"

#include <string_view>

namespace eng::chars {

namespace {

bool In(char32_t cp, char32_t lo, char32_t hi) { return cp >= lo && cp <= hi; }
bool OneOf(char32_t cp, std::u32string_view set) { return set.find(cp) != std::u32string_view::npos; }

}  // namespace

bool IsCjk(char32_t cp) {
  return In(cp, 0x2E80, 0x2FDF)      // radicals
         || In(cp, 0x3000, 0x303F)   // CJK punctuation
         || In(cp, 0x3040, 0x30FF)   // kana
         || In(cp, 0x3100, 0x31FF)   // bopomofo, kana extensions
         || In(cp, 0x3400, 0x4DBF)   // extension A
         || In(cp, 0x4E00, 0x9FFF)   // unified ideographs
         || In(cp, 0xAC00, 0xD7AF)   // hangul
         || In(cp, 0xF900, 0xFAFF)   // compatibility ideographs
         || In(cp, 0xFE30, 0xFE4F)   // compatibility forms
         || In(cp, 0xFF00, 0xFFEF)   // full-width forms
         || In(cp, 0x20000, 0x3FFFF);
}

bool IsEmoji(char32_t cp) {
  return In(cp, 0x1F000, 0x1FAFF) || In(cp, 0x2300, 0x23FF) || In(cp, 0x2600, 0x27BF) || In(cp, 0x2B00, 0x2BFF);
}

bool ExtendsCluster(char32_t cp) {
  return In(cp, 0xFE00, 0xFE0F)       // variation selectors
         || In(cp, 0x1F3FB, 0x1F3FF)  // skin tones
         || In(cp, 0x0300, 0x036F)    // combining marks
         || cp == 0x20E3              // keycap
         || In(cp, 0xE0020, 0xE007F);  // tag sequences (subdivision flags)
}

bool IsSpace(char32_t cp) { return cp == ' ' || cp == '\t' || cp == 0x3000; }

bool CannotStartLine(char32_t cp) {
  return OneOf(cp, U"，。！？、：；」』）》〉】〕”’…‥·～,.!?:;)]}%") ||
         OneOf(cp, U"ぁぃぅぇぉっゃゅょァィゥェォッャュョー");
}

bool CannotEndLine(char32_t cp) { return OneOf(cp, U"「『（《〈【〔“‘([{$"); }

}  // namespace eng::chars
