// Target finding: goal icon layouts, the ring and the flight of each find, and the hand-over that
// ends the level, timed on the game clock.
#include <gtest/gtest.h>

#include "engine/fx/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "game/levels/framework/goal_icon.h"
#include "game/levels/framework/stage_point.h"
#include "tests/game/support/level_play.h"
#include "tests/game/support/game_test.h"

namespace {

using eng::Vec2;
using testing_support::LevelPlay;

// The name goes into the asset reference and into the sprite it holds, so a test can tell pictures
// apart by sprite.name and needs no picture files.
eng::AssetRef<eng::Sprite> FakeSprite(const std::string& name) {
  auto sprite = std::make_shared<eng::Sprite>();
  sprite->name = name;
  return {name, sprite};
}

// The effect starts switched off on awake, so a later IsPlaying() that reads true means the target
// code played it.
eng::ParticleSystem* Effect(LevelPlay& s) {
  auto* e = s.engine->CreateObject("Sparkle", s.level)->AddComponent<eng::ParticleSystem>();
  e->playOnAwake = false;
  return e;
}

// The single goal icon as world objects: a holder with the frame and the picture, and the win
// screen's result node.
struct SingleGoal {
  // The controller is given the frame as its target but neither the holder nor the picture, so it
  // has to reach those two through the hierarchy: the frame's parent and the frame's sibling. Keep
  // that nesting when changing the layout. Title and Buttons stand on either side of Result so
  // that "right after the result" is a different place from "last child".
  explicit SingleGoal(LevelPlay& s) {
    eng::GameObject* bar = s.engine->CreateObject("Bar");
    holder = s.engine->CreateObject("Holder", bar);
    // Up and to the left of where the test puts its star, so a ring flying here must lose x and
    // gain y, which the midway check relies on.
    holder->GetTransform().SetPosition({-3, 6, 0});
    frame = s.engine->CreateObject("Frame", holder);
    frame->AddComponent<eng::SpriteRenderer>();
    picture = s.engine->CreateObject("Picture", holder);
    picture->AddComponent<eng::SpriteRenderer>();
    eng::GameObject* screen = s.engine->CreateObject("WinScreen");
    s.engine->CreateObject("Title", screen);
    result = s.engine->CreateObject("Result", screen);
    s.engine->CreateObject("Buttons", screen);
    place = s.Point("TargetPos", {0, 1});
    top = s.engine->CreateObject("Top", bar);
    s.targets->target = frame;
    s.targets->result = result;
    s.targets->targetPos = place;
    s.targets->Top = top;
    s.targets->targetCircle = FakeSprite("won_circle");
  }
  eng::Color FrameColor() const { return frame->GetComponent<eng::SpriteRenderer>()->color; }
  eng::GameObject *holder, *frame, *picture, *result, *place, *top;
};

// Blue tells yellow from white: white passes the red and green conditions but has a blue of 1. Red
// is compared exactly, green and blue with some room.
bool IsYellow(eng::Color c) { return c.r == 1 && c.b < 0.1f && c.g > 0.9f; }

using TargetTest = testing_support::GameTest;

// Walks one find along the clock, mostly with a check just before and just after each moment: ring
// full at 0.5 s, take-off at 1.4 s, yellow icon at about 2 s, End at 2.5 s, win screen at 3 s. A
// change to any one duration shifts the later steps and shows up at its own pair of checks.
TEST_F(TargetTest, LevelPassFillsTheRingFliesIntoTheIconAndEndsTheLevelTwoAndAHalfSecondsLater) {
  LevelPlay s;
  SingleGoal goal(s);
  eng::GameObject* star = s.Box("Star", {2, -1, 0});
  eng::ParticleSystem* e = Effect(s);
  s.targets->ChangeObjectToFind(FakeSprite("star"));
  EXPECT_EQ(goal.picture->GetComponent<eng::SpriteRenderer>()->sprite.name, "star");
  s.engine.Step();

  // The clock has already moved on by the step above, so every moment below is counted from here
  // and not from zero.
  const double t0 = s.Now();
  s.targets->LevelPass(star, e, star);
  ASSERT_EQ(s.sfx.played.size(), 1u);
  EXPECT_EQ(s.sfx.played[0].clip, "found");
  EXPECT_NEAR(s.sfx.played[0].at, t0, 1e-6) << "the found sound plays at once";
  EXPECT_EQ(s.haptics, std::vector<eng::HapticEffect>{eng::HapticEffect::NotificationSuccess}) << "with the success haptic";
  EXPECT_FALSE(goal.top->ActiveSelf()) << "the top row of the bar hides";
  eng::GameObject* ring = s.targets->Circle_1.Get();
  ASSERT_NE(ring, nullptr);
  EXPECT_EQ(star->Parent(), ring) << "the found object rides in the ring";
  auto* fill = ring->GetComponentInChildren<eng::Image>(true);
  auto* done = ring->Find("Done")->GetComponent<eng::SpriteRenderer>();

  // Half of the 0.5 s fill has passed, so the ring stands at 0.25 ÷ 0.5 = 0.5. The tolerance of
  // 0.02 is worth 0.01 s of filling, which leaves room for where the frames fall.
  s.RunUntil(t0 + 0.25);
  EXPECT_NEAR(fill->fillAmount, 0.5f, 0.02f);
  EXPECT_FALSE(e->IsPlaying());
  s.RunUntil(t0 + 0.5);
  EXPECT_FLOAT_EQ(fill->fillAmount, 1);
  EXPECT_TRUE(e->IsPlaying()) << "the effect plays when the ring is full";
  EXPECT_TRUE(done->Enabled());
  EXPECT_FALSE(fill->Enabled());

  s.RunUntil(t0 + 1.38);
  EXPECT_NEAR(ring->GetTransform().Position().x, 2, 1e-4) << "the ring waits until 1.4 s";
  // A quarter of a second after take-off. The ring left (2, -1) for the icon at (-3, 6), and the
  // loose bounds on x and y prove the direction without fixing the easing or the shape of the
  // path.
  s.RunUntil(t0 + 1.65);
  const Vec2 midway = ring->GetTransform().Position().xy();
  EXPECT_LT(midway.x, 1.5f);
  EXPECT_GT(midway.y, 1.0f) << "on its way to the icon";
  EXPECT_EQ(star->Layer(), 5) << "drawn with the interface while it flies";
  s.RunUntil(t0 + 1.95);
  EXPECT_FALSE(IsYellow(goal.FrameColor()));
  s.RunUntil(t0 + 2.05);
  EXPECT_TRUE(IsYellow(goal.FrameColor())) << "the icon turns yellow about 2 s after the find";
  EXPECT_FALSE(star->ActiveSelf());
  EXPECT_FALSE(ring->ActiveSelf());

  s.RunUntil(t0 + 2.45);
  EXPECT_FALSE(s.stage->IsOver);
  s.RunUntil(t0 + 2.55);
  EXPECT_TRUE(s.stage->IsOver) << "End about 2.5 s after the find";
  EXPECT_TRUE(s.targets->WinHandedOver());
  EXPECT_EQ(goal.holder->Parent(), goal.result->Parent());
  EXPECT_EQ(goal.holder->SiblingIndex(), goal.result->SiblingIndex() + 1) << "drawn right after the result";
  EXPECT_EQ(goal.frame->GetComponent<eng::SpriteRenderer>()->sprite.name, "won_circle");
  // The win picture has to be shown in its own colours, so the yellow tint must be gone once the
  // sprite is swapped.
  EXPECT_EQ(goal.FrameColor(), eng::Color::White());

  s.RunUntil(t0 + 2.95);
  EXPECT_FALSE(s.stage->EndScreenShown());
  s.RunUntil(t0 + 3.1);
  EXPECT_TRUE(s.stage->EndScreenShown()) << "the win screen half a second after End";
  // The holder moves as a whole, taking frame and picture along: from (-3, 6) at its own size to
  // targetPos at (0, 1) and twice the size, finished by the time the win screen shows.
  const eng::Transform& onScreen = goal.holder->GetTransform();
  EXPECT_NEAR(onScreen.LocalScale().x, 2, 1e-4);
  EXPECT_NEAR(onScreen.Position().x, 0, 1e-3);
  EXPECT_NEAR(onScreen.Position().y, 1, 1e-3) << "at targetPos";
}

// Three goal icons in a screen-space bar, as the in-game interface lays them out.
struct ThreeGoals {
  // Unlike SingleGoal, no icon exists yet: the controller makes them from the ObjectToFindPref
  // template when the pictures are set, and this only lays out the slots. The win screen hangs
  // under the same canvas, and its result replaces one set earlier on the same controller.
  explicit ThreeGoals(LevelPlay& s) {
    bar = s.engine->CreateObject("Bar");
    bar->AddComponent<eng::Canvas>();
    s.targets->InGame = bar;
    s.targets->ObjectToFindPref = {"Stage/GoalIcon"};
    const Vec2 slots[] = {{-200, 850}, {0, 850}, {200, 850}};
    // Pointers to the three reference fields let one loop fill them in slot order.
    eng::Ref<eng::GameObject>* fields[] = {&s.targets->ObjectPos_3_1, &s.targets->ObjectPos_3_2, &s.targets->ObjectPos_3_3};
    for (int i = 0; i < 3; ++i) {
      eng::GameObject* slot = s.engine->CreateObject("Slot" + std::to_string(i + 1), bar);
      slot->AddComponent<eng::UIRect>()->anchoredPosition = slots[i];
      *fields[i] = slot;
    }
    eng::GameObject* screen = s.engine->CreateObject("WinScreen", bar);
    s.engine->CreateObject("Title", screen);
    s.targets->result = s.engine->CreateObject("Result", screen);
  }
  // In a goal icon child 0 is the frame and child 1 the picture. Interface icons carry an Image
  // where the world icon has a SpriteRenderer.
  eng::Color FrameColor(const eng::Ref<eng::GameObject>& icon) const {
    return game::goal_icon::Child(*icon, 0)->GetComponent<eng::Image>()->color;
  }
  eng::GameObject* bar;
};

TEST_F(TargetTest, ThreeTargetsFlyIntoTheirOwnIconsAndFinishLevel3EndsAfterTheLastTurnsYellow) {
  LevelPlay s;
  ThreeGoals goals(s);
  s.targets->ChangeObjectToFind_3(FakeSprite("a"), FakeSprite("b"), FakeSprite("c"));
  game::TargetController& t = *s.targets;
  ASSERT_TRUE(t.Object_1 && t.Object_2 && t.Object_3);
  EXPECT_EQ(t.Object_1->Parent(), goals.bar);
  EXPECT_EQ(game::goal_icon::Child(*t.Object_3, 1)->GetComponent<eng::Image>()->sprite.name, "c");
  const eng::GameObject* slots[] = {t.ObjectPos_3_1.Get(), t.ObjectPos_3_2.Get(), t.ObjectPos_3_3.Get()};
  const eng::GameObject* icons[] = {t.Object_1.Get(), t.Object_2.Get(), t.Object_3.Get()};
  for (int i = 0; i < 3; ++i) {
    // Slot and icon are compared as stage points, the same units the rings fly in, so the check
    // does not depend on how either is anchored in the canvas.
    const Vec2 want = game::stage_point::Of(*slots[i]), got = game::stage_point::Of(*icons[i]);
    EXPECT_NEAR(got.x, want.x, 1e-3) << "icon " << i + 1 << " sits on its slot";
    EXPECT_NEAR(got.y, want.y, 1e-3);
  }

  eng::GameObject* found[] = {s.Box("A", {-2, 0, 0}), s.Box("B", {0, -2, 0}), s.Box("C", {2, 0, 0})};
  const double t0 = s.Now();
  t.FoundTarget1(found[0], nullptr);
  // The finds are 0.2 s apart so that the three timelines overlap without coinciding. Rings
  // sharing a timer or a reference would fail the counts and colours below.
  s.RunUntil(t0 + 0.2);
  t.FoundTarget2(found[1], nullptr);
  s.RunUntil(t0 + 0.4);
  t.FoundTarget3(found[2], nullptr);
  t.FinishLevel_3();
  EXPECT_EQ(s.sfx.Count("found"), 0) << "multi-target finds sound when their ring is full";
  EXPECT_NE(t.Circle_1.Get(), t.Circle_2.Get());
  // The rings are full at 0.5, 0.7 and 0.9 s, each half a second after its own find, so one sound
  // is due by now and all three by 0.95 s.
  s.RunUntil(t0 + 0.55);
  EXPECT_EQ(s.sfx.Count("found"), 1);
  s.RunUntil(t0 + 0.95);
  EXPECT_EQ(s.sfx.Count("found"), 3);

  s.RunUntil(t0 + 2.0);
  const Vec2 ring1 = t.Circle_1->GetTransform().Position().xy(), icon1 = game::stage_point::Of(*t.Object_1);
  EXPECT_NEAR(ring1.x, icon1.x, 0.01) << "the first ring has reached the first icon";
  EXPECT_NEAR(ring1.y, icon1.y, 0.01);
  // The ring lives in the world and the icon on the canvas, so matching stage points are not
  // enough: both are also compared in pixels, to within one.
  const Vec2 ringOnScreen = s.camera->WorldToScreen(ring1);
  const Vec2 frameOnScreen = game::goal_icon::Child(*t.Object_1, 0)->GetComponent<eng::Image>()->ScreenCenter();
  EXPECT_NEAR(ringOnScreen.x, frameOnScreen.x, 1) << "where the player sees the icon";
  EXPECT_NEAR(ringOnScreen.y, frameOnScreen.y, 1);
  // An icon turns yellow about 2.1 s after its own find: the first is due at 2.1 s, the second not
  // before 2.3 s and the third at 0.4 + 2.1 = 2.5 s.
  s.RunUntil(t0 + 2.15);
  EXPECT_TRUE(IsYellow(goals.FrameColor(t.Object_1)));
  EXPECT_FALSE(IsYellow(goals.FrameColor(t.Object_2)));
  s.RunUntil(t0 + 2.55);
  EXPECT_TRUE(IsYellow(goals.FrameColor(t.Object_3))) << "the last icon yellow 2.1 s after its find";
  EXPECT_FALSE(s.stage->IsOver);
  // FinishLevel_3 was called at 0.4 s, so End is due at 0.4 + 2.5 = 2.9 s, between this check and
  // the next.
  s.RunUntil(t0 + 2.85);
  EXPECT_FALSE(s.stage->IsOver);
  s.RunUntil(t0 + 2.95);
  EXPECT_TRUE(s.stage->IsOver) << "End 2.5 s after FinishLevel_3";
  EXPECT_EQ(goals.FrameColor(t.Object_2), eng::Color::White());
  const eng::GameObject* result = t.result.Get();
  // Every icon is put directly behind the result and pushes the earlier ones back, so going in as
  // first, second, third leaves them as third, second, first.
  EXPECT_EQ(t.Object_3->SiblingIndex(), result->SiblingIndex() + 1) << "each goes right after the result";
  EXPECT_EQ(t.Object_1->SiblingIndex(), result->SiblingIndex() + 3);
}

TEST_F(TargetTest, TwoTargetsGoOntoTheWinScreenEachToItsOwnPlaceEnlarged) {
  LevelPlay s;
  ThreeGoals goals(s);
  game::TargetController& t = *s.targets;
  // The two-target layout has slot fields of its own; the outer two of the three slots, at x =
  // -200 and 200, are borrowed for them.
  t.ObjectPos_2_1 = t.ObjectPos_3_1;
  t.ObjectPos_2_2 = t.ObjectPos_3_3;
  eng::GameObject* places[2];
  const Vec2 at[] = {{-150, 0}, {150, 0}};
  for (int i = 0; i < 2; ++i) {
    places[i] = s.engine->CreateObject("TargetPos_" + std::to_string(i + 1), t.result->Parent());
    places[i]->AddComponent<eng::UIRect>()->anchoredPosition = at[i];
  }
  t.targetPos_1 = places[0];
  t.targetPos_2 = places[1];
  t.targetCircle = FakeSprite("won_circle");
  t.ChangeObjectToFind_2(FakeSprite("a"), FakeSprite("b"));
  ASSERT_TRUE(t.Object_1 && t.Object_2);
  EXPECT_FALSE(t.Object_3);

  // Both finds and the finish fall on the same moment, so the hand-over comes at 2.5 s and the
  // icons have settled on the win screen half a second later.
  const double t0 = s.Now();
  t.FoundTarget1(s.Box("A", {-2, 0, 0}), nullptr);
  t.FoundTarget2(s.Box("B", {2, 0, 0}), nullptr);
  t.FinishLevel_2();
  s.RunUntil(t0 + 2.55);
  EXPECT_TRUE(s.stage->IsOver);
  EXPECT_EQ(t.Object_2->SiblingIndex(), t.result->SiblingIndex() + 1) << "the second goes in right after the result";
  EXPECT_EQ(t.Object_1->SiblingIndex(), t.result->SiblingIndex() + 2);
  EXPECT_EQ(game::goal_icon::Child(*t.Object_1, 0)->GetComponent<eng::Image>()->sprite.name, "won_circle");
  s.RunUntil(t0 + 3.1);
  for (int i = 0; i < 2; ++i) {
    const eng::GameObject* icon = i == 0 ? t.Object_1.Get() : t.Object_2.Get();
    const Vec2 got = game::stage_point::Of(*icon), want = game::stage_point::Of(*places[i]);
    EXPECT_NEAR(got.x, want.x, 1e-3) << "icon " << i + 1 << " at its own place";
    EXPECT_NEAR(got.y, want.y, 1e-3);
    // Two icons share the screen and grow to 1.4, where the single icon grows to 2.
    EXPECT_NEAR(icon->GetTransform().LocalScale().x, 1.4f, 1e-4);
  }
}

// The two halves differ in what waits when the ring goes. After LevelPass the end of the level
// depends on the flight, so removing the ring stops both. FinishLevel_2 has already set its own
// hand-over waiting, and that one must survive.
TEST_F(TargetTest, DestroyCircleRemovesTheRingAndItsPendingFlightButNotAWaitingHandOver) {
  {
    LevelPlay s;
    SingleGoal goal(s);
    eng::GameObject* star = s.Box("Star", {1, 1, 0});
    const double t0 = s.Now();
    s.targets->LevelPass(star, nullptr, star);
    // The ring is still filling here, as it is full at 0.5 s, so neither flight nor hand-over has
    // begun.
    s.RunUntil(t0 + 0.3);
    s.targets->DestroyCircle();
    // The destroyed ring goes away during a step; the reference is read after it.
    s.engine.Step();
    EXPECT_FALSE(s.targets->Circle_1);
    s.RunUntil(t0 + 4);
    EXPECT_FALSE(IsYellow(goal.FrameColor())) << "no flight";
    EXPECT_FALSE(s.stage->IsOver) << "and no hand-over";
  }
  {
    LevelPlay s;
    const double t0 = s.Now();
    s.targets->FoundTarget1(s.Box("A", {1, 1, 0}), nullptr);
    s.targets->FoundTarget2(s.Box("B", {-1, 1, 0}), nullptr);
    s.targets->FinishLevel_2();
    s.targets->DestroyCircle();
    s.RunUntil(t0 + 2.6);
    EXPECT_TRUE(s.stage->IsOver) << "the hand-over already waiting still ends the level";
  }
}

// With no icon to fly to and no ring to ride in, the find still has to keep its timing, because
// the end of the level hangs on it: a missing template must not leave the player stuck.
TEST_F(TargetTest, WithoutGoalIconsOrARingTemplateTheLevelStillEnds) {
  LevelPlay s;
  s.targets->Circle_Green_Pref = {};
  eng::GameObject* star = s.Box("Star", {0, 0, 0});
  s.targets->ChangeObjectToFind(FakeSprite("star"));
  const double t0 = s.Now();
  s.targets->LevelPass(star, nullptr, star);
  s.RunUntil(t0 + 2.6);
  EXPECT_TRUE(s.stage->IsOver);
  EXPECT_FALSE(star->ActiveSelf()) << "it still flew and vanished";
}

TEST_F(TargetTest, PicturesChangeOnlyWhenEverySpriteIsGivenAndOneTargetRemovesTheIcons) {
  LevelPlay s;
  SingleGoal single(s);
  ThreeGoals goals(s);
  s.targets->ObjectPos_2_1 = s.targets->ObjectPos_3_1;
  s.targets->ObjectPos_2_2 = s.targets->ObjectPos_3_2;
  // One sprite of the two is missing. The icons are still made and the layout still switches, but
  // neither picture changes, not even the one whose sprite was given.
  s.targets->ChangeObjectToFind_2(FakeSprite("a"), {});
  ASSERT_TRUE(s.targets->Object_1 && s.targets->Object_2);
  EXPECT_FALSE(s.targets->Object_3);
  EXPECT_FALSE(single.holder->ActiveSelf()) << "the single icon hides";
  EXPECT_EQ(game::goal_icon::Child(*s.targets->Object_1, 1)->GetComponent<eng::Image>()->sprite.name, "")
      << "a missing sprite leaves every picture as the template has it";

  // This reference turns empty once the icon is destroyed, so it can be tested after the step
  // where a plain pointer could not.
  eng::Ref<eng::GameObject> first = s.targets->Object_1;
  s.targets->ChangeObjectToFind({});
  s.engine.Step();
  EXPECT_FALSE(first);
  EXPECT_TRUE(single.holder->ActiveSelf());
  EXPECT_EQ(single.picture->GetComponent<eng::SpriteRenderer>()->sprite.name, "");
}

TEST_F(TargetTest, CheckDistanceIsPlanarAndInclusive) {
  LevelPlay s;
  struct Case {
    eng::Vec3 a, b;
    float dis;
    bool close;
  };
  // The first pair is a 3-4-5 triangle: sqrt(9 + 16) = 5 is close at a limit of 5 and not at 4.99.
  // The third pair lies 18 apart in z but at the same x and y, so it counts as distance 0 and is
  // close even at a limit of 0.
  for (const Case c : {Case{{0, 0, 0}, {3, 4, 0}, 5, true}, Case{{0, 0, 0}, {3, 4, 0}, 4.99f, false},
                       Case{{1, 1, -9}, {1, 1, 9}, 0, true}, Case{{-1, 2, 0}, {-1, 2.5f, 0}, 0.4f, false}}) {
    eng::GameObject* a = s.Point("A", {});
    eng::GameObject* b = s.Point("B", {});
    a->GetTransform().SetPosition(c.a);
    b->GetTransform().SetPosition(c.b);
    EXPECT_EQ(game::TargetController::CheckDistance(a, b, c.dis), c.close) << c.dis;
  }
}

}  // namespace
