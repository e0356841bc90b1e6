// Level 41 played through injected pointer input on its real template: the kitten under the quilt
// is found by her tail or once the quilt is dragged off her; the wardrobe's left door shows the
// briefcase, which opens close up, and its small photo carried to the wife makes her slap the
// husband, whose handprint is then found. Both finds, in either order, win once. The briefcase is
// in the wardrobe only while its door is open, open once it has been opened close up; the photo,
// once picked up, stays in the room; a touch off the close-up closes it, a tap on it opens the
// briefcase; the photo dropped short of her does nothing.
#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "game/levels/framework/single_level_controller.h"
#include "game/levels/main/level_41.h"
#include "tests/game/support/game_test.h"
#include "tests/game/support/level_play.h"

namespace {

using eng::Vec2;
using game::GameController_Lv41;
using testing_support::LevelPlay;
using testing_support::Visited;

// She reads the photo and slaps him (After1).
constexpr double kSlapTime = 2.4 + 0.3;
constexpr float kDragsLift = 1.0f;

class Level41Test : public testing_support::GameTest {
 protected:
  void SetUp() override {
    script = s.Script<GameController_Lv41>();
    ASSERT_NE(script, nullptr);
    popUp = s.Find("PopUp");
    photo = s.Find("CaiCapMo/BucAnhNho");
    handprint = s.Find("VetBanTay");
  }
  bool Shown(const char* path) const { return s.Find(path)->ActiveInHierarchy(); }
  bool Collides(const char* path) const { return s.Find(path)->GetComponent<eng::Collider>()->Enabled(); }
  void OpenTheBriefcase() {
    s.Tap(s.At("CuaTuTrai"));
    s.Tap(s.At("CaiCapDong"));
    ASSERT_TRUE(popUp->ActiveSelf());
    s.Tap(s.At("PopUp"));
    ASSERT_TRUE(script->capMo);
  }
  // Carries the photo so that it ends over AT, riding a unit above the finger.
  void CarryThePhotoTo(Vec2 at) { s.DragAndDrop(photo->GetTransform().Position().xy(), at - Vec2{0, kDragsLift}); }
  void SlapHim() {
    OpenTheBriefcase();
    CarryThePhotoTo(s.At("Wife"));
    s.RunFor(kSlapTime);
    ASSERT_TRUE(handprint->ActiveSelf());
  }
  void PullTheQuiltOff() { s.DragAndDrop(s.At("CaiChan/DiemKeoChan"), s.At("DiemThaChan")); }

