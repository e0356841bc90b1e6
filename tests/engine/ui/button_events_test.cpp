// The pointer events a widget reports, through the real input path.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "tests/engine/ui/ui_test_scene.h"
#include "tests/support/case_name.h"

namespace {

using eng::Vec2;
using Journal = std::vector<std::string>;

// A 200 × 200 button at the centre of the screen whose events go into a journal.
class ButtonScene : public ui_test::UiScene {
 public:
  // The listeners capture this, so a scene must stay where it was built: a copy's button would go
  // on writing to the first scene's journal. The frame stepped at the end lets the new widget
  // settle before input arrives.
  ButtonScene() {
    object = Box("Button", {0, 0}, {200, 200});
    image = object->AddComponent<eng::Image>();
    button = object->AddComponent<eng::Button>();
    button->onPressed.AddListener([this](const eng::PointerEvent&) { journal.push_back("pressed"); });
    button->onReleased.AddListener([this](const eng::PointerEvent&) { journal.push_back("released"); });
    button->onClick.AddListener([this] { journal.push_back("clicked"); });
    button->onDragBegin.AddListener([this](const eng::PointerEvent&) { journal.push_back("dragBegin"); });
    button->onDrag.AddListener([this](const eng::PointerEvent&) { journal.push_back("drag"); });
    button->onDragEnd.AddListener([this](const eng::PointerEvent&) { journal.push_back("dragEnd"); });
    engine.Step();
  }

  static constexpr Vec2 kInside{540, 960};
  // 340 below the centre, well past the button's half height of 100.
  static constexpr Vec2 kOutside{540, 1300};

