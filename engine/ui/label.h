#pragma once
// Text inside its object's rectangle: wrapped to the rectangle's width (Chinese included), aligned
// in it, with "<size=60>…</size>" markup and an optional outline. One canvas unit is one texel.
#include <string>

#include "engine/text/text_block.h"
#include "engine/text/text_style.h"
#include "engine/text/translations.h"
#include "engine/ui/ui_element.h"

namespace eng {

class Label : public UIElement {
  ENG_COMPONENT(Label)
 public:
  std::string text;
  float fontSize = 48;
  // The colour's alpha fades the drawn text without rasterising it again.
  Color color{1, 1, 1, 1};
  HAlign alignment = HAlign::Center;
  VAlign verticalAlignment = VAlign::Middle;
  float outlineWidth = 0;
  Color outlineColor{0.16f, 0.11f, 0.13f, 1};
  float lineSpacing = 1;
  bool wrap = true;
  bool markup = true;
  // Shown in the language in use (through its table); off for a text that is the same in every
  // language, as the names of the languages are.
  bool translate = true;
  // Where one Chinese text reads two ways in English, which one this is (see translations.h).
  std::string context;

  void Reflect(Fields& f) override;
  void DrawElement(RenderContext& ctx, const Placement& at) override;

  // The style the text is laid out and rasterised with.
  TextStyle Style() const;
  // The text's size in canvas units when wrapped to WIDTH (for widgets that fit their text).
  Vec2 PreferredSize(float width);
  // What the player reads: the text in the language in use.
  const std::string& ShownText();
  // The text this label is about to show: its picture is made before the next frame is drawn
  // (before the label is next drawn, if it never was), whether or not the label shows then, so
  // the frame that shows it does not rasterise it.
  void PrepareText(std::string upcoming);

 private:
  void Refresh();
  // Makes the picture of UPCOMING as this label would show it at its width.
  void MakePicture(RenderContext& ctx, const std::string& upcoming, float width);
  TextBlock block_;
  eng::ShownText shown_;
  std::string upcoming_;   // to make when first drawn
  float drawnWidth_ = -1;  // the width it was last drawn at
};

}  // namespace eng
