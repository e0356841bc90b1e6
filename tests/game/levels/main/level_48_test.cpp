// Level 48 played in the whole game, on its real template under the real in-game bar, through
// injected pointer events: the flowered cloth over the goal picture follows the finger on the
// screen (not through the stage camera) and stays on it, on a 9:16 phone, a taller phone and a
// tablet; the kitten on the sofa cannot be tapped before the cloth has been 1.5 of the interface's
// units (180 canvas units) away from its place; a tap taken while the cloth is back on its place
// waits for it to be away again; the level passes once.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/camera.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/core/global_controller.h"
#include "game/core/level_controller.h"
#include "game/core/stage_controller.h"
#include "game/levels/framework/goal_icon.h"
#include "game/levels/framework/single_level_controller.h"
#include "game/levels/framework/target_controller.h"
#include "game/levels/main/level_48.h"
#include "tests/game/support/game_test.h"
#include "tests/game/support/stage_session.h"

namespace {

using eng::Vec2;
using game::GameController_Lv48;
using game::GlobalController;

struct Shape {
  const char* name;
  Vec2 pixels;
};
void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.name; }

constexpr Shape kDesign{"Design_1080x1920", {1080, 1920}};
constexpr Shape kShapes[] = {kDesign, {"TallPhone_1080x2340", {1080, 2340}}, {"Tablet_1536x2048", {1536, 2048}}};

class Level48Test : public testing_support::GameTestWithParam<Shape> {
 protected:
  void SetUp() override {
    GlobalController::SetRegionOverride("US");
    session.Start();
    session->SetScreenSize(ScreenShape().pixels);
    session.WaitForVisit();
    game::StageController::Instance()->ForceStartLevel(48);
    session.WaitForVisit();
    session.Run(0.5);  // the cover lifts
    ASSERT_EQ(session.PlacedLevel(), "Level_48");
    level = &game::LevelController::Instance()->Level->Object();
    script = level->GetComponentInChildren<GameController_Lv48>();
    ASSERT_TRUE(script && script->HoaTiet && script->MeoCon);
    cloth = game::goal_icon::Child(*script->HoaTiet, 0);
    ASSERT_TRUE(cloth);
  }
  void TearDown() override {
    session.Quit();
    GlobalController::SetRegionOverride("");
  }
  virtual Shape ScreenShape() const { return GetParam(); }

  // Screen pixels to one of the interface's units.
  float PixelsPerUnit() const {
    return cloth->GetComponentInParent<eng::Canvas>()->ScaleFactor() * game::goal_icon::kCanvasUnitsPerWorldUnit;
  }
  Vec2 ClothOnScreen() const { return cloth->GetComponent<eng::Image>()->ScreenCenter(); }
  Vec2 KittenOnScreen() { return session->MainCamera()->WorldToScreen(script->MeoCon->GetTransform().Position().xy()); }

  void Down(Vec2 at) {
    session->GetInput().InjectPointerDown(0, at);
    session.Step();
  }
  void MoveTo(Vec2 from, Vec2 to, int frames = 10) {
    for (int i = 1; i <= frames; ++i) {
      session->GetInput().InjectPointerMove(0, from + (to - from) * (static_cast<float>(i) / frames));
      session.Step();
    }
  }
  void Up(Vec2 at) {
    session->GetInput().InjectPointerUp(0, at);
    session.Step(2);
  }
  // Picks the cloth up at its middle and drops it BY pixels away.
  void DragClothBy(Vec2 by) {
    const Vec2 from = ClothOnScreen();
    Down(from);
    MoveTo(from, from + by);
    Up(from + by);
  }
  // The cloth's distance from its place, in the interface's units, dragged straight down.
  void DragClothDownTo(float units) {
    const float now = Vec2::Distance(script->currentPos, script->originalPos);
    DragClothBy({0, (units - now) * PixelsPerUnit()});
  }
  void TapKitten() {
    const Vec2 at = KittenOnScreen();
    Down(at);
    Up(at);
  }
  bool Found() const {
    const game::TargetController* targets = game::TargetController::Instance();
    return targets->Circle_1 && script->MeoCon->Parent() == targets->Circle_1.Get();
  }

  testing_support::StageSession session;
  eng::GameObject* level = nullptr;
  GameController_Lv48* script = nullptr;
  eng::GameObject* cloth = nullptr;
};

// The tests that need only the design's screen.
class Level48OnThePhone : public Level48Test {
 protected:
  Shape ScreenShape() const override { return kDesign; }
};

