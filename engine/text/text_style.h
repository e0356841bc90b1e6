#pragma once
// How a piece of text looks: size, colour, alignment, outline, spacing. Sizes are in texels (design
// pixels); the caller says how many texels make one drawing unit when it draws.
#include <array>
#include <string_view>

#include "engine/core/math.h"
#include "engine/scene/fields.h"

namespace eng {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

template <>
struct EnumNames<HAlign> {
  static constexpr std::array<std::string_view, 3> names = {"Left", "Center", "Right"};
};
template <>
struct EnumNames<VAlign> {
  static constexpr std::array<std::string_view, 3> names = {"Top", "Middle", "Bottom"};
};

struct TextStyle {
  float size = 48;                 // font size in texels; <size=N> markup overrides it per span
  Color color{1, 1, 1, 1};
  HAlign hAlign = HAlign::Center;  // of each line within the block, and of the block in its box
  VAlign vAlign = VAlign::Middle;  // of the block in its box
  float outlineWidth = 0;          // texels of dark outline around the glyphs; 0 for none
  Color outlineColor{0.16f, 0.11f, 0.13f, 1};
  float lineSpacing = 1;           // multiple of each line's natural height
  bool wrap = true;                // break lines to the box width
  bool markup = true;              // read <size=N>…</size>

  bool operator==(const TextStyle&) const = default;
};

}  // namespace eng
