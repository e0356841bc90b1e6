#pragma once
// UTF-8 in and out, for the layout's per-character work. Malformed bytes read as U+FFFD.
#include <string>
#include <string_view>

namespace eng::utf8 {

// The code point starting at TEXT[AT]; AT moves past it.
char32_t Next(std::string_view text, size_t& at);
void Append(std::string& out, char32_t cp);

}  // namespace eng::utf8
