#pragma once
// A label's text ready to draw: laid out and rasterised into one texture, rebuilt only when the
// text, the style or the wrap width changes; blocks showing the same share it (text_pictures.h). Interface labels and world text both draw through it:
//
//   TextBlock block;                 // a member of the component
//   block.Set(text, style);
//   block.Draw(ctx, rect, model, tint, 1);   // rect in drawing units; 1 texel per unit on a canvas
#include <memory>
#include <string>
#include <string_view>

#include "engine/text/text_layout.h"
#include "engine/text/text_style.h"

struct SDL_Renderer;

namespace eng {

class Fonts;
class RenderContext;
class Texture;
struct TextPicture;

class TextBlock {
 public:
  explicit TextBlock(Fonts* fonts = nullptr);  // nullptr: Fonts::Default()
  ~TextBlock();
  TextBlock(const TextBlock&) = delete;
  TextBlock& operator=(const TextBlock&) = delete;

  void Set(std::string_view text, const TextStyle& style);
  const std::string& Text() const { return text_; }
  const TextStyle& Style() const { return style_; }

  // The lines for a box MAX_WIDTH texels wide (re-laid out only when something changed).
  const TextLayout& Layout(float maxWidth);
  // The block's size in texels at that width, for labels that size themselves to their text.
  Vec2 Measure(float maxWidth) { return Layout(maxWidth).Size(); }

  // Draws the text aligned inside LOCAL (lower-left x, y and size, in drawing units) through
  // MODEL, tinted. PIXELS_PER_UNIT is how many texels one drawing unit holds.
  void Draw(RenderContext& ctx, Rect local, const Affine2& model, Color tint, float pixelsPerUnit = 1);

  // Makes the picture for a box MAX_WIDTH texels wide without drawing it, so that a block showing
  // the same text in the same style later finds it made (text_pictures.h).
  void Prepare(RenderContext& ctx, float maxWidth);

  // How many times this block rasterised its texture, so callers can check the cache holds.
  int RasterCount() const { return rasterCount_; }

 private:
  Texture* EnsureTexture(RenderContext& ctx);
  // What the picture depends on, spelt out for the shared pictures.
  std::string PictureKey(SDL_Renderer* renderer) const;

  Fonts* fonts_;
  std::string text_;
  TextStyle style_;
  TextLayout layout_;
  float layoutWidth_ = -1;
  bool layoutDirty_ = true;
  bool textureDirty_ = true;
  std::shared_ptr<TextPicture> picture_;
  int rasterCount_ = 0;
};

}  // namespace eng
