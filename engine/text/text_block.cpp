/*
 * Turns styled text into a texture and draws it as one quad, redoing work only when its input
 * changes. Set marks the layout stale, Layout rebuilds it and marks the texture stale in turn, and
 * EnsureTexture finds a shared picture or rasterises a new one. EnsureTexture reads the stored
 * layout and its width, so Layout has to run first, as Prepare and Draw both do.
 */
#include "engine/text/text_block.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/assets/load_counts.h"
#include "engine/render/render_context.h"
#include "engine/render/surfaces.h"
#include "engine/render/texture.h"
#include "engine/text/fonts.h"
#include "engine/text/text_pictures.h"

namespace eng {

TextBlock::TextBlock(Fonts* fonts) : fonts_(fonts ? fonts : &Fonts::Default()) {}

TextBlock::~TextBlock() = default;

void TextBlock::Set(std::string_view text, const TextStyle& style) {
  if (text == text_ && style == style_) return;
  text_ = text;
  style_ = style;
  layoutDirty_ = true;
}

const TextLayout& TextBlock::Layout(float maxWidth) {
  // Text that does not wrap is laid out at width 0 whatever its box, so resizing the box costs no
  // new layout or texture.
  if (!style_.wrap) maxWidth = 0;
  if (layoutDirty_ || maxWidth != layoutWidth_) {
    layout_ = LayoutText(text_, style_, maxWidth, *fonts_);
    layoutWidth_ = maxWidth;
    layoutDirty_ = false;
    textureDirty_ = true;
  }
  return layout_;
}

// Names everything the pixels depend on, plus the renderer, as a texture belongs to one renderer.
// With the text last, a "|" inside it cannot shift another field.
std::string TextBlock::PictureKey(SDL_Renderer* renderer) const {
  const TextStyle& s = style_;
  return fmt::format("{}|{}|{}|{}|{}|{},{},{},{}|{}|{}|{}|{},{},{},{}|{}|{}|{}|{}", static_cast<void*>(renderer),
                     fonts_->Label().File().string(), fonts_->Emoji().File().string(), layoutWidth_, s.size, s.color.r,
                     s.color.g, s.color.b, s.color.a, static_cast<int>(s.hAlign), static_cast<int>(s.vAlign),
                     s.outlineWidth, s.outlineColor.r, s.outlineColor.g, s.outlineColor.b, s.outlineColor.a,
                     s.lineSpacing, s.wrap, s.markup, text_);
}

Texture* TextBlock::EnsureTexture(RenderContext& ctx) {
  SDL_Renderer* device = ctx.Device();
  if (picture_ && !textureDirty_)
    if (Texture* texture = picture_->texture.Get(device)) return texture;
  const std::string key = PictureKey(device);
  if (std::shared_ptr<TextPicture> shared = TextPictures::Find(key, device)) {
    picture_ = std::move(shared);
    textureDirty_ = false;
    return picture_->texture.Get(device);
  }

  // An outline of 1.5 rounds up to 2 and gives a pad of 3, so a layout 40.2 texels wide needs a
  // surface of 41 + 6 = 47.
  const int outline = static_cast<int>(std::ceil(std::max(0.0f, style_.outlineWidth)));
  const int pad = outline + 1;  // a texel of air keeps linear filtering off the edge
  SurfacePtr surface = NewSurface(static_cast<int>(std::ceil(layout_.width)) + 2 * pad,
                                  static_cast<int>(std::ceil(layout_.height)) + 2 * pad);
  if (!surface) return nullptr;
  // Every outline first, so no outline covers a neighbouring glyph.
  for (int pass = outline > 0 ? 0 : 1; pass < 2; ++pass) {
    const int stroke = pass == 0 ? outline : 0;
    const Color color = pass == 0 ? style_.outlineColor : style_.color;
    for (const TextLine& line : layout_.lines) {
      for (const TextRun& run : line.runs) {
        SurfacePtr glyphs(fonts_->RenderRun(run.face, run.size, run.text, color, stroke));
        // A run without a picture, such as emoji in the outline pass, is skipped and the rest
        // still drawn.
        if (!glyphs) continue;
        const FontMetrics m = fonts_->Metrics(run.face, run.size);
        // Label glyphs hang from the ascent; emoji are centred on the line's natural height.
        float top = line.baseline - m.ascent;
        if (run.face == FontFace::Emoji) top += (m.height - static_cast<float>(glyphs->h)) * 0.5f;
        const float left = line.offsetX + run.x;
        // A stroked glyph reaches further out on each side. With outline 2, pad 3 and left 10, the
        // plain glyph lands at 13 and its outline at 11.
        BlendOver(*surface, *glyphs, pad + static_cast<int>(std::lround(left)) - stroke,
                  pad + static_cast<int>(std::lround(top)) - stroke);
      }
    }
  }
  ++rasterCount_;
  ++Loads().texts;
  textureDirty_ = false;
  auto picture = std::make_shared<TextPicture>();
  picture->padding = {static_cast<float>(pad), static_cast<float>(pad)};
  picture->texels = surface->w * surface->h;
  Texture* texture = picture->texture.Set(device, CreateTexture(device, surface.get(), "text"));
  // Dropping the picture on failure makes the next call try again, although the dirty flag is
  // already cleared.
  picture_ = texture ? std::move(picture) : nullptr;
  if (!texture) return nullptr;
  TextPictures::Keep(key, picture_, ctx);
  return texture;
}

// The width is in texels. For wrapping text it must equal the box width times pixelsPerUnit that
// Draw will use, or Draw lays out and rasterises again.
void TextBlock::Prepare(RenderContext& ctx, float maxWidth) {
  if (text_.empty()) return;
  const TextLayout& layout = Layout(maxWidth);
  if (layout.width > 0 && layout.height > 0) EnsureTexture(ctx);
}

void TextBlock::Draw(RenderContext& ctx, Rect local, const Affine2& model, Color tint, float pixelsPerUnit) {
  if (text_.empty() || pixelsPerUnit <= 0) return;
  const TextLayout& layout = Layout(local.w * pixelsPerUnit);
  if (layout.width <= 0 || layout.height <= 0) return;
  Texture* texture = EnsureTexture(ctx);
  if (!texture) return;

  // Texels, y down from the box's top-left, to drawing units, y up.
  const Vec2 at = PlaceBlock({local.w * pixelsPerUnit, local.h * pixelsPerUnit}, layout.Size(), style_.hAlign,
                             style_.vAlign);
  const float unit = 1.0f / pixelsPerUnit;
  const Vec2 padding = picture_->padding;
  // Rounding places the text on whole texels from the box's corner, and the padding is taken off
  // so the glyphs, not the margin, align. At 2 texels per unit, an offset of 10 with padding 3
  // starts the quad 3.5 units in.
  const float left = local.x + (std::round(at.x) - padding.x) * unit;
  const float top = local.y + local.h - (std::round(at.y) - padding.y) * unit;
  const float w = static_cast<float>(texture->Width()) * unit, h = static_cast<float>(texture->Height()) * unit;
  // Texture rows run downwards while y runs up, so the bottom corners take v = 1.
  const Vertex quad[4] = {
      {{left, top - h}, tint, {0, 1}},
      {{left + w, top - h}, tint, {1, 1}},
      {{left + w, top}, tint, {1, 0}},
      {{left, top}, tint, {0, 0}},
  };
  static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
  ctx.DrawTextureTriangles(*texture, quad, kIndices, model);
}

}  // namespace eng
