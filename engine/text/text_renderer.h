#pragma once
// Text standing in the scene (a sign, a price tag, a speech bubble), drawn in the world pass and
// sorted like sprites. Sizes are world units; the text is rasterised at the camera's density.
#include <string>

#include "engine/core/renderable.h"
#include "engine/text/text_block.h"
#include "engine/text/translations.h"

namespace eng {

class TextRenderer : public Renderable {
  ENG_COMPONENT(TextRenderer)
 public:
  std::string text;
  float fontSize = 0.4f;          // world units
  Color textColor{1, 1, 1, 1};    // baked into the texture; `color` tints it cheaply (fades)
  Vec2 boxSize{4, 1};             // world units, centred on the object; its width wraps the text
  HAlign hAlign = HAlign::Center;
  VAlign vAlign = VAlign::Middle;
  float outlineWidth = 0;         // world units
  Color outlineColor{0.16f, 0.11f, 0.13f, 1};
  bool wrap = true;

  void Reflect(Fields& f) override;
  void Draw(RenderContext& ctx) override;
  // What the player reads: the text in the language in use.
  const std::string& ShownText();

 private:
  TextBlock block_;
  eng::ShownText shown_;
};

}  // namespace eng