  LevelPlay s{Visited{41}};
  GameController_Lv41* script = nullptr;
  eng::GameObject* popUp = nullptr;
  eng::GameObject* photo = nullptr;
  eng::GameObject* handprint = nullptr;
};

TEST_F(Level41Test, ThePhotoMakesHerSlapHimAndTheHandprintAndTheKittenWin) {
  SlapHim();
  EXPECT_FALSE(photo->ActiveSelf()) << "she has taken it";
  EXPECT_EQ(script->WifeAnim->CurrentAnimationName(), "After2");
  EXPECT_EQ(s.sfx.Count("lv41_slap"), 1);
  const Vec2 handprintAt = s.At("VetBanTay"), kittenAt = s.At("ConMeo");
  s.Tap(handprintAt);
  EXPECT_TRUE(script->BanTayIsFound);
  EXPECT_FALSE(script->m_isWin);

  PullTheQuiltOff();
  s.Tap(kittenAt);
  EXPECT_TRUE(script->meoConisFound);
  EXPECT_TRUE(script->m_isWin);
  s.RunFor(1);
  EXPECT_EQ(s.sfx.Count("found"), 2);
  s.Tap(kittenAt);
  s.Tap(handprintAt);
  s.RunFor(3);
  EXPECT_EQ(s.sfx.Count("found"), 2) << "nothing is found twice";
}

// The kitten's tail hangs out below the quilt: a tap on it finds her, quilt or no quilt; a tap on
// the quilt does not.
TEST_F(Level41Test, TheKittensTailGivesHerAway) {
  s.Tap(s.At("CaiChan") + Vec2{-2.0f, 0.5f});  // the lump she makes in the quilt
  EXPECT_FALSE(script->meoConisFound) << "the quilt hides her";
  s.Tap(s.At("ConMeo") + Vec2{0.4f, -1.8f});  // her tail below the quilt's edge
  EXPECT_TRUE(script->meoConisFound);
  EXPECT_FALSE(script->m_isWin) << "the handprint is still to find";
}

// The briefcase shows only while the left door is open, in its open form once opened close up;
// the photo, once picked up, stays in the room when the door shuts.
TEST_F(Level41Test, TheBriefcaseShowsWithTheDoorAndThePhotoStaysInTheRoom) {
  EXPECT_FALSE(Shown("CaiCapDong"));
  s.Tap(s.At("CuaTuTrai"));
  EXPECT_TRUE(Shown("CuaTuTrai/CuaTuTraiMo"));
  EXPECT_FALSE(Shown("CuaTuTrai/CuaTuTraiDong"));
  EXPECT_TRUE(Shown("CaiCapDong"));
  s.Tap(s.At("CuaTuTrai") + Vec2{0, 1.2f});  // the door above the briefcase shuts it
  EXPECT_FALSE(Shown("CaiCapDong"));
  EXPECT_FALSE(Shown("CaiCapMo"));

  OpenTheBriefcase();
  s.Tap({0, -5.5f});  // off the close-up: it closes
  EXPECT_FALSE(popUp->ActiveSelf());
  EXPECT_FALSE(Shown("CaiCapDong"));
  EXPECT_TRUE(Shown("CaiCapMo"));
  s.Tap(s.At("CuaTuTrai") + Vec2{0, 1.2f});
  EXPECT_FALSE(Shown("CaiCapMo")) << "shut in with the door";
  s.Tap(s.At("CuaTuTrai") + Vec2{0, 1.2f});
  EXPECT_TRUE(Shown("CaiCapMo")) << "open again with the door";
  EXPECT_FALSE(Shown("CaiCapDong"));

  const Vec2 onTheFloor{-1.0f, -5.6f};
  CarryThePhotoTo(onTheFloor);
  EXPECT_EQ(photo->Parent(), s.Find("CaiChan")->Parent()) << "out of the briefcase, into the room";
  EXPECT_LT(Vec2::Distance(photo->GetTransform().Position().xy(), onTheFloor), 1e-3f);
  s.Tap(s.At("CuaTuTrai") + Vec2{0, 1.2f});
  EXPECT_FALSE(Shown("CaiCapMo"));
  EXPECT_TRUE(photo->ActiveInHierarchy()) << "the photo stays in the room";
  EXPECT_FALSE(script->banTayIsShow) << "dropped far from her, it does nothing";
}

// The close-up: a tap on it opens the briefcase and leaves it open; a touch anywhere off it closes
// it; while it is open nothing behind it takes touches.
TEST_F(Level41Test, TheCloseUpOpensOnATapAndClosesOnATouchOffIt) {
  s.Tap(s.At("CuaTuTrai"));
  s.Tap(s.At("CaiCapDong"));
  ASSERT_TRUE(script->moPopUp);
  for (const char* behind : {"CuaTuTrai", "CuaTuPhai", "CaiChan", "CaiCapDong", "ConMeo"}) EXPECT_FALSE(Collides(behind)) << behind;
  s.Tap(s.At("PopUp") + Vec2{2.5f, -2.0f});  // near the case's corner
  EXPECT_TRUE(popUp->ActiveSelf());
  EXPECT_TRUE(script->capMo);
  EXPECT_TRUE(Shown("PopUp/CapMo"));
  EXPECT_FALSE(Shown("PopUp/CapDong"));
  EXPECT_FALSE(script->PopUp_tap->Enabled()) << "it opens once";

  s.Tap(s.At("CuaTuPhai") + Vec2{0, 1.8f});  // the right door's top, behind the veil: the close-up closes, the door stays shut
  EXPECT_FALSE(popUp->ActiveSelf());
  EXPECT_FALSE(script->moPopUp);
  EXPECT_FALSE(script->moCuaTuPhai);
  for (const char* behind : {"CuaTuTrai", "CuaTuPhai", "CaiChan", "ConMeo"}) EXPECT_TRUE(Collides(behind)) << behind;
  s.Tap(s.At("CuaTuPhai"));
  EXPECT_TRUE(Shown("CuaTuPhai/CuaTuPhaiMo")) << "the right door opens, on nothing to find";
}

// The photo counts within 2.0 of her: let go just beyond, nothing happens; brought nearer, she
// slaps him once.
TEST_F(Level41Test, ThePhotoCountsOnlyNearHer) {
  OpenTheBriefcase();
  const Vec2 wife = s.At("Wife");
  CarryThePhotoTo(wife + Vec2{-2.15f, 0});
  s.RunFor(kSlapTime);
  EXPECT_FALSE(script->banTayIsShow);
  EXPECT_FALSE(handprint->ActiveSelf());
  const Vec2 dropped = photo->GetTransform().Position().xy();
  s.DragAndDrop(dropped, dropped + Vec2{0.3f, -kDragsLift});  // a little nearer: 1.85 from her
  EXPECT_TRUE(script->banTayIsShow);
  EXPECT_EQ(script->WifeAnim->CurrentAnimationName(), "After1");
  EXPECT_FALSE(handprint->ActiveSelf()) << "the handprint comes with the slap";
  s.RunFor(kSlapTime);
  EXPECT_TRUE(handprint->ActiveSelf());
  EXPECT_EQ(s.sfx.Count("lv41_slap"), 1);
}

// The hint shows each next step in turn: the left door, the briefcase, the close-up, the photo to
// her, the handprint; then the quilt dragged off, as the handprint is found.
TEST_F(Level41Test, TheHintShowsEachNextStep) {
  game::SingleLevelController* level = s.Root();
  using game::HintType;
  auto expectTap = [&](const char* path) {
    s.RunFor(0.05);  // the hint moves on the frame after the step
    EXPECT_EQ(level->hintType, HintType::Tap) << path;
    EXPECT_EQ(level->DiemTap.Get(), s.Find(path)) << path;
  };
  expectTap("CuaTuTrai");
  s.Tap(s.At("CuaTuTrai"));
  expectTap("CaiCapDong");
  s.Tap(s.At("CaiCapDong"));
  expectTap("PopUp");
  s.Tap(s.At("PopUp"));
  s.RunFor(0.05);
  EXPECT_EQ(level->hintType, HintType::MoveWithTwoPoints);
  EXPECT_EQ(level->DiemDau.Get(), photo);
  CarryThePhotoTo(s.At("Wife"));
  s.RunFor(kSlapTime);
  expectTap("VetBanTay");
  EXPECT_FALSE(script->hint1);
  s.Tap(s.At("VetBanTay"));
  s.RunFor(0.05);
  EXPECT_TRUE(script->hint1);
  EXPECT_EQ(level->hintType, HintType::MoveWithTwoPoints);
  EXPECT_EQ(level->DiemDau.Get(), s.Find("CaiChan/DiemKeoChan"));
  PullTheQuiltOff();
  s.RunFor(0.05);
  EXPECT_EQ(level->hintType, HintType::MoveWithTwoPoints) << "the kitten lies in plain view: nothing more to show";
}

// Found first, the kitten is not offered again: once the handprint is found the level is won, and
// before that the hint leads to the handprint.
TEST_F(Level41Test, TheKittenFoundFirstIsNotHintedAgain) {
  s.Tap(s.At("ConMeo") + Vec2{0.4f, -1.8f});
  ASSERT_TRUE(script->meoConisFound);
  EXPECT_EQ(s.Root()->DiemTap.Get(), s.Find("CuaTuTrai"));
  SlapHim();
  s.Tap(s.At("VetBanTay"));
  EXPECT_TRUE(script->m_isWin);
  EXPECT_NE(s.Root()->hintType, game::HintType::MoveWithTwoPoints) << "no quilt to pull for a kitten already found";
}

}  // namespace
