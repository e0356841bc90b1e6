// The number field: focus by a press, digits only, a length limit, editing keys, the caret.
#include "engine/ui/number_field.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "tests/engine/ui/ui_test_scene.h"

namespace {

using eng::Vec2;

// What the field reported. A base listed before the scene, so it outlives the engine: tearing the
// engine down ends a focused edit, which still reports.
struct FieldReports {
  std::vector<std::string> changes, ended;
};

// A field at the centre of the screen with its label, and a button-less backdrop elsewhere.
class FieldScene : public FieldReports, public ui_test::UiScene {
 public:
  // Image, label and field sit on one object, so a tap on the image reaches the field and the
  // label shows its text. The listeners capture this, so the scene must stay where it was built.
  // The closing step runs a frame before a test sends input.
  FieldScene() {
    eng::GameObject* o = Box("Field", {0, 0}, {400, 120});
    o->AddComponent<eng::Image>();
    label = o->AddComponent<eng::Label>();
    field = o->AddComponent<eng::NumberField>();
    field->maxLength = 4;
    field->onValueChanged.AddListener([this](const std::string& s) { changes.push_back(s); });
    field->onEndEdit.AddListener([this](const std::string& s) { ended.push_back(s); });
    Box("Elsewhere", {0, 600}, {400, 120})->AddComponent<eng::Image>();
    engine.Step();
  }

  // Press and release get a frame each, so two calls in a row arrive as two separate key presses
  // and not as one held key.
  void Key(SDL_Scancode key) {
    engine->GetInput().InjectKeyDown(key);
    engine.Step();
    engine->GetInput().InjectKeyUp(key);
    engine.Step();
  }

  static constexpr Vec2 kField{540, 960};
  // The backdrop is 600 units above the centre, and screen y grows downwards: 960 - 600 = 360.
  static constexpr Vec2 kElsewhere{540, 360};

  eng::Label* label;
  eng::NumberField* field;
};

TEST(NumberField, APressFocusesItAndTypingKeepsDigitsUpToTheLimit) {
  FieldScene scene;
  scene.field->Type("12");
  EXPECT_EQ(scene.field->Text(), "");  // not focused yet
  scene.Tap(FieldScene::kField);
  ASSERT_TRUE(scene.field->IsFocused());
  scene.field->Type("1a2-3");
  EXPECT_EQ(scene.field->Text(), "123");
  // Only one place is left under the limit of 4, so "4" is taken and "56" is dropped.
  scene.field->Type("456");
  EXPECT_EQ(scene.field->Text(), "1234");
  EXPECT_EQ(scene.field->Value(), 1234);
  EXPECT_EQ(scene.label->text, "1234");
  scene.field->Type("x");  // nothing kept: no change reported
  // One report per Type call that altered the text, carrying the whole text, not one per
  // character.
  EXPECT_EQ(scene.changes, (std::vector<std::string>{"123", "1234"}));
}

TEST(NumberField, BackspaceRemovesTheLastDigit) {
  FieldScene scene;
  scene.Tap(FieldScene::kField);
  scene.field->Type("42");
  scene.Key(SDL_SCANCODE_BACKSPACE);
  EXPECT_EQ(scene.field->Text(), "4");
  scene.Key(SDL_SCANCODE_BACKSPACE);
  // The field is already empty here, so this key changes nothing and adds no entry to the reports
  // checked below.
  scene.Key(SDL_SCANCODE_BACKSPACE);
  EXPECT_EQ(scene.field->Text(), "");
  // Empty text reads as 0, so Value alone can't tell an empty field from a typed "0".
  EXPECT_EQ(scene.field->Value(), 0);
  EXPECT_EQ(scene.changes, (std::vector<std::string>{"42", "4", ""}));
}

TEST(NumberField, ReturnEndsTheEdit) {
  FieldScene scene;
  scene.Tap(FieldScene::kField);
  scene.field->Type("7");
  scene.Key(SDL_SCANCODE_RETURN);
  EXPECT_FALSE(scene.field->IsFocused());
  EXPECT_EQ(scene.ended, std::vector<std::string>{"7"});
  // Typing after the edit has ended is ignored, just as it is before the first press.
  scene.field->Type("8");
  EXPECT_EQ(scene.field->Text(), "7");
}

TEST(NumberField, APressElsewhereEndsTheEditAndOneOnItKeepsIt) {
  FieldScene scene;
  scene.Tap(FieldScene::kField);
  scene.Tap(FieldScene::kField);
  EXPECT_TRUE(scene.field->IsFocused());
  EXPECT_TRUE(scene.ended.empty());
  scene.Tap(FieldScene::kElsewhere);
  EXPECT_FALSE(scene.field->IsFocused());
  EXPECT_EQ(scene.ended.size(), 1u);
}

// SetText works without focus, unlike Type. Filtering comes before the limit: the digits are
// 987654, and the first four stay.
TEST(NumberField, SetTextKeepsOnlyDigitsWithinTheLimit) {
  FieldScene scene;
  scene.field->SetText("x9 8-7654");
  EXPECT_EQ(scene.field->Text(), "9876");
  EXPECT_EQ(scene.label->text, "9876");
}

// The caret shows at once on focus. The checks fall about 0.6 and 1.1 seconds later, inside a
// hidden and the next visible phase, with a margin so that a frame more or less doesn't matter.
// Losing focus hides it whatever the phase.
TEST(NumberField, CaretBlinksWhileFocused) {
  FieldScene scene;
  EXPECT_FALSE(scene.field->CaretVisible());
  scene.Tap(FieldScene::kField);
  EXPECT_TRUE(scene.field->CaretVisible());
  scene.engine.RunFor(0.6);
  EXPECT_FALSE(scene.field->CaretVisible());
  scene.engine.RunFor(0.5);
  EXPECT_TRUE(scene.field->CaretVisible());
  scene.Tap(FieldScene::kElsewhere);
  EXPECT_FALSE(scene.field->CaretVisible());
}

}  // namespace
