// Special level 1 played through injected pointer and motion events on its real template: the
// camera's screen and its play button, the mirror wiped only with the handkerchief held and
// cleared by a release past 40 %, the painting dropped by a shake, the floor plant shaken once,
// and the hint that follows the clues found.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/fx/scratch_surface.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "game/levels/framework/single_level_controller.h"
#include "game/levels/special/special_01.h"
#include "tests/game/support/game_test.h"
#include "tests/game/support/level_play.h"

namespace {

using eng::Vec2;
using game::GameControllerSpecial_Lv1;
using game::HintType;
using testing_support::LevelPlay;
using testing_support::PlacedAt;

// Plays the level by hand through LevelPlay: small helpers turn touches and phone motion into
// injected input, and the tests then read the script's flags, the colliders and the hint. The
// level is placed when the fixture is built, so SetUp only has to fetch its script. Helpers build
// on each other and on the state the last one left: the cloth can be tapped only after the mirror
// is wiped, the portrait only after a shake. The parameterised suites further down derive from
// this fixture to run one gesture at several strengths or orders.
class Special1Test : public testing_support::GameTest {
 protected:
  void SetUp() override {
    script = s.Script<GameControllerSpecial_Lv1>();
    // A fatal failure here makes GoogleTest skip the test body, so the tests may use script
    // without a null check.
    ASSERT_NE(script, nullptr);
  }

  // A missing collider and a disabled one both give false. The path itself must exist, since the
  // found object is used unchecked.
  bool ColliderOn(const std::string& path) const {
    auto* c = s.Find(path)->GetComponent<eng::Collider>();
    return c && c->Enabled();
  }
  float Wiped() const { return script->MatGuongMo->ErasedFraction(); }
  Vec2 Wipe() const { return s.At("Mirror/Wipe"); }

  void OpenTheScreen() { s.Tap(s.At("Camera")); }
  // Expects the screen to be closed at the start and leaves it closed, because finding the play
  // button shuts it.
  void PressPlay() {
    OpenTheScreen();
    s.Tap(s.At("PopUp/NutPlay"));
  }
  // Picks the handkerchief up and brings the finger to the mirror, still holding.
  void TakeTheHandkerchiefToTheMirror() { s.Hold(s.At("KhanTay"), Wipe() + Vec2{-0.9f, 0.6f}); }
  // Rubs the held finger across the mirror along ROWS (offsets in y from the wipe point).
  void Rub(const std::vector<float>& rows) {
    // Must equal the point where TakeTheHandkerchiefToTheMirror stops, or the finger would jump.
    // Each row is rubbed left to right, with a slanted stroke back between rows. For rows 0.6,
    // -0.3 and -1.0 the first move has no length, and the last ends at (0.9, -1.0) from the wipe
    // point, just where WipeTheMirror lets go.
    Vec2 at = Wipe() + Vec2{-0.9f, 0.6f};
    for (float y : rows)
      for (float x : {-0.9f, 0.9f}) {
        const Vec2 to = Wipe() + Vec2{x, y};
        s.MoveTo(at, to, 6);
        at = to;
      }
  }
  void WipeTheMirror() {
    TakeTheHandkerchiefToTheMirror();
    Rub({0.6f, -0.3f, -1.0f});
    s.Up(Wipe() + Vec2{0.9f, -1.0f});  // the handkerchief is left beside the cloth
  }
  void FindTheCloth() {
    WipeTheMirror();
    s.Tap(s.At("TamVai"));
  }
  // Holds a reading of G along z for two frames, then goes back to the 1 g of a phone at rest. The
  // last step lets the script see the calm reading, so that a later call counts as a new shake.
  void Shake(float g = 3) {
    s.engine->GetInput().SetAcceleration({0, 0, g});
    s.engine.Step(2);
    s.engine->GetInput().SetAcceleration({0, -1, 0});
    s.engine.Step();
  }
  void FindThePortrait() {
    Shake();
    s.RunFor(1);  // the painting is out of the way
    s.Tap(s.At("BucTranhHungThu"));
  }

