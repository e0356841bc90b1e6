/*
 * Edits a string of digits that is shown through a label. Focus creates the text input source and
 * Unfocus drops it; in between, Update feeds in typed text, Backspace and Enter. Edits go through
 * SetText, which filters, limits the length, updates the label and reports changes. The string
 * keeps leading zeros, which disappear only in Value.
 */
#include "engine/ui/number_field.h"

#include <charconv>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/render/render_context.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "engine/ui/text_input_source.h"

namespace eng {

ENG_REGISTER_COMPONENT(NumberField);

NumberField::NumberField() = default;
NumberField::~NumberField() = default;

void NumberField::Reflect(Fields& f) {
  UIInteractive::Reflect(f);
  f("label", label);
  f("text", text_);
  f("maxLength", maxLength);
  f("caretColor", caretColor);
  f("caretWidth", caretWidth);
  f("caretBlinkPeriod", caretBlinkPeriod);
}

void NumberField::Start() {
  if (!label) label.Reset(GetComponent<Label>());
  // Filters the loaded text and brings the label into step with it.
  SetText(std::string(text_));
}

void NumberField::SetText(std::string_view text) {
  // A separate string, because the argument may be a view into text_, as it is from Backspace.
  // With maxLength 3, "1a234" becomes "123".
  std::string digits;
  for (char c : text)
    if (c >= '0' && c <= '9' && static_cast<int>(digits.size()) < maxLength) digits += c;
  // A label that shows something else is still corrected below, but without a change event.
  if (digits == text_ && (!label || label->text == text_)) return;
  const bool changed = digits != text_;
  text_ = std::move(digits);
  if (Label* l = label.Get()) l->text = text_;
  if (changed) onValueChanged.Invoke(text_);
}

long long NumberField::Value() const {
  long long value = 0;
  // On failure from_chars leaves the value alone, so empty text and numbers too large for the type
  // both read as 0.
  std::from_chars(text_.data(), text_.data() + text_.size(), value);
  return value;
}

void NumberField::Focus() {
  if (focused_) return;
  focused_ = true;
  focusedAt_ = GetEngine().GetTime().unscaledTime;
  keyboard_ = std::make_unique<TextInputSource>();
}

void NumberField::Unfocus() {
  if (!focused_) return;
  // Cleared before the event, so a handler that calls Unfocus again returns at once.
  focused_ = false;
  keyboard_.reset();
  onEndEdit.Invoke(text_);
}

void NumberField::Type(std::string_view typed) {
  if (focused_ && !typed.empty()) SetText(text_ + std::string(typed));
}

void NumberField::Backspace() {
  // The text holds only digits, one byte each, so dropping a byte drops a whole character.
  if (focused_ && !text_.empty()) SetText(std::string_view(text_).substr(0, text_.size() - 1));
}

void NumberField::OnPressed(const PointerEvent&) { Focus(); }

void NumberField::OnDisable() {
  Unfocus();
  UIInteractive::OnDisable();
}

void NumberField::Update() {
  if (!focused_) return;
  // Taken before the keys are checked, so digits typed in the same frame as Enter are still part
  // of the edit.
  Type(keyboard_->Take());
  Input& input = GetEngine().GetInput();
  if (input.GetKeyDown(SDL_SCANCODE_BACKSPACE)) Backspace();
  if (input.GetKeyDown(SDL_SCANCODE_RETURN) || input.GetKeyDown(SDL_SCANCODE_KP_ENTER)) {
    Unfocus();
    return;
  }
  // A press that went to anything else ends the edit.
  for (int i = 0; i < input.TouchCount(); ++i) {
    const Touch& touch = input.GetTouch(i);
    if (touch.phase == TouchPhase::Began && input.PressedObject(touch.fingerId) != &Object()) {
      Unfocus();
      return;
    }
  }
}

bool NumberField::CaretVisible() const {
  if (!focused_) return false;
  if (caretBlinkPeriod <= 0) return true;
  double t = GetEngine().GetTime().unscaledTime - focusedAt_;
  // Shown in the first half of each period, counted from the focus, so the caret appears at once.
  return std::fmod(t, static_cast<double>(caretBlinkPeriod)) < caretBlinkPeriod * 0.5;
}

void NumberField::DrawElement(RenderContext& ctx, const Placement&) {
  Label* shown = label.Get();
  if (!shown || !CaretVisible()) return;
  // The caret stands after the last digit, wherever the label's alignment puts the text.
  const Placement at = shown->GetPlacement();
  Vec2 text = shown->PreferredSize(at.rect.w);
  // Text that measures no height still gets a caret as tall as the font size.
  const float height = text.y > 0 ? text.y : shown->fontSize;
  Vec2 topLeft = PlaceBlock({at.rect.w, at.rect.h}, {text.x, height}, shown->alignment,
                            shown->verticalAlignment);
  // Converts an offset down from the top into y up: in a rectangle 60 high at y 0, offset 10 and
  // height 40 give y 10.
  Rect caret{at.rect.x + topLeft.x + text.x, at.rect.y + at.rect.h - topLeft.y - height, caretWidth, height};
  ctx.FillRect(caret, at.toCanvas, caretColor);
}

}  // namespace eng
