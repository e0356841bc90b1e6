#pragma once
// What the line breaker needs to know of a character.
namespace eng::chars {

// Chinese, Japanese and Korean characters and their full-width punctuation: a line may break
// before or after any of them.
bool IsCjk(char32_t cp);
// Pictographs drawn from the emoji font when it has them; they break like CJK.
bool IsEmoji(char32_t cp);
// Joins the character before it into one cluster (variation selectors, skin tones, combining
// marks; a zero-width joiner and what follows it are joined by the caller).
bool ExtendsCluster(char32_t cp);
constexpr char32_t kZeroWidthJoiner = 0x200D;
bool IsSpace(char32_t cp);
// Closing punctuation that may not start a line, and opening brackets that may not end one.
bool CannotStartLine(char32_t cp);
bool CannotEndLine(char32_t cp);

}  // namespace eng::chars
