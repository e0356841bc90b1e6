#pragma once
// A field for a number: a press focuses it, then typed digits are added (anything else is
// dropped) up to maxLength, Backspace removes the last one, Return or a press elsewhere ends the
// edit. A blinking caret follows the text while focused. The digits are shown by a label (the one
// on the same object when none is set).
#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/label.h"
#include "engine/ui/ui_interactive.h"

namespace eng {

class TextInputSource;

class NumberField : public UIInteractive {
  ENG_COMPONENT(NumberField)
 public:
  Ref<Label> label;
  int maxLength = 6;
  Color caretColor{1, 1, 1, 1};
  float caretWidth = 4;
  float caretBlinkPeriod = 1;  // seconds of real time for one on-and-off cycle

  UIEvent<const std::string&> onValueChanged;
  UIEvent<const std::string&> onEndEdit;

  NumberField();
  ~NumberField() override;

  void Reflect(Fields& f) override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void DrawElement(RenderContext& ctx, const Placement& at) override;

  const std::string& Text() const { return text_; }
  // Keeps the digits of TEXT, up to maxLength.
  void SetText(std::string_view text);
  // The digits as a number (0 when empty).
  long long Value() const;

  bool IsFocused() const { return focused_; }
  void Focus();
  void Unfocus();
  // Typing while focused: digits are appended until the field is full.
  void Type(std::string_view typed);
  void Backspace();
  // Whether the caret shows this frame.
  bool CaretVisible() const;

 protected:
  void OnPressed(const PointerEvent& e) override;

 private:
  void Changed();

  std::string text_;
  bool focused_ = false;
  double focusedAt_ = 0;
  std::unique_ptr<TextInputSource> keyboard_;
};

}  // namespace eng
