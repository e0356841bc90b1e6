// Level 37 played through injected pointer input on its real template: the footprints (the spray
// bottle from the toolbox carried to the victim), the poison bottle (the globe spun) and the
// wedding photo (the diary's lock set to 3, 1, 2, 3) are found and tapped, and the level passes
// with the third. Each dial goes round from 3 back to 0 and its marker moves at once; a touch off
// the lock closes it while that is allowed and not while the diary opens; a touch on the photo
// inside the open lock finds it; closing the lock gives back every object's touches, but the
// footprints and the poison bottle only once they are ready; a wrong code leaves the lock shut.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/collider.h"
#include "game/levels/main/level_37.h"
#include "tests/game/support/game_test.h"
#include "tests/game/support/level_play.h"

namespace {

using eng::Vec2;
using game::GameController_Lv37;
using testing_support::LevelPlay;
using testing_support::Visited;

constexpr double kFootprintsTime = 0.8 * 2 + 2.0 + 0.3;  // two puffs and the fade, with a little to spare
constexpr double kBookOpens = 4.0 + 0.3;                 // the lock fades, then the diary
constexpr Vec2 kOffTheLock{0, 4.6f};                     // the veil above the padlock

class Level37Test : public testing_support::GameTest {
 protected:
  void SetUp() override {
    script = s.Script<GameController_Lv37>();
    ASSERT_NE(script, nullptr);
    popUp = s.Find("Pop_Up");
  }
  bool Collides(const std::string& path) const { return s.Find(path)->GetComponent<eng::Collider>()->Enabled(); }
  void TapDial(int n, int times = 1) {
    for (int i = 0; i < times; ++i) s.Tap(s.At("Pop_Up/Dial" + std::to_string(n)));
  }
  void Spray() {
    s.Tap(s.At("CaiDuong"));
    s.DragAndDrop(s.At("LoXit"), s.At("CaiXac"));
  }
  void SpinTheGlobe() { s.Tap(s.At("QuaCau")); }
  void OpenTheLock() {
    s.Tap(s.At("Book"));
    ASSERT_TRUE(popUp->ActiveSelf());
  }
  void SetTheCode() {
    TapDial(1, 3);
    TapDial(2, 1);
    TapDial(3, 2);
    TapDial(4, 3);
  }

