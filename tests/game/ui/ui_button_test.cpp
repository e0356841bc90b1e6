// The game's button and switch under a finger: what counts as a press, the press look and its
// way back, one-time buttons, drags handed to a list, and the switch's state and event.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_rect.h"
#include "game/ui/ui_button.h"
#include "game/ui/ui_toggle_sprite_swap.h"
#include "tests/game/support/game_test.h"
#include "tests/game/ui/ui_fixture.h"
#include "tests/support/case_name.h"

namespace {

using game::UIButton;
using game::UIToggleSpriteSwap;

// Drives a placed button and a placed switch with injected pointer input and checks their colour,
// position, scale and events. Each fixture places its control from a template, enlarges it and
// adds a listener that records what was raised. Every press, move or release also steps the engine
// one frame, so events can be checked at once, while the eased press look needs extra running time
// first.
constexpr eng::Vec2 kCentre{540, 960};

class UIButtonTest : public testing_support::GameTest, protected ui_testing::UiFixture {
 protected:
  void SetUp() override {
    eng::GameObject* o = Place("UI/Controls/PillButton");
    // Wide enough that every drag below still ends over the button.
    o->GetComponent<eng::UIRect>()->sizeDelta = {1000, 400};
    button = o->GetComponent<UIButton>();
    face = button->avatar.Get();
    // Counted rather than flagged, so a press raised twice shows up as 2.
    button->onPress.AddListener([this] { ++presses; });
  }
  // The face as the button shows it at rest.
  void ExpectRestingLook() {
    // The expected values come from the button itself, so the check holds for whatever colour,
    // height and scale the template gives it.
    EXPECT_EQ(face->color, button->StartColor);
    // Despite its name, pressedY() is the height at rest; the sunk face lies kSink below it.
    EXPECT_FLOAT_EQ(face->GetTransform().LocalPosition().y, button->pressedY());
    EXPECT_FLOAT_EQ(face->GetTransform().LocalScale().x, button->startScale.x);
  }