// The cloth lies over the goal picture, low enough for the kitten's ears, and wriggles.
TEST_F(Level48OnThePhone, TheClothLiesOverTheGoalPictureOfTheKitten) {
  EXPECT_TRUE(script->HoaTiet->ActiveInHierarchy());
  const game::TargetController* targets = game::TargetController::Instance();
  eng::GameObject* picture = game::goal_icon::Child(*targets->target->Parent(), 1);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->GetComponent<eng::Image>()->sprite.name, "lv48_kitten");
  const eng::Rect under = picture->GetComponent<eng::Image>()->ScreenRect();
  const eng::Rect over = cloth->GetComponent<eng::Image>()->ScreenRect();
  EXPECT_LT(over.x, under.x);
  EXPECT_GT(over.x + over.w, under.x + under.w) << "it covers the picture's width";
  EXPECT_GT(over.y, under.y) << "and leaves the ears at the top";
  EXPECT_GT(over.y + over.h, under.y + under.h);
  EXPECT_GE(over.h, 120) << "a finger's width";
  EXPECT_TRUE(cloth->GetComponent<eng::Animator>()->Enabled());
  EXPECT_FALSE(script->MeoCon_tap->Enabled()) << "the kitten cannot be tapped yet";
}

// The cloth follows the finger pixel for pixel, even while the stage camera moves under it, and
// stays where it is dropped.
TEST_P(Level48Test, TheClothFollowsTheFingerOnTheScreen) {
  const Vec2 from = ClothOnScreen();
  const Vec2 to = from + Vec2{-160, 250};
  Down(from);
  eng::Camera* camera = session->MainCamera();
  camera->GetTransform().SetPosition(camera->GetTransform().Position() + eng::Vec3{0.7f, -0.4f, 0});
  MoveTo(from, to);
  EXPECT_NEAR(ClothOnScreen().x, to.x, 1);
  EXPECT_NEAR(ClothOnScreen().y, to.y, 1);
  Up(to);
  session.Run(0.3);
  EXPECT_NEAR(ClothOnScreen().x, to.x, 1);
  EXPECT_NEAR(ClothOnScreen().y, to.y, 1);
}

// However far the finger goes, the whole cloth stays on the screen.
TEST_P(Level48Test, TheClothStaysOnTheScreen) {
  const Vec2 screen = ScreenShape().pixels;
  for (const Vec2 corner : {Vec2{-400, -400}, Vec2{screen.x + 400, screen.y + 400}}) {
    const Vec2 from = ClothOnScreen();
    Down(from);
    MoveTo(from, corner);
    Up(corner);
    session.Run(0.2);  // the press enlargement ends
    const eng::Rect r = cloth->GetComponent<eng::Image>()->ScreenRect();
    EXPECT_GE(r.x, -1);
    EXPECT_GE(r.y, -1);
    EXPECT_LE(r.x + r.w, screen.x + 1);
    EXPECT_LE(r.y + r.h, screen.y + 1);
  }
}

// 1.45 units from its place the kitten is still covered and its tap does nothing; 1.55 units away
// it is found, with one tap. The same on every screen shape.
TEST_P(Level48Test, TheKittenIsFoundOnlyOnceTheClothIsClearOfThePicture) {
  DragClothDownTo(1.45f);
  EXPECT_NEAR(Vec2::Distance(script->currentPos, script->originalPos), 1.45f, 0.02f);
  EXPECT_FALSE(script->MeoCon_tap->Enabled());
  TapKitten();
  session.Run(0.3);
  EXPECT_FALSE(script->m_isWin) << "a little short of clear";
  EXPECT_FALSE(Found());

  DragClothDownTo(1.55f);
  EXPECT_TRUE(script->MeoCon_tap->Enabled());
  EXPECT_FALSE(script->m_isWin) << "uncovering it is not finding it";
  EXPECT_FALSE(cloth->GetComponent<eng::Animator>()->Enabled()) << "nothing wriggles under it now";
  TapKitten();
  EXPECT_TRUE(script->m_isWin);
  EXPECT_TRUE(Found());
  EXPECT_FALSE(script->HoaTiet->ActiveSelf()) << "the goal picture shows the kitten as it flies in";
  EXPECT_TRUE(session.RunUntil([] { return game::StageController::Instance()->EndScreenShown(); }, 60 * 5));
}

// A tap on the kitten before the cloth has ever been moved is lost: it is not kept for later.
TEST_F(Level48OnThePhone, ATapBeforeTheClothIsMovedIsLost) {
  TapKitten();
  EXPECT_FALSE(script->MeoCon_tap->IsTap());
  DragClothDownTo(2.5f);
  session.Run(0.3);
  EXPECT_FALSE(script->m_isWin);
  TapKitten();
  EXPECT_TRUE(script->m_isWin);
}

