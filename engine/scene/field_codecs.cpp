// The field codecs that are too long to live inline in fields.h.
#include <charconv>

#include "engine/scene/fields.h"

namespace eng {

namespace {

float HexByte(std::string_view text) {
  unsigned value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
  // from_chars stops at the first bad character without an error, so the end check is what rejects
  // "1g". The message is empty because FromHex replaces it with one quoting the whole text.
  if (error != std::errc() || end != text.data() + text.size()) throw FieldError("");
  return static_cast<float>(value) / 255.0f;
}

Color FromHex(const std::string& text) {
  // Both lengths include the "#": six or eight digits after it.
  const bool sized = text.size() == 7 || text.size() == 9;
  if (text.empty() || text[0] != '#' || !sized)
    throw FieldError("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", found \"" + text + "\"");
  std::string_view digits = std::string_view(text).substr(1);
  try {
    // "#FF8000" gives 1, 128 / 255 = 0.502 and 0. With six digits, alpha keeps the value Color
    // starts with.
    Color c{HexByte(digits.substr(0, 2)), HexByte(digits.substr(2, 2)), HexByte(digits.substr(4, 2))};
    if (digits.size() == 8) c.a = HexByte(digits.substr(6, 2));
    return c;
  } catch (const FieldError&) {
    throw FieldError("\"" + text + "\" is not a hexadecimal colour");
  }
}

// Channels outside 0..1 are almost always 0..255 values typed by habit.
float Channel(const Json& j) {
  float v = detail::Number(j);
  if (v < 0 || v > 1) throw FieldError("colour channels run from 0 to 1, found " + j.dump());
  return v;
}

}  // namespace

void FieldCodec<Color>::Read(const Json& j, Color& c, BindContext&) {
  if (j.is_string()) {
    c = FromHex(j.get<std::string>());
    return;
  }
  if (!j.is_array() || j.size() < 3 || j.size() > 4)
    throw FieldError("expected a colour [r, g, b(, a)] or \"#RRGGBB(AA)\", found " + j.dump());
  // Every channel is read before the assignment, so a bad one throws and leaves c as it was. Three
  // entries mean an opaque colour.
  c = {Channel(j[0]), Channel(j[1]), Channel(j[2]), j.size() == 4 ? Channel(j[3]) : 1.0f};
}

void FieldCodec<TemplateRef>::Read(const Json& j, TemplateRef& t, BindContext& ctx) {
  if (j.is_null()) {
    t = {};
    return;
  }
  if (!j.is_string()) throw FieldError("expected a template path, found " + j.dump());
  std::string path = j.get<std::string>();
  // An empty path means no template, like null, and skips the lookup. The check comes before the
  // assignment, so an unknown path leaves t unchanged.
  if (!path.empty() && !ctx.TemplateExists(path)) throw FieldError("template \"" + path + "\" not found");
  t.path = std::move(path);
}

}  // namespace eng
