// Level 46 played through injected pointer input on its real template: a frame and the parts
// joined one by one make the scooter, in either direction (a part onto a touched frame, or a
// frame onto a touched part), each part at its own place only; the first join chooses the frame;
// any joined piece drags the whole scooter; once all four parts are on, only the scooter takes a
// finger, and its tap passes the level once. The hint shows every join, and copying it makes it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "engine/core/camera.h"
#include "engine/physics/collider.h"
#include "game/levels/framework/group_drag.h"
#include "game/levels/framework/play_area.h"
#include "game/levels/framework/single_level_controller.h"
#include "game/levels/main/level_46.h"
#include "tests/game/support/game_test.h"
#include "tests/game/support/level_play.h"

namespace {

using eng::Vec2;
using game::GameController_Lv46;
using game::HintType;
using testing_support::LevelPlay;
using testing_support::Visited;

constexpr const char* kParts[] = {"BanhXe1", "BanhXe2", "OngLoa", "ChanDo"};
constexpr const char* kPlaces[] = {"PointOfKeGhe1", "PointOfKeGhe2", "PointOfKeGhe3", "PointOfKeGhe4"};

class Level46Test : public testing_support::GameTest {
 protected:
  void SetUp() override {
    script = s.Script<GameController_Lv46>();
    ASSERT_NE(script, nullptr);
    // Joined pieces move under the group: each is looked up once, where the template puts it.
    for (const char* path : {"KeGhe1", "KeGhe2", "KeGhe3", "BanhXe1", "BanhXe2", "OngLoa", "ChanDo", "ParentCenter",
                             "BanhXe1/PointOfBanhXe1", "BanhXe2/PointOfBanhXe2", "OngLoa/PointOfOngLoa", "ChanDo/PointOfChanDo"})
      objects[path] = s.Find(path);
    group = s.Find("Object_Combine");
  }
  eng::GameObject* O(const std::string& path) const {
    auto it = objects.find(path);
    EXPECT_NE(it, objects.end()) << path;
    return it == objects.end() ? group : it->second;
  }
  static Vec2 At(const eng::GameObject* o) { return o->GetTransform().Position().xy(); }
  Vec2 At(const std::string& path) const { return At(O(path)); }
  game::Drag_Lv46* DragOf(const std::string& path) const { return O(path)->GetComponent<game::Drag_Lv46>(); }
  // Where a frame's place for part I is now, wherever the frame has gone.
  Vec2 PlaceOn(const std::string& frame, int i) const { return At(FramePoint(frame, i)); }
  eng::GameObject* FramePoint(const std::string& frame, int i) const {
    for (eng::GameObject* child : O(frame)->Children())
      if (child->Name() == kPlaces[i]) return child;
    ADD_FAILURE() << "no " << kPlaces[i] << " on " << frame;
    return O(frame);
  }
  void Carry(const std::string& piece, Vec2 to) {
    s.DragAndDrop(At(piece), to);
    s.engine.Step(2);  // the join settles: the piece loses its enlargement and goes under the group
  }
  // The finger carries PIECE (taken at its centre) through POINTS, then lets go.
  void CarryVia(const std::string& piece, std::initializer_list<Vec2> points) {
    Vec2 at = At(piece);
    s.Down(at);
    for (Vec2 p : points) {
      s.MoveTo(at, p);
      at = p;
    }
    s.Up(at);
    s.engine.Step(2);
  }
  void BuildOn(const std::string& frame, int fromPart = 0) {
    for (int i = fromPart; i < 4; ++i) Carry(kParts[i], PlaceOn(frame, i));
  }
  bool Joined(const std::string& piece) const { return DragOf(piece)->IsCombine(); }

  LevelPlay s{Visited{46}};
  GameController_Lv46* script = nullptr;
  eng::GameObject* group = nullptr;
  std::map<std::string, eng::GameObject*> objects;
};

TEST_F(Level46Test, PartsPutOnAFrameMakeTheScooterAndItsTapWins) {
  EXPECT_EQ(s.GoalPicture(), "lv46_goal");
  Carry("KeGhe1", {0.2f, -1.8f});
  ASSERT_FALSE(script->keGheIsCombine) << "a frame alone joins nothing";
  BuildOn("KeGhe1");
  ASSERT_TRUE(script->keGheIsCombine);
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(Joined(kParts[i])) << kParts[i];
    EXPECT_NEAR((At(kParts[i]) - PlaceOn("KeGhe1", i)).Length(), 0, 1e-3f) << kParts[i] << " exactly on its place";
    EXPECT_EQ(O(kParts[i])->Parent(), group);
  }
  EXPECT_EQ(O("KeGhe1")->Parent(), group);
  eng::GameObject* centre = O("ParentCenter");
  EXPECT_EQ(group->Parent(), centre);
  EXPECT_NEAR((At(centre) - At("KeGhe1")).Length(), 0, 1e-3f);
  EXPECT_EQ(s.sfx.Count("lv46_honk"), 1);
  EXPECT_EQ(s.sfx.Count("lv46_snap"), 4);