  LevelPlay s{Visited{37}};
  GameController_Lv37* script = nullptr;
  eng::GameObject* popUp = nullptr;
};

TEST_F(Level37Test, TheThreeCluesFoundAndTappedPassTheLevel) {
  Spray();
  EXPECT_TRUE(script->vetChanIsShowed);
  EXPECT_FALSE(s.Find("LoXit")->ActiveSelf());
  EXPECT_EQ(script->LoXitAnim->CurrentAnimationName(), "After");
  s.Tap(s.At("VetChan"));
  EXPECT_FALSE(script->vetChanIsFound) << "still fading in";
  s.RunFor(kFootprintsTime);
  const Vec2 footprints = s.At("VetChan");
  s.Tap(footprints);
  ASSERT_TRUE(script->vetChanIsFound);
  s.engine.Step();  // the hint follows on the next frame
  EXPECT_EQ(s.Root()->hintType, game::HintType::Tap) << "the hint moves on to the globe";

  SpinTheGlobe();
  EXPECT_TRUE(script->QuaCauAnim->IsInState("RotateAnim"));
  s.RunFor(1.0);
  s.Tap(s.At("LoThuocDoc"));
  EXPECT_FALSE(script->loThuocDocIsFound) << "not out yet";
  s.RunFor(0.5);
  s.Tap(s.At("LoThuocDoc"));
  ASSERT_TRUE(script->loThuocDocIsFound);
  s.engine.Step();
  EXPECT_EQ(s.Root()->DiemTap.Get(), s.Find("Book")) << "the hint moves on to the diary";
  s.RunFor(0.6);
  EXPECT_TRUE(script->QuaCauAnim->IsInState("Idle")) << "the globe stops after 2 s";

  OpenTheLock();
  SetTheCode();
  ASSERT_TRUE(script->isUnlocked);
  s.RunFor(kBookOpens);
  EXPECT_FALSE(s.Find("Pop_Up/OKhoa")->ActiveSelf());
  EXPECT_TRUE(s.Find("Pop_Up/QuyenSach")->ActiveSelf());
  eng::GameObject* photo = s.Find("Pop_Up/AnhCuoi");
  s.Tap(s.At("Pop_Up/AnhCuoi"));  // the photo lies on the open lock: the touch finds it, and does not close it first
  ASSERT_TRUE(script->anhCuoiIsFound);
  EXPECT_EQ(photo->GetComponent<eng::SpriteRenderer>()->sortingLayer, 0);
  EXPECT_FALSE(popUp->ActiveSelf());
  EXPECT_TRUE(script->isWin);
  s.RunFor(1);
  s.Tap(footprints);
  EXPECT_EQ(s.sfx.Count("found"), 3) << "each found once";
}

TEST_F(Level37Test, EachTapTurnsADialOnAndFromThreeItComesBackToZero) {
  OpenTheLock();
  const GameController_Lv37& lv = *script;
  for (int expected : {1, 2, 3, 0, 1}) {
    TapDial(2);
    EXPECT_EQ(lv.Khoas[1].indx, expected);
    const Vec2 marker = lv.Khoas[1].circleKhoa->GetTransform().Position().xy();
    EXPECT_LT(Vec2::Distance(marker, lv.Khoas[1].Points[expected]->GetTransform().Position().xy()), 1e-4f);
  }
  EXPECT_EQ(lv.Khoas[0].indx, 0) << "the other dials stay";
  EXPECT_TRUE(popUp->ActiveSelf()) << "taps on the dials keep the lock open";
}

// A near miss: the dials one short of the code leave the lock shut.
TEST_F(Level37Test, AWrongCodeLeavesTheLockShut) {
  OpenTheLock();
  TapDial(1, 3);
  TapDial(2, 1);
  TapDial(3, 2);
  TapDial(4, 2);
  s.RunFor(kBookOpens);
  EXPECT_FALSE(script->isUnlocked);
  EXPECT_TRUE(s.Find("Pop_Up/OKhoa")->ActiveSelf());
  TapDial(4);
  EXPECT_TRUE(script->isUnlocked) << "the lock opens on the frame the last dial reaches its place";
}

TEST_F(Level37Test, ATouchOffTheLockClosesItExceptWhileTheDiaryOpens) {
  OpenTheLock();
  EXPECT_FALSE(Collides("Book"));
  EXPECT_FALSE(Collides("QuaCau"));
  s.Tap(kOffTheLock);
  EXPECT_FALSE(popUp->ActiveSelf());
  EXPECT_TRUE(Collides("Book"));
  EXPECT_TRUE(Collides("CaiDuong"));

  OpenTheLock();
  SetTheCode();
  for (double t = 0; t < 3.8; t += 0.5) {
    s.Tap(kOffTheLock);
    ASSERT_TRUE(popUp->ActiveSelf()) << "dismissed " << t << " s into the opening";
    s.RunFor(0.5);
  }
  s.RunFor(0.5);
  s.Tap(kOffTheLock);
  EXPECT_FALSE(popUp->ActiveSelf()) << "once the diary is open the lock may be dismissed again";
}

// The lock opened and closed while the footprints fade in, and while the poison bottle pops up:
// neither takes a touch before it is ready, the container (already open) and the spray bottle do.
TEST_F(Level37Test, ClosingTheLockGivesBackTouchesOnlyToWhatIsReady) {
  Spray();
  SpinTheGlobe();
  OpenTheLock();
  EXPECT_FALSE(Collides("VetChan"));
  EXPECT_FALSE(Collides("LoThuocDoc"));
  s.Tap(kOffTheLock);
  ASSERT_FALSE(popUp->ActiveSelf());
  EXPECT_TRUE(Collides("CaiDuong")) << "open already: a tap on it does nothing more";
  EXPECT_TRUE(Collides("LoXit"));
  EXPECT_FALSE(Collides("VetChan")) << "the footprints are still fading in";
  EXPECT_FALSE(Collides("LoThuocDoc")) << "the poison bottle is still popping up";
  s.Tap(s.At("CaiDuong"));
  EXPECT_FALSE(s.Find("CaiDuong/NapDong")->ActiveSelf());
  s.RunFor(kFootprintsTime);
  EXPECT_TRUE(Collides("VetChan"));
  EXPECT_TRUE(Collides("LoThuocDoc"));

  OpenTheLock();  // ready ones go off under the lock, and on again after
  EXPECT_FALSE(Collides("VetChan"));
  s.Tap(kOffTheLock);
  EXPECT_TRUE(Collides("VetChan"));
  EXPECT_TRUE(Collides("LoThuocDoc"));
}

TEST_F(Level37Test, TheGlobeSpinsOnce) {
  SpinTheGlobe();
  s.RunFor(2.2);
  SpinTheGlobe();
  EXPECT_TRUE(script->QuaCauAnim->IsInState("Idle"));
}

}  // namespace
