/*
 * Draws a text in the world by turning its world-unit fields into a texel style on each draw and
 * passing that to its text block. The string comes through the translation cache, so a language
 * change reaches the block at the next draw.
 */
#include "engine/text/text_renderer.h"

#include "engine/core/camera.h"
#include "engine/core/engine.h"
#include "engine/render/render_context.h"
#include "engine/scene/component_registry.h"

namespace eng {

ENG_REGISTER_COMPONENT(TextRenderer);

void TextRenderer::Reflect(Fields& f) {
  f("text", text);
  f("fontSize", fontSize);
  f("textColor", textColor);
  f("color", color);
  f("boxSize", boxSize);
  f("hAlign", hAlign);
  f("vAlign", vAlign);
  f("outlineWidth", outlineWidth);
  f("outlineColor", outlineColor);
  f("wrap", wrap);
  f("sortingLayer", sortingLayer);
  f("sortingOrder", sortingOrder);
}

const std::string& TextRenderer::ShownText() { return shown_.Of(text, {}, GetEngine().GetTranslations()); }

void TextRenderer::Draw(RenderContext& ctx) {
  const Camera* camera = ctx.CurrentCamera();
  // Without a camera, 120 texels make a unit, so a fontSize of 0.4 becomes 48 texels.
  const float ppu = camera ? camera->PixelsPerUnit() : 120.0f;
  TextStyle style;
  style.size = fontSize * ppu;
  style.color = textColor;
  style.hAlign = hAlign;
  style.vAlign = vAlign;
  style.outlineWidth = outlineWidth * ppu;
  style.outlineColor = outlineColor;
  style.wrap = wrap;
  block_.Set(ShownText(), style);
  // The box is centred on the object: a 4 by 1 box starts at (-2, -0.5).
  block_.Draw(ctx, {-boxSize.x * 0.5f, -boxSize.y * 0.5f, boxSize.x, boxSize.y}, GetTransform().WorldMatrix(), color, ppu);
}

}  // namespace eng