  s.Tap(At(centre) + Vec2{0, 0.3f});
  EXPECT_TRUE(script->isWin);
  s.RunFor(1);
  EXPECT_TRUE(s.FoundObjectIs(centre));
  s.Tap(At(centre));
  s.RunFor(1);
  EXPECT_EQ(s.sfx.Count("found"), 1) << "no second pass";
}

// The other direction: a part touched first, then a frame brought onto it, goes exactly where its
// place meets that part; the other parts then join that frame.
TEST_F(Level46Test, AFrameBroughtOntoATouchedPartJoinsIt) {
  s.Tap(At("ChanDo"));
  s.RunFor(0.2);  // the press enlargement is over
  const Vec2 standPoint = At("ChanDo/PointOfChanDo");
  Carry("KeGhe3", standPoint + Vec2{0.8f, 0.9f});
  ASSERT_TRUE(script->keGheIsCombine) << "within 1.5 of the stand's point";
  EXPECT_TRUE(Joined("KeGhe3"));
  EXPECT_TRUE(Joined("ChanDo"));
  EXPECT_NEAR((At("KeGhe3") - standPoint).Length(), 0, 1e-3f);
  EXPECT_NEAR((PlaceOn("KeGhe3", 3) - At("ChanDo")).Length(), 0, 1e-3f) << "the stand sits at its place";
  BuildOn("KeGhe3", 0);
  EXPECT_TRUE(O("ParentCenter")->GetComponent<eng::Collider>()->Enabled());
}

// Near misses: nothing joins a frame or a part that was never touched, a wheel at the other
// wheel's place, or a part just outside 1.5 of its place.
TEST_F(Level46Test, NothingJoinsAnUntouchedPieceTheWrongPlaceOrTooFarAway) {
  const Vec2 home2 = At("KeGhe2");
  Carry("KeGhe2", At("OngLoa/PointOfOngLoa"));
  EXPECT_FALSE(script->keGheIsCombine) << "the horn was never touched";
  Carry("KeGhe2", home2);
  const Vec2 bench = At("BanhXe1");
  Carry("BanhXe1", PlaceOn("KeGhe3", 0));
  EXPECT_FALSE(script->keGheIsCombine) << "the frame was never touched";
  Carry("BanhXe1", bench);

  s.Tap(At("KeGhe3"));
  Carry("BanhXe2", PlaceOn("KeGhe3", 0));
  EXPECT_FALSE(script->keGheIsCombine) << "the front wheel at the back wheel's place";
  // The horn comes in from the right, level with the handlebar.
  const Vec2 handlebar = PlaceOn("KeGhe3", 2);
  CarryVia("OngLoa", {{4.0f, -4.9f}, {4.0f, handlebar.y}, handlebar + Vec2{1.6f, 0}});
  EXPECT_FALSE(script->keGheIsCombine) << "1.6 from the handlebar";
  CarryVia("OngLoa", {handlebar + Vec2{1.4f, 0}});
  EXPECT_TRUE(script->keGheIsCombine) << "1.4 from it";
  EXPECT_TRUE(Joined("OngLoa"));
}

// The first join chooses the frame: the others can still be carried about but never take a part.
TEST_F(Level46Test, TheFirstJoinChoosesTheFrame) {
  s.Tap(At("KeGhe3"));
  Carry("BanhXe1", PlaceOn("KeGhe3", 0));
  ASSERT_TRUE(Joined("KeGhe3"));
  Carry("KeGhe2", {2.2f, -2.0f});
  EXPECT_NEAR((At("KeGhe2") - Vec2{2.2f, -2.0f}).Length(), 0, 1e-3f) << "still carried";
  Carry("BanhXe2", PlaceOn("KeGhe2", 1));
  EXPECT_FALSE(Joined("BanhXe2"));
  EXPECT_FALSE(Joined("KeGhe2"));
  Carry("BanhXe2", PlaceOn("KeGhe3", 1));
  EXPECT_TRUE(Joined("BanhXe2"));
}

// Taking any joined piece moves the whole scooter, frame and parts alike, and enlarges it while held.
TEST_F(Level46Test, AnyJoinedPieceDragsTheWholeScooter) {
  Carry("KeGhe1", {0.2f, -1.8f});
  Carry("BanhXe1", PlaceOn("KeGhe1", 0));
  Carry("OngLoa", PlaceOn("KeGhe1", 2));
  const Vec2 frame = At("KeGhe1"), wheel = At("BanhXe1"), horn = At("OngLoa");
  const Vec2 by{0.9f, 1.4f};
  s.Hold(wheel, wheel + by);
  s.RunFor(0.2);
  EXPECT_NEAR(group->GetTransform().LocalScale().x, 1.1f, 1e-3f);
  s.Up(wheel + by);
  s.RunFor(0.2);
  EXPECT_NEAR(group->GetTransform().LocalScale().x, 1.0f, 1e-3f);
  EXPECT_NEAR((At("KeGhe1") - (frame + by)).Length(), 0, 1e-3f);
  EXPECT_NEAR((At("BanhXe1") - (wheel + by)).Length(), 0, 1e-3f);
  EXPECT_NEAR((At("OngLoa") - (horn + by)).Length(), 0, 1e-3f);
  // The frame taken moves it all too, and the parts still to come join it where it now is.
  s.DragAndDrop(At("KeGhe1"), At("KeGhe1") - by);
  s.RunFor(0.2);
  EXPECT_NEAR((At("OngLoa") - horn).Length(), 0, 1e-3f);
  Carry("BanhXe2", PlaceOn("KeGhe1", 1));
  EXPECT_TRUE(Joined("BanhXe2"));
}

