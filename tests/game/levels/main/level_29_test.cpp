// Level 29 played through injected pointer events on its real template: the roof on the music box
// (the box carried under the roof once the roof was touched, or the roof onto the box once the
// box was touched, within 1.5 of its place) and the horse brought in under the roof (within 1.5 of
// its rim), in either order, make the merry-go-round, which only then takes the tap that passes.
#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "game/levels/framework/single_level_controller.h"
#include "game/levels/main/level_29.h"
#include "tests/game/support/game_test.h"
#include "tests/game/support/level_play.h"

namespace {

using eng::Vec2;
using game::GameManager_Lv29;
using testing_support::LevelPlay;
using testing_support::Visited;

class Level29Test : public testing_support::GameTest {
 protected:
  void SetUp() override {
    script = s.Script<GameManager_Lv29>();
    ASSERT_NE(script, nullptr);
    box = s.Find("HopNhac");
    roof = s.Find("MaiRapXiec");
    horse = s.Find("Ngua");
    group = s.Find("Target_Combine");
  }
  static Vec2 At(const eng::GameObject* o) { return o->GetTransform().Position().xy(); }
  void Carry(const eng::GameObject* o, Vec2 to) { s.DragAndDrop(At(o), to); }
  // The roof is touched where it is, which the music box's join needs.
  void TouchTheRoof() { s.Tap(At(roof)); }
  void TouchTheBox() { s.Tap(At(box)); }
  Vec2 UnderTheRoof() const { return At(roof) + Vec2{0, -2.7f}; }
  Vec2 OverTheBox() const { return At(box) + Vec2{0, 2.7f}; }
  void BringTheHorse() { Carry(horse, At(roof) + Vec2{0, -1.35f}); }
  bool GroupTakesTaps() const { return group->GetComponent<eng::Collider>()->Enabled() && script->Target_Combine_tap->Enabled(); }

  LevelPlay s{Visited{29}};
  GameManager_Lv29* script = nullptr;
  eng::GameObject *box = nullptr, *roof = nullptr, *horse = nullptr, *group = nullptr;
};

TEST_F(Level29Test, TheBoxUnderTheRoofAndTheHorseInMakeTheMerryGoRoundAndItsTapWins) {
  TouchTheRoof();
  Carry(box, UnderTheRoof());
  ASSERT_TRUE(script->m_isCombine);
  EXPECT_EQ(box->Parent(), group);
  EXPECT_EQ(roof->Parent(), group);
  EXPECT_NEAR((At(box) - UnderTheRoof()).Length(), 0, 1e-3f);
  EXPECT_FALSE(GroupTakesTaps()) << "not without the horse";

  BringTheHorse();
  ASSERT_TRUE(script->m_isCombine_1);
  EXPECT_FALSE(horse->ActiveSelf());
  EXPECT_TRUE(s.Find("Target_Combine/MaiRapXiec/Ngua_1")->ActiveSelf());
  ASSERT_TRUE(GroupTakesTaps());
  EXPECT_FALSE(box->GetComponent<eng::Collider>()->Enabled());
  for (eng::Collider* c : roof->GetComponents<eng::Collider>()) EXPECT_FALSE(c->Enabled());

  s.Tap(At(group) + Vec2{0.5f, -2.0f});
  EXPECT_TRUE(script->m_isWin);
  EXPECT_TRUE(s.Passed());
  EXPECT_TRUE(s.FoundObjectIs(group));
  s.RunFor(0.3);
  s.Tap(At(group));
  s.RunFor(1);
  EXPECT_EQ(s.sfx.Count("found"), 1) << "nothing passes it twice";
}

// The other way round, horse first: the roof carried onto the box, the horse already under it.
TEST_F(Level29Test, TheHorseFirstAndThenTheRoofOntoTheBoxWorksAsWell) {
  BringTheHorse();
  EXPECT_FALSE(script->m_isCombine_1) << "the roof has not been touched yet";
  TouchTheRoof();
  BringTheHorse();
  ASSERT_TRUE(script->m_isCombine_1);
  EXPECT_FALSE(GroupTakesTaps());
  TouchTheBox();
  Carry(roof, OverTheBox());
  ASSERT_TRUE(script->m_isCombine);
  EXPECT_NEAR((At(roof) - At(group)).Length(), 0, 1e-3f) << "the group stands at the roof's rim";
  ASSERT_TRUE(GroupTakesTaps());
  s.Tap(At(group) + Vec2{0, -1.0f});
  EXPECT_TRUE(s.Passed());
}

TEST_F(Level29Test, TheBoxJoinsOnlyOnceTheRoofHasBeenTouched) {
  Carry(box, UnderTheRoof());
  EXPECT_FALSE(script->m_isCombine);
  TouchTheRoof();
  Carry(box, UnderTheRoof() + Vec2{0.3f, 0});
  EXPECT_TRUE(script->m_isCombine);
}

// The box joins within 1.5 of its place under the roof, not from a little farther.
TEST_F(Level29Test, TheBoxJoinsJustInsideReachAndNotJustOutside) {
  TouchTheRoof();
  s.HoldComingFrom({-1, 0}, At(box), UnderTheRoof() + Vec2{-1.55f, 0});
  EXPECT_FALSE(script->m_isCombine) << "a near miss";
  s.MoveTo(UnderTheRoof() + Vec2{-1.55f, 0}, UnderTheRoof() + Vec2{-1.45f, 0}, 2);
  EXPECT_TRUE(script->m_isCombine);
  s.Up(At(box));
}

TEST_F(Level29Test, TheGroupCannotBeTappedBeforeBothAreDone) {
  TouchTheRoof();
  Carry(box, UnderTheRoof());
  s.Tap(At(group) + Vec2{0, -1.0f});
  s.RunFor(0.3);
  EXPECT_FALSE(script->Target_Combine_tap->IsTap());
  EXPECT_FALSE(s.Passed());
}

TEST_F(Level29Test, EachHintsStrokesDoTheirStep) {
  game::SingleLevelController* hint = s.Root();
  auto at = [](const eng::Ref<eng::GameObject>& anchor) { return anchor->GetTransform().Position().xy(); };
  ASSERT_EQ(hint->hintType, game::HintType::MoveWithFourPoints_2);
  const Vec2 boxFrom = at(hint->Diem_3_4), boxTo = at(hint->DiemDich_4);
  s.DragAndDrop(at(hint->Diem_1_4), at(hint->Diem_2_4));
  s.DragAndDrop(boxFrom, boxTo);
  EXPECT_TRUE(script->m_isCombine) << "the first hint joins the roof and the box";
  ASSERT_EQ(hint->hintType, game::HintType::MoveWithTwoPoints);
  s.DragAndDrop(at(hint->DiemDau), at(hint->DiemDich));
  EXPECT_TRUE(script->m_isCombine_1) << "the second hint brings the horse";
  EXPECT_TRUE(GroupTakesTaps());
}

}  // namespace