  // GoogleTest builds a new fixture for each test, so every test starts on an untouched level.
  LevelPlay s{PlacedAt{"Special/Level_1"}};
  GameControllerSpecial_Lv1* script = nullptr;
};

// Finds the clues in the order play button, cloth, portrait, checking after each what it changes
// in the scene. The win flag is set by the third tap itself, while the stage is looked at 3.5 s
// later.
TEST_F(Special1Test, TheThreeCluesFoundOneAfterAnotherWinTheLevel) {
  OpenTheScreen();
  ASSERT_TRUE(script->moPopUp);
  EXPECT_TRUE(s.Find("PopUp")->ActiveSelf());
  s.Tap(s.At("PopUp/NutPlay"));
  EXPECT_TRUE(script->nutPlayIsFound);
  s.engine.Step();
  EXPECT_EQ(s.Root()->hintType, HintType::MoveAndMove) << "the hint moves on to the mirror";
  EXPECT_FALSE(script->moPopUp) << "finding the play button closes the screen";
  EXPECT_FALSE(s.Find("PopUp")->ActiveSelf());

  WipeTheMirror();
  ASSERT_TRUE(script->tamVaiIsShow);
  EXPECT_FALSE(script->MatGuongMo->Object().ActiveSelf()) << "the steam is gone";
  s.Tap(s.At("TamVai"));
  EXPECT_TRUE(script->tamVaiIsFound);

  // Read before the shake, as the fall is measured from the hanging height.
  const float hungAt = s.At("BucTranh").y;
  FindThePortrait();
  EXPECT_LT(s.At("BucTranh").y, hungAt - 0.5f) << "the painting fell";
  EXPECT_TRUE(script->bucTranhIsFound);
  EXPECT_TRUE(script->isWin);
  EXPECT_EQ(script->PoliceAnim->CurrentAnimationName(), "After");
  s.RunFor(3.5);
  EXPECT_TRUE(s.stage->IsOver) << "the stage flow ended the level with a win";
  EXPECT_EQ(s.sfx.Count("found"), 3);
}

// Runs the reverse of the order above. It can end with PressPlay because neither of the other
// helpers leaves the screen open.
TEST_F(Special1Test, TheCluesMayBeFoundInAnyOrder) {
  FindThePortrait();
  FindTheCloth();
  PressPlay();
  EXPECT_TRUE(script->isWin);
}

TEST_F(Special1Test, ABareFingerDoesNotWipeTheMirror) {
  s.Hold(Wipe() + Vec2{-0.9f, 0.6f}, Wipe() + Vec2{0.9f, 0.6f});
  // Three slanted strokes, each starting again at the right edge: for y = -1.0 the finger goes
  // from (0.9, -0.4) to (-0.9, -1.0). They cross the area that clears the mirror when the
  // handkerchief is held, so the zero below is due to the bare finger alone.
  for (float y : {0.0f, -0.6f, -1.0f}) s.MoveTo(Wipe() + Vec2{0.9f, y + 0.6f}, Wipe() + Vec2{-0.9f, y});
  s.Up(Wipe());
  EXPECT_EQ(Wiped(), 0);
  EXPECT_FALSE(script->tamVaiIsShow);
  EXPECT_FALSE(ColliderOn("TamVai"));
}

// Each release with the handkerchief shows the cloth exactly when more than 40 % is wiped; wiped
// a band at a time from the top, the mirror is let go just under that once and just over it once.
TEST_F(Special1Test, LettingGoOfTheHandkerchiefClearsTheMirrorOnlyPastFortyPercent) {
  bool missedJustUnder = false;
  // Outside the steam by more than the wiping reach: left of it, right of it, above it.
  constexpr float kLeft = -4.4f, kRight = -0.2f, kAbove = 5.6f;
  // Each turn picks the handkerchief up where it was last dropped, carries it round the steam by
  // the right, the top and the left, and wipes one band from left to right. Going round keeps the
  // carrying from wiping anything extra, so the fraction grows in small steps of 0.1 in height
  // until a release clears the mirror.
  for (float row = 5.0f; row > 1.0f && !script->tamVaiIsShow; row -= 0.1f) {
    s.Down(s.At("KhanTay"));
    s.MoveTo(s.At("KhanTay"), {kRight, kAbove}, 6);
    s.MoveTo({kRight, kAbove}, {kLeft, kAbove}, 6);
    s.MoveTo({kLeft, kAbove}, {kLeft, row}, 4);
    s.MoveTo({kLeft, row}, {kRight, row}, 8);
    // Taken while the handkerchief is still held, as this is the amount the release is judged by.
    const float wiped = Wiped();
    s.Up({kRight, row});
    EXPECT_EQ(script->tamVaiIsShow, wiped > GameControllerSpecial_Lv1::kMirrorClearedAt) << "wiped " << wiped;
    EXPECT_EQ(ColliderOn("TamVai"), script->tamVaiIsShow);
    // Stays true once set. A release at 0.37 that shows no cloth sets it; one at 0.41 shows the
    // cloth and does not.
    missedJustUnder |= !script->tamVaiIsShow && wiped > 0.35f;
  }
  // Guards the test itself: if the bands jumped from 30 % straight to 45 %, the loop would pass
  // without having tried the limit closely.
  EXPECT_TRUE(missedJustUnder) << "no release fell between 35 and 40 %";
  EXPECT_TRUE(script->tamVaiIsShow);
}

TEST_F(Special1Test, WhileHeldTheMirrorKeepsItsSteamWhateverIsWiped) {
  TakeTheHandkerchiefToTheMirror();
  Rub({0.6f, -0.3f, -1.0f});
  // Well past the 40 % limit, so only the holding can be what keeps the cloth hidden.
  EXPECT_GT(Wiped(), 0.6f);
  EXPECT_FALSE(script->tamVaiIsShow) << "the cloth shows only once the handkerchief is let go";
  s.Up(Wipe());
  EXPECT_TRUE(script->tamVaiIsShow);
}

TEST_F(Special1Test, TheHandkerchiefFloatsHalfAUnitAboveTheFingerInFront) {
  eng::GameObject* cloth = s.Find("KhanTay");
  auto* drawing = cloth->GetComponent<eng::SpriteRenderer>();
  // Saved before the pick-up, because holding replaces the order and the release must bring this
  // one back.
  const int order = drawing->sortingOrder;
  const Vec2 from = s.At("KhanTay"), to = from + Vec2{-1, 2};
  s.Hold(from, to);
  EXPECT_NEAR((s.At("KhanTay") - (to + Vec2{0, game::DragKhanTay::kLift})).Length(), 0, 1e-3);
  EXPECT_EQ(drawing->sortingOrder, game::DragKhanTay::kHeldOrder);
  EXPECT_TRUE(script->KhanTay_dr->IsActive());
  s.Up(to);
  EXPECT_EQ(drawing->sortingOrder, order);
  EXPECT_FALSE(script->KhanTay_dr->IsDrag());
}

TEST_F(Special1Test, WhileTheScreenIsOpenNothingBehindItCanBeTouchedAndAPressOffItClosesIt) {
  OpenTheScreen();
  for (const char* behind : {"Camera", "ChauCay1", "ChauCay2", "ChauCayDuoiDat", "KhanTay"})
    EXPECT_FALSE(ColliderOn(behind)) << behind;
  // This point lies on the screen but away from the play button, which would have closed it.
  s.Tap(s.At("PopUp") + Vec2{-2.5f, -1.5f});
  EXPECT_TRUE(script->moPopUp) << "a press on the screen itself keeps it open";

  const Vec2 cloth = s.At("KhanTay");
  // One press both closes the screen and lands on the handkerchief. Closing turns the
  // handkerchief's collider on again, yet that same press must not start a drag.
  s.DragAndDrop(cloth, cloth + Vec2{1, 1});
  EXPECT_FALSE(script->moPopUp) << "the press off the screen closed it";
  EXPECT_NEAR((s.At("KhanTay") - cloth).Length(), 0, 1e-3) << "and the handkerchief behind it did not move";
  for (const char* behind : {"Camera", "ChauCay1", "ChauCay2", "ChauCayDuoiDat", "KhanTay"})
    EXPECT_TRUE(ColliderOn(behind)) << behind;
  // Closing does not simply turn every collider on: the two hidden clues still wait for their own
  // step.
  EXPECT_FALSE(ColliderOn("TamVai")) << "the cloth is still behind the steam";
  EXPECT_FALSE(ColliderOn("BucTranhHungThu")) << "the portrait is still behind the painting";
}

TEST_F(Special1Test, AShakeDropsThePaintingOnceAndShowsThePortraitAlsoWithTheScreenOpen) {
  OpenTheScreen();
  Shake();
  ASSERT_TRUE(script->bucTranhIsShow);
  EXPECT_TRUE(ColliderOn("BucTranhHungThu")) << "at once, though the screen is open";
  EXPECT_EQ(s.Find("BucTranh")->GetComponent<eng::Rigidbody>()->gravityScale, 1);
  s.RunFor(2.5);
  const float landed = s.At("BucTranh").y;
  EXPECT_LT(landed, -4.5f) << "it lies on the floor";
  EXPECT_GT(landed, -6.5f);

  // A point off the screen, tapped only to close it.
  s.Tap({-3.5f, -4.5f});
  ASSERT_FALSE(script->moPopUp);
  EXPECT_TRUE(ColliderOn("BucTranhHungThu"));
  OpenTheScreen();
  EXPECT_FALSE(ColliderOn("BucTranhHungThu")) << "the screen covers it again";
  s.Tap({-3.5f, -4.5f});
  EXPECT_TRUE(ColliderOn("BucTranhHungThu"));
  // The painting already lies on the floor, so a repeated shake must neither move it nor drop it
  // again.
  Shake();
  s.RunFor(1);
  EXPECT_NEAR(s.At("BucTranh").y, landed, 0.05f) << "a second shake changes nothing";
}

// The reading given to Shake, in multiples of gravity, and whether the painting should fall.
struct ShakeCase {
  float g;
  bool drops;
};
class Special1Shake : public Special1Test, public ::testing::WithParamInterface<ShakeCase> {};

TEST_P(Special1Shake, APhoneShakenHarderThanTwiceGravityDropsThePainting) {
  Shake(GetParam().g);
  EXPECT_EQ(script->bucTranhIsShow, GetParam().drops) << GetParam().g << " g";
  EXPECT_EQ(ColliderOn("BucTranhHungThu"), GetParam().drops);
}

// The two strengths lie 0.1 on either side of the limit of 2. Test names come from the outcome
// alone, so a second case with the same outcome would clash.
INSTANTIATE_TEST_SUITE_P(Strength, Special1Shake, ::testing::Values(ShakeCase{1.9f, false}, ShakeCase{2.1f, true}),
                         [](const ::testing::TestParamInfo<ShakeCase>& p) { return p.param.drops ? "JustOver" : "JustUnder"; });

TEST_F(Special1Test, TheSecondaryButtonGoingDownIsAShakeOnTheDesktop) {
  s.engine->GetInput().InjectSecondaryDown(s.camera->WorldToScreen({0, -4}));
  s.engine.Step();
  // Checked before the button comes up, so the press alone must count as the shake.
  EXPECT_TRUE(script->bucTranhIsShow);
  s.engine->GetInput().InjectSecondaryUp(s.camera->WorldToScreen({0, -4}));
  s.engine.Step();
}

TEST_F(Special1Test, TheFloorPlantShedsItsLeavesOnceHalfASecondAfterItsTap) {
  s.Tap(s.At("ChauCayDuoiDat") + Vec2{0, 1.2f});
  ASSERT_TRUE(script->chauCayDaRung);
  EXPECT_FALSE(ColliderOn("ChauCayDuoiDat"));
  EXPECT_EQ(script->ChauCayAnim->CurrentState(), "RungLac");
  // The checks fall 0.4, 0.6 and 1.7 s after the tap: still shaking, leaves just released, then
  // leaves fully shown on the floor and gone from the plant.
  s.RunFor(0.4);
  EXPECT_FALSE(s.Find("LaRoi")->ActiveSelf()) << "still shaking";
  s.RunFor(0.2);
  EXPECT_EQ(script->ChauCayAnim->CurrentState(), "Idle");
  EXPECT_TRUE(s.Find("LaRoi")->ActiveSelf());
  s.RunFor(1.1);
  EXPECT_FALSE(s.Find("ChauCayDuoiDat/Plant/LaTrenCay")->ActiveSelf()) << "the leaves left the plant";
  EXPECT_NEAR(s.Find("LaRoi")->GetComponent<eng::SpriteRenderer>()->color.a, 1, 1e-3);

  OpenTheScreen();
  s.Tap({-3.5f, -4.5f});
  EXPECT_FALSE(ColliderOn("ChauCayDuoiDat")) << "closing the screen leaves it untouchable";
  EXPECT_EQ(s.sfx.Count("found"), 0) << "the plant is only a distraction";
}

TEST_F(Special1Test, ThePlantsOnTheShelfSlideSidewaysOnlyAsFarAsTheirLimits) {
  const Vec2 one = s.At("ChauCay1");
  // The upward part of the drag is dropped and the 3 units to the right are cut off at x = -2.5.
  // The drag back is cut off at the starting x, which is therefore the left limit.
  s.DragAndDrop(one, one + Vec2{3, 2});
  EXPECT_NEAR(s.At("ChauCay1").x, -2.5f, 1e-3);
  EXPECT_NEAR(s.At("ChauCay1").y, one.y, 1e-3);
  const Vec2 now = s.At("ChauCay1");
  s.DragAndDrop(now, now + Vec2{-3, 0});
  EXPECT_NEAR(s.At("ChauCay1").x, one.x, 1e-3) << "and never past where it stood";
  EXPECT_EQ(s.sfx.Count("found"), 0);
}

// The hint follows what is left to find: the cloth after the play button, the shake after both,
// the play button once the cloth and the portrait are found without it; finding the cloth first
// changes nothing.
struct HintCase {
  // One letter for each clue, played from left to right; the string also names the test.
  const char* order;  // P play button, C cloth, R portrait
  HintType hint;
  bool offeredAgainForThePlayButton = false;
};
class Special1Hint : public Special1Test, public ::testing::WithParamInterface<HintCase> {};

TEST_P(Special1Hint, TheNextHintShowsAClueStillToFind) {
  EXPECT_EQ(s.Root()->hintType, HintType::TapAndMove) << "the first hint: the camera, then its play button";
  for (const char* c = GetParam().order; *c; ++c) {
    if (*c == 'P') PressPlay();
    if (*c == 'C') FindTheCloth();
    if (*c == 'R') FindThePortrait();
  }
  s.engine.Step();  // the script looks at what was found on the next frame
  EXPECT_EQ(s.Root()->hintType, GetParam().hint) << GetParam().order;
  // Needed because R, RC and CR all expect TapAndMove, the hint the level starts with. Only this
  // flag tells a hint offered again from one that never changed.
  EXPECT_EQ(script->hint3, GetParam().offeredAgainForThePlayButton) << GetParam().order;
}

INSTANTIATE_TEST_SUITE_P(Orders, Special1Hint,
                         ::testing::Values(HintCase{"P", HintType::MoveAndMove}, HintCase{"C", HintType::TapAndMove},
                                           HintCase{"PC", HintType::Icon_Shake}, HintCase{"CP", HintType::Icon_Shake},
                                           HintCase{"PR", HintType::MoveAndMove}, HintCase{"R", HintType::TapAndMove},
                                           HintCase{"RC", HintType::TapAndMove, true}, HintCase{"CR", HintType::TapAndMove, true}),
                         [](const ::testing::TestParamInfo<HintCase>& p) { return std::string(p.param.order); });

}  // namespace