// Before the scooter is whole its tap area takes nothing; once whole, every collider of the parts
// and frames is off and only the scooter reacts.
TEST_F(Level46Test, OnlyTheWholeScooterTakesTheTap) {
  eng::GameObject* centre = O("ParentCenter");
  Carry("KeGhe2", {0.2f, -1.8f});
  BuildOn("KeGhe2", 1);  // everything but the back wheel
  s.Tap(At(centre));
  EXPECT_FALSE(script->isWin);
  EXPECT_FALSE(centre->GetComponent<eng::Collider>()->Enabled());
  Carry("BanhXe1", PlaceOn("KeGhe2", 0));
  for (const char* piece : {"BanhXe1", "BanhXe2", "OngLoa", "ChanDo", "KeGhe1", "KeGhe2", "KeGhe3"})
    for (eng::Collider* c : O(piece)->GetComponents<eng::Collider>()) EXPECT_FALSE(c->Enabled()) << piece;
  const Vec2 at = At(centre);
  s.DragAndDrop(at, at + Vec2{1, 1});
  EXPECT_NEAR((At(centre) - at).Length(), 0, 1e-3f) << "the whole scooter no longer moves";
  s.Tap(at);
  EXPECT_TRUE(script->isWin);
}

// Every step's hint, copied with a finger, makes its join: the first frame brought down with the
// back wheel put on it, then each missing part to its place; the tap then wins.
TEST_F(Level46Test, EveryStepsHintMakesItsJoin) {
  game::SingleLevelController& hint = *s.Root();
  ASSERT_EQ(hint.hintType, HintType::MoveWithFourPoints_2);
  s.DragAndDrop(At(hint.Diem_1_4.Get()), At(hint.Diem_2_4.Get()));
  s.DragAndDrop(At(hint.Diem_3_4.Get()), At(hint.DiemDich_4.Get()));
  s.engine.Step(2);
  ASSERT_TRUE(Joined("BanhXe1"));
  for (int i = 1; i < 4; ++i) {
    ASSERT_EQ(hint.hintType, HintType::MoveWithTwoPoints);
    EXPECT_EQ(hint.DiemDau.Get(), O(kParts[i]));
    s.DragAndDrop(At(hint.DiemDau.Get()), At(hint.DiemDich.Get()));
    s.engine.Step(2);
    EXPECT_TRUE(Joined(kParts[i])) << "the hint's " << kParts[i];
  }
  s.Tap(At("ParentCenter"));
  EXPECT_TRUE(script->isWin);
}

// Whatever is carried stays inside the play area, which each screen shape shows whole: a frame
// dragged past every edge, alone and as the scooter.
TEST_F(Level46Test, CarriedPiecesStayInsideThePlayAreaOnEveryScreen) {
  struct Shape {
    Vec2 pixels;
  };
  for (Shape shape : {Shape{{1080, 1920}}, Shape{{1080, 2340}}, Shape{{1536, 2048}}}) {
    s.engine->SetScreenSize(shape.pixels);
    const float aspect = shape.pixels.x / shape.pixels.y;
    s.camera->orthographicSize = std::max(8.0f, 8.0f * (9.0f / 16.0f) / aspect);
    for (const Vec2 far : {Vec2{-20, 20}, Vec2{20, -20}, Vec2{20, 20}, Vec2{-20, -20}}) {
      // The finger goes to the screen's corner in the direction of FAR.
      const Vec2 corner{far.x < 0 ? -s.camera->HalfWidth() : s.camera->HalfWidth(),
                        far.y < 0 ? -s.camera->orthographicSize : s.camera->orthographicSize};
      s.DragAndDrop(At("BanhXe2"), corner * 0.99f);
      EXPECT_TRUE(game::play_area::Contains(At("BanhXe2"))) << shape.pixels.y;
      EXPECT_LE(std::abs(At("BanhXe2").x), s.camera->HalfWidth());
      EXPECT_LE(std::abs(At("BanhXe2").y), s.camera->orthographicSize);
    }
  }
  s.engine->SetScreenSize({1080, 1920});
  s.camera->orthographicSize = 8;
  Carry("KeGhe1", {0.2f, -1.8f});
  Carry("BanhXe1", PlaceOn("KeGhe1", 0));
  s.DragAndDrop(At("KeGhe1"), {4.4f, 7.9f});
  EXPECT_TRUE(game::play_area::Contains(At("KeGhe1"))) << "the scooter held by its frame";
}

}  // namespace