  eng::GameObject* object;
  eng::Image* image;
  eng::Button* button;
  Journal journal;
};

// A pointer action: down, move or up at a screen point.
struct Step {
  // The order matters to the reader only; the test compares against the names, and anything that
  // is neither Down nor Move is released.
  enum Kind { Down, Move, Up } kind;
  Vec2 at;
};

struct SequenceCase {
  const char* name;
  std::vector<Step> steps;
  Journal expected;
};
// GoogleTest uses this for failure messages, which would otherwise show the case as raw bytes.
void PrintTo(const SequenceCase& c, std::ostream* os) { *os << c.name; }

class ButtonSequence : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(ButtonSequence, ReportsTheseEvents) {
  // A new scene for each case, so neither a held pointer nor old journal entries carry over.
  ButtonScene scene;
  for (const Step& s : GetParam().steps) {
    if (s.kind == Step::Down) scene.Press(s.at);
    else if (s.kind == Step::Move) scene.MoveTo(s.at);
    else scene.Release(s.at);
  }
  EXPECT_EQ(scene.journal, GetParam().expected);
}

constexpr Vec2 kIn = ButtonScene::kInside;
// A move by {6, 5} is about 7.8 long and one by {8, 0} is 8, and neither starts a drag. The move
// to 30 does, and reports dragBegin and a first drag together; the move to 50 adds the second
// drag. On release dragEnd comes before released. Whether clicked follows depends on the pointer
// being over the button at that moment, not on whether it was dragged or had left in between.
INSTANTIATE_TEST_SUITE_P(
    Sequences, ButtonSequence,
    ::testing::Values(
        SequenceCase{"PressRelease", {{Step::Down, kIn}, {Step::Up, kIn}}, {"pressed", "released", "clicked"}},
        SequenceCase{"PressMoveOffRelease",
                     {{Step::Down, kIn}, {Step::Move, ButtonScene::kOutside}, {Step::Up, ButtonScene::kOutside}},
                     {"pressed", "dragBegin", "drag", "dragEnd", "released"}},
        SequenceCase{"SmallWiggleIsNoDrag",
                     {{Step::Down, kIn}, {Step::Move, kIn + Vec2{6, 5}}, {Step::Up, kIn + Vec2{6, 5}}},
                     {"pressed", "released", "clicked"}},
        SequenceCase{"DragBeginsPastTheThreshold",
                     {{Step::Down, kIn}, {Step::Move, kIn + Vec2{8, 0}}, {Step::Move, kIn + Vec2{30, 0}},
                      {Step::Move, kIn + Vec2{50, 0}}, {Step::Up, kIn + Vec2{50, 0}}},
                     {"pressed", "dragBegin", "drag", "drag", "dragEnd", "released", "clicked"}},
        SequenceCase{"OffAndBackOnStillClicks",
                     {{Step::Down, kIn}, {Step::Move, ButtonScene::kOutside}, {Step::Move, kIn}, {Step::Up, kIn}},
                     {"pressed", "dragBegin", "drag", "drag", "dragEnd", "released", "clicked"}},
        SequenceCase{"PressOutsideIsNothing", {{Step::Down, ButtonScene::kOutside}, {Step::Up, kIn}}, {}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(Button, HeldStillReportsNoFurtherDrags) {
  ButtonScene scene;
  scene.Press(ButtonScene::kInside);
  scene.MoveTo(ButtonScene::kInside + Vec2{40, 0});
  // Five frames pass with the pointer held still. Drags are reported for movement and not per
  // frame, so the journal has just the one from the move.
  scene.engine.Step(5);
  scene.Release(ButtonScene::kInside + Vec2{40, 0});
  EXPECT_EQ(scene.journal, (Journal{"pressed", "dragBegin", "drag", "dragEnd", "released", "clicked"}));
}

TEST(Button, OtherPointersAreIgnoredWhileOneHolds) {
  ButtonScene scene;
  // The second argument is the pointer's number. Pointer 0 takes the button, so the press and
  // release of pointer 1 leave no trace, and its release must not end the hold of pointer 0.
  scene.Press(ButtonScene::kInside, 0);
  scene.Press(ButtonScene::kInside, 1);
  scene.Release(ButtonScene::kInside, 1);
  EXPECT_EQ(scene.journal, Journal{"pressed"});
  scene.Release(ButtonScene::kInside, 0);
  EXPECT_EQ(scene.journal, (Journal{"pressed", "released", "clicked"}));
}

TEST(Button, NotInteractableIgnoresPresses) {
  ButtonScene scene;
  // The flag takes effect on the next press without a frame in between, in both directions.
  scene.button->interactable = false;
  scene.Tap(ButtonScene::kInside);
  EXPECT_TRUE(scene.journal.empty());
  scene.button->interactable = true;
  scene.Tap(ButtonScene::kInside);
  EXPECT_EQ(scene.journal, (Journal{"pressed", "released", "clicked"}));
}

// The release is still reported, so a listener that began something on pressed gets its matching
// end; only the click is dropped.
TEST(Button, TurningNotInteractableDuringAPressCancelsTheClick) {
  ButtonScene scene;
  scene.Press(ButtonScene::kInside);
  scene.button->interactable = false;
  scene.Release(ButtonScene::kInside);
  EXPECT_EQ(scene.journal, (Journal{"pressed", "released"}));
}

// Unlike turning interactable off, disabling the component drops the press altogether: although it
// is enabled again before the release, neither released nor clicked follows.
TEST(Button, DisablingDuringAPressForgetsIt) {
  ButtonScene scene;
  scene.Press(ButtonScene::kInside);
  scene.button->SetEnabled(false);
  scene.button->SetEnabled(true);
  scene.Release(ButtonScene::kInside);
  EXPECT_EQ(scene.journal, Journal{"pressed"});
}

TEST(Button, TintsItsImageWhilePressedAndWhileUnusable) {
  ButtonScene scene;
  EXPECT_EQ(scene.image->stateTint, eng::Color::White());
  scene.Press(ButtonScene::kInside);
  EXPECT_EQ(scene.image->stateTint, scene.button->pressedTint);
  scene.Release(ButtonScene::kInside);
  EXPECT_EQ(scene.image->stateTint, eng::Color::White());
  scene.button->interactable = false;
  // A press and a release change the tint by the time their helpers return, but interactable is a
  // plain field, so a frame is stepped for the button to take the change up.
  scene.engine.Step();
  EXPECT_EQ(scene.image->stateTint, scene.button->disabledTint);
}

// Overridable methods hear the same events as the lists, first.
class CountingButton : public eng::UIInteractive {
  ENG_COMPONENT(CountingButton)
 public:
  // The journal belongs to the test; the widget only keeps a pointer to it and must not send
  // events after it is gone.
  explicit CountingButton(Journal* journal) : journal_(journal) {}

 protected:
  // The overrides write capitalised names and the listeners lower-case ones, so the two can be
  // told apart in one journal.
  void OnPressed(const eng::PointerEvent&) override { journal_->push_back("OnPressed"); }
  void OnClicked() override { journal_->push_back("OnClicked"); }

 private:
  Journal* journal_;
};

TEST(UIInteractive, OverridesRunBeforeListeners) {
  ui_test::UiScene scene;
  Journal journal;
  eng::GameObject* o = scene.Box("Widget", {0, 0}, {200, 200});
  // AddComponent hands its arguments on to the component's constructor, which is how the journal
  // gets in.
  auto* widget = o->AddComponent<CountingButton>(&journal);
  widget->onPressed.AddListener([&](const eng::PointerEvent&) { journal.push_back("onPressed"); });
  widget->onClick.AddListener([&] { journal.push_back("onClick"); });
  scene.engine.Step();
  scene.Tap(ButtonScene::kInside);  // hit without an image: the widget itself takes the pointer
  EXPECT_EQ(journal, (Journal{"OnPressed", "onPressed", "OnClicked", "onClick"}));
}

}  // namespace