  UIButton* button = nullptr;
  eng::Image* face = nullptr;
  int presses = 0;
};

TEST_F(UIButtonTest, ATapPressesOnceAndTheFaceSinksDarkensAndComesBack) {
  const float restY = button->pressedY();
  Press(kCentre);
  // The exact comparisons below need the easing to have finished, not just begun.
  engine.RunFor(0.15);
  EXPECT_EQ(face->color, button->pressedColor());
  EXPECT_FLOAT_EQ(button->pressedColor().r, button->StartColor.r * 0.5f);
  EXPECT_FLOAT_EQ(face->GetTransform().LocalPosition().y, restY - game::PressLook::kSink);
  EXPECT_FLOAT_EQ(face->GetTransform().LocalScale().x, 0.98f);
  EXPECT_EQ(presses, 0) << "a press is raised when the finger lifts";
  Release(kCentre);
  EXPECT_EQ(presses, 1);
  engine.RunFor(0.15);
  ExpectRestingLook();
}

// With a time scale of 0 anything driven by scaled time stands still, so reaching the full pressed
// colour and coming back shows that the look runs on unscaled time.
TEST_F(UIButtonTest, ThePressLookRunsWhileTheGameIsPaused) {
  engine->GetTime().timeScale = 0;
  Press(kCentre);
  engine.RunFor(0.15);
  EXPECT_EQ(face->color, button->pressedColor());
  Release(kCentre);
  engine.RunFor(0.15);
  ExpectRestingLook();
}

// The two flags are separate because there are three outcomes: a short drag still presses, a
// longer one loses the press but keeps the held look, and a very long one drops the look as well.
struct DragCase {
  // Also becomes the test's name suffix, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  eng::Vec2 by;
  bool presses;         // the release still counts as a press
  bool letsGoEarly;     // the button is back to normal before the finger lifts
};
// GoogleTest finds this by argument-dependent lookup and prints the name instead of the struct's
// raw bytes.
void PrintTo(const DragCase& c, std::ostream* os) { *os << c.name; }

class UIButtonDragTest : public UIButtonTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(UIButtonDragTest, HowFarTheFingerWandersDecides) {
  const DragCase& c = GetParam();
  Press(kCentre);
  // The drag arrives as two moves in two frames; Sideways150 passes through 75 on its way to 150.
  MoveTo(kCentre + c.by * 0.5f);
  MoveTo(kCentre + c.by);
  engine.RunFor(0.15);
  if (c.letsGoEarly) {
    ExpectRestingLook();
  } else {
    EXPECT_EQ(face->color, button->pressedColor()) << "still held down";
  }
  Release(kCentre + c.by);
  EXPECT_EQ(presses, c.presses ? 1 : 0);
}

// The distances bracket the two limits: the press is lost somewhere between 50 and 150, and the
// held look somewhere between 150 and 450, sideways and vertically.
INSTANTIATE_TEST_SUITE_P(
    Distances, UIButtonDragTest,
    ::testing::Values(DragCase{"Wobble50", {50, 0}, true, false}, DragCase{"Sideways150", {150, 0}, false, false},
                      DragCase{"Down150", {0, 150}, false, false}, DragCase{"Sideways450", {450, 0}, false, true},
                      DragCase{"Up450", {0, -450}, false, true}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(UIButtonTest, AOneTimeButtonPressesOnlyOnce) {
  button->IsOneTimeInteractable = true;
  Tap(kCentre);
  Tap(kCentre);
  EXPECT_EQ(presses, 1);
}

TEST_F(UIButtonTest, AStrayDragDoesNotUseUpAOneTimeButton) {
  button->IsOneTimeInteractable = true;
  Press(kCentre);
  // 200 is beyond the 150 that already cancels a press, so the one press counted must come from
  // the later tap. Had the drag used the button up, the count would be 0.
  MoveTo(kCentre + eng::Vec2{200, 0});
  Release(kCentre + eng::Vec2{200, 0});
  Tap(kCentre);
  EXPECT_EQ(presses, 1);
}

TEST_F(UIButtonTest, QuickTapsDoNotWalkTheFaceDown) {
  const float restY = button->pressedY();
  // Each tap lasts only two frames, so a press can land while the face is still moving. A rest
  // height taken from the moving face would sink further with every tap.
  for (int i = 0; i < 4; ++i) Tap(kCentre);
  engine.RunFor(0.2);
  EXPECT_FLOAT_EQ(face->GetTransform().LocalPosition().y, restY);
  EXPECT_FLOAT_EQ(button->pressedY(), restY);
}

TEST_F(UIButtonTest, DragsArePassedToItsList) {
  eng::GameObject* list = engine->CreateObject("List", Canvas());
  auto* viewport = list->AddComponent<eng::UIRect>();
  viewport->anchoredPosition = {0, 600};  // clear of the button
  viewport->sizeDelta = {600, 300};
  auto* scroll = list->AddComponent<eng::ScrollRect>();
  eng::GameObject* content = engine->CreateObject("Content", list);
  auto* contentRect = content->AddComponent<eng::UIRect>();
  contentRect->sizeDelta = {600, 3000};
  scroll->content.Reset(contentRect);
  engine.Step();
  button->draggableRoot.Reset(scroll);
  // Sums both offsets, so a scroll shows whichever of the two it is written to.
  const float before = content->GetTransform().LocalPosition().y + contentRect->anchoredPosition.y;

  Press(kCentre);
  MoveTo(kCentre + eng::Vec2{0, -40});
  MoveTo(kCentre + eng::Vec2{0, -80});
  Release(kCentre + eng::Vec2{0, -80});
  EXPECT_NE(content->GetTransform().LocalPosition().y + contentRect->anchoredPosition.y, before);
  EXPECT_EQ(presses, 1) << "a drag under the press threshold is still a press";
}

class UIToggleTest : public testing_support::GameTest, protected ui_testing::UiFixture {
 protected:
  void SetUp() override {
    eng::GameObject* o = Place("UI/Controls/Toggle");
    o->GetComponent<eng::UIRect>()->sizeDelta = {800, 400};
    toggle = o->GetComponent<UIToggleSpriteSwap>();
    knob = toggle->avatar.Get();
    // Keeps the values in order, so a test can check how often the event came as well as what it
    // carried.
    toggle->OnValueChange.AddListener([this](bool on) { changes.push_back(on); });
  }
  UIToggleSpriteSwap* toggle = nullptr;
  eng::Image* knob = nullptr;
  std::vector<bool> changes;
};

TEST_F(UIToggleTest, ATapFlipsItSwapsThePictureAndTells) {
  // Asserted because the flips below only make sense if the template starts switched on.
  ASSERT_TRUE(toggle->IsOn());
  EXPECT_EQ(knob->sprite.Get(), toggle->spriteOn.Get());
  Tap(kCentre);
  EXPECT_FALSE(toggle->IsOn());
  EXPECT_EQ(knob->sprite.Get(), toggle->spriteOff.Get());
  Tap(kCentre);
  EXPECT_EQ(changes, (std::vector<bool>{false, true}));
}

TEST_F(UIToggleTest, SettingItFromCodeOnlyChangesThePicture) {
  toggle->SetIsOn(false);
  EXPECT_EQ(knob->sprite.Get(), toggle->spriteOff.Get());
  EXPECT_TRUE(changes.empty());
}

TEST_F(UIToggleTest, ADragEndingOverItDoesNotFlipIt) {
  Press(kCentre);
  // Half of the 800 width is 400, so 150 sideways still ends over the switch and only the distance
  // can stop the flip.
  MoveTo(kCentre + eng::Vec2{150, 0});
  Release(kCentre + eng::Vec2{150, 0});
  EXPECT_TRUE(toggle->IsOn());
  EXPECT_TRUE(changes.empty());
}

TEST_F(UIToggleTest, ThePressLookGreysTheKnobAndReleasesToWhite) {
  Press(kCentre);
  engine.RunFor(0.15);
  EXPECT_EQ(knob->color, (eng::Color{0.8f, 0.8f, 0.8f, 1}));
  Release(kCentre);
  engine.RunFor(0.15);
  EXPECT_EQ(knob->color, eng::Color::White());
}

}  // namespace
