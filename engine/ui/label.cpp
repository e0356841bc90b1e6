/*
 * Measuring and drawing both go through Refresh, which hands the current text and style to one
 * text block. PrepareText makes pictures ahead of need at the last drawn width; before the first
 * draw that width is unknown, so the text waits in upcoming_ for DrawElement.
 */
#include "engine/ui/label.h"

#include "engine/core/engine.h"
#include "engine/core/ref.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "engine/text/text_pictures.h"

namespace eng {

ENG_REGISTER_COMPONENT(Label);

void Label::Reflect(Fields& f) {
  UIElement::Reflect(f);
  f("text", text);
  f("fontSize", fontSize);
  f("color", color);
  f("alignment", alignment);
  f("verticalAlignment", verticalAlignment);
  f("outlineWidth", outlineWidth);
  f("outlineColor", outlineColor);
  f("lineSpacing", lineSpacing);
  f("wrap", wrap);
  f("markup", markup);
  f("translate", translate);
  f("context", context);
}

TextStyle Label::Style() const {
  TextStyle style;
  style.size = fontSize;
  // Alpha stays out of the style, so a fade leaves the style equal; DrawElement applies it
  // instead.
  style.color = color.WithAlpha(1);
  style.hAlign = alignment;
  style.vAlign = verticalAlignment;
  style.outlineWidth = outlineWidth;
  style.outlineColor = outlineColor;
  style.lineSpacing = lineSpacing;
  style.wrap = wrap;
  style.markup = markup;
  return style;
}

// The block keeps its texture until the text or the style really changes.
void Label::Refresh() { block_.Set(ShownText(), Style()); }

const std::string& Label::ShownText() { return translate ? shown_.Of(text, context, GetEngine().GetTranslations()) : text; }

Vec2 Label::PreferredSize(float width) {
  Refresh();
  return block_.Measure(width);
}

void Label::PrepareText(std::string upcoming) {
  // Only one text can wait: a second call before the first draw replaces it.
  if (drawnWidth_ < 0) {
    upcoming_ = std::move(upcoming);
    return;
  }
  // The label may be destroyed before the callback runs, so it is checked there.
  Ref<Label> self(this);
  TextPictures::MakeBeforeNextFrame([self, upcoming = std::move(upcoming)](RenderContext& ctx) {
    if (self) self->MakePicture(ctx, upcoming, self->drawnWidth_);
  });
}

void Label::MakePicture(RenderContext& ctx, const std::string& upcoming, float width) {
  // Locals keep the label's own block on the text it shows now. The eng:: is needed because the
  // ShownText method hides the type.
  eng::ShownText shown;
  TextBlock ahead;
  ahead.Set(translate ? shown.Of(upcoming, context, GetEngine().GetTranslations()) : upcoming, Style());
  ahead.Prepare(ctx, width);
}

void Label::DrawElement(RenderContext& ctx, const Placement& at) {
  drawnWidth_ = at.rect.w;
  // Comes before the early return, so an empty or fully transparent label still prepares its text.
  if (!upcoming_.empty()) {
    MakePicture(ctx, upcoming_, drawnWidth_);
    upcoming_.clear();
  }
  if (text.empty() || color.a <= 0) return;
  Refresh();
  // White, since the style already carries the colour; only the alpha is new here.
  block_.Draw(ctx, at.rect, at.toCanvas, Color::White().WithAlpha(color.a), 1);
}

}  // namespace eng