// Once uncovered the kitten stays tappable, but a tap taken while the cloth is back over the
// picture waits: it wins the first frame the cloth is away again, with no second tap.
TEST_F(Level48OnThePhone, ATapWhileTheClothIsBackWaitsForItToBeAwayAgain) {
  DragClothDownTo(2.5f);
  DragClothDownTo(0.2f);
  EXPECT_TRUE(script->MeoCon_tap->Enabled());
  TapKitten();
  session.Run(0.3);
  EXPECT_TRUE(script->MeoCon_tap->IsTap()) << "kept";
  EXPECT_FALSE(script->m_isWin);
  const Vec2 from = ClothOnScreen();
  Down(from);
  const float step = PixelsPerUnit() * 0.1f;
  int frames = 0;
  while (!script->m_isWin && frames < 40) {
    MoveTo(ClothOnScreen(), ClothOnScreen() + Vec2{0, step}, 1);
    ++frames;
  }
  EXPECT_TRUE(script->m_isWin);
  EXPECT_GE(Vec2::Distance(script->currentPos, script->originalPos), GameController_Lv48::kUncovered);
  EXPECT_LT(Vec2::Distance(script->currentPos, script->originalPos), GameController_Lv48::kUncovered + 0.11f)
      << "in the first frame it was away";
  EXPECT_FALSE(script->MeoCon_tap->IsTap()) << "the tap was spent";
  Up(ClothOnScreen());
}

// After the find, neither the kitten nor the cloth does anything more.
TEST_F(Level48OnThePhone, TheLevelPassesOnce) {
  DragClothDownTo(2.5f);
  TapKitten();
  ASSERT_TRUE(Found());
  const eng::GameObject* ring = game::TargetController::Instance()->Circle_1.Get();
  session.Step(3);
  TapKitten();
  DragClothBy({0, 100});
  EXPECT_EQ(game::TargetController::Instance()->Circle_1.Get(), ring) << "no second ring, no second find";
  EXPECT_TRUE(session.RunUntil([] { return game::StageController::Instance()->EndScreenShown(); }, 60 * 5));
}

// The hint's hand starts on the cloth in the bar, and carries it clear of the picture.
TEST_P(Level48Test, TheHintStartsOnTheClothAndCarriesItClear) {
  game::SingleLevelController* root = level->GetComponent<game::SingleLevelController>();
  ASSERT_TRUE(root);
  EXPECT_EQ(root->DiemDau.Get(), script->HoaTiet.Get());
  root->ShowHint();
  session.Step();
  ASSERT_TRUE(root->hand);
  const eng::Camera* camera = session->MainCamera();
  const Vec2 start = camera->WorldToScreen(root->hand->GetTransform().Position().xy());
  const eng::Rect icon = cloth->GetComponent<eng::Image>()->ScreenRect();
  EXPECT_TRUE(icon.Contains(start)) << "the finger starts on the cloth";
  const Vec2 end = camera->WorldToScreen(root->DiemDich->GetTransform().Position().xy());
  session.Run(1.2);  // the hint stays until a press after its first second
  Down(start);
  MoveTo(start, end, 30);
  Up(end);
  EXPECT_TRUE(script->MeoCon_tap->Enabled()) << "copying the hand uncovers the kitten";
  TapKitten();
  EXPECT_TRUE(script->m_isWin);
}

INSTANTIATE_TEST_SUITE_P(Screens, Level48Test, ::testing::ValuesIn(kShapes),
                         [](const ::testing::TestParamInfo<Shape>& param) { return std::string(param.param.name); });

// Only level 48 shows the cloth: the next level's goal picture is bare.
TEST_F(Level48OnThePhone, OtherLevelsShowNoCloth) {
  game::StageController::Instance()->ForceStartLevel(47);
  session.WaitForVisit();
  session.Run(0.5);
  const game::TargetController* targets = game::TargetController::Instance();
  for (const eng::Ref<eng::GameObject>* icon : {&targets->Object_1, &targets->Object_2}) {
    ASSERT_TRUE(*icon);
    eng::GameObject* picture = game::goal_icon::Child(**icon, 1);
    ASSERT_TRUE(picture && game::goal_icon::Child(*picture, 0));
    EXPECT_FALSE(game::goal_icon::Child(*picture, 0)->ActiveInHierarchy());
  }
}

}  // namespace
