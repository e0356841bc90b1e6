// Press, drag and release routing: which object a press picks, and what that object receives
// while the pointer stays down.
#include <gtest/gtest.h>

#include "engine/core/renderable.h"
#include "engine/input/pointer_raycaster.h"
#include "tests/engine/input/pointer_test_scene.h"

namespace {

using eng::Vec2;
using eng::Vec3;
using pointer_test::Journal;
using pointer_test::PointerRecorder;
using pointer_test::PointerScene;

// Gives an object a sorting layer and order without drawing anything, so a test can set how it
// stacks while the render path stays out of the result.
class Marker : public eng::Renderable {
  ENG_COMPONENT(Marker)
 public:
  void Draw(eng::RenderContext&) override {}
};

// The layer and order are copied to a Marker only when renderable is true; without one, z alone
// describes the object's stacking.
struct Stacking {
  float z = 0;
  int layer = 0, order = 0;
  bool renderable = false;
};

// The expected value is a bare object name; the test appends ".Down#0" to it before comparing with
// the journal.
struct PickCase {
  const char* name;
  Stacking first, second;  // "First" is created before "Second"
  bool secondIsChildOfFirst;
  const char* expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failures
// instead of the raw bytes of the struct.
void PrintTo(const PickCase& c, std::ostream* os) { *os << c.name; }

class PointerPicking : public testing::TestWithParam<PickCase> {};

TEST_P(PointerPicking, PressGoesToTheFrontObject) {
  const PickCase& c = GetParam();
  PointerScene s;
  // Box sets a world position after the parent is attached, so st.z is the depth in the world even
  // for a child, not an offset from its parent.
  auto place = [&](const char* name, const Stacking& st, eng::GameObject* parent) {
    eng::GameObject* o = s.Box(name, {0, 0, st.z}, parent);
    if (st.renderable) {
      auto* m = o->AddComponent<Marker>();
      m->sortingLayer = st.layer;
      m->sortingOrder = st.order;
    }
    return o;
  };
  eng::GameObject* first = place("First", c.first, nullptr);
  place("Second", c.second, c.secondIsChildOfFirst ? first : nullptr);

  // Both boxes are centred on x = y = 0 and reach 0.5 units each way, so (0.1, 0.1) lies inside
  // both and only the stacking rules can decide.
  s.input().InjectPointerDown(0, s.ScreenOf({0.1f, 0.1f}));
  s.engine.Step();
  // The whole journal is compared, so the case also fails if the object that lost hears of the
  // press.
  EXPECT_EQ(s.journal, Journal{std::string(c.expected) + ".Down#0"});
}

// Each row lets one rule decide against the weaker ones. Where "First" is expected, creation order
// alone would have picked "Second". The camera sits at z = -10, so z = -1 is nearer than z = 0,
// and it wins even against layer 5, order 5. At equal depth, layer 2 with order 0 beats layer 1
// with order 9.
INSTANTIATE_TEST_SUITE_P(
    Order, PointerPicking,
    testing::Values(
        PickCase{"NearerBeatsLaterInScene", {-1, 0, 0, false}, {0, 0, 0, false}, false, "First"},
        PickCase{"NearerBeatsHigherLayer", {-1, 0, 0, true}, {0, 5, 5, true}, false, "First"},
        PickCase{"HigherLayerAtSameDepth", {0, 2, 0, true}, {0, 1, 9, true}, false, "First"},
        PickCase{"HigherOrderInSameLayer", {0, 1, 3, true}, {0, 1, 1, true}, false, "First"},
        PickCase{"RenderableAboveNone", {0, 0, 1, true}, {0, 0, 0, false}, false, "First"},
        PickCase{"LatestInSceneWhenAllElseTies", {0, 0, 0, true}, {0, 0, 0, true}, false, "Second"},
        PickCase{"ChildAfterItsParent", {0, 0, 0, false}, {0, 0, 0, false}, true, "Second"}),
    [](const testing::TestParamInfo<PickCase>& param) { return std::string(param.param.name); });

TEST(PointerRouting, NearestObjectGetsThePressEvenWithItsComponentsDisabled) {
  PointerScene s;
  eng::GameObject* front = s.Box("Front", {0, 0, -1});
  s.Box("Back", {0, 0, 0});
  auto* recorder = front->GetComponent<PointerRecorder>();
  // Only the recorder is switched off; the collider stays enabled, since that is what the press
  // has to hit.
  recorder->SetEnabled(false);

  s.input().InjectPointerDown(0, s.ScreenOf({0, 0}));
  s.engine.Step();
  s.input().InjectPointerUp(0, s.ScreenOf({0, 0}));
  s.engine.Step();
  // There is no Drag between the two: the release is handled in the very next frame, and a frame
  // that releases sends Up alone.
  EXPECT_EQ(s.journal, (Journal{"Front.Down#0", "Front.Up#0"}));
}

// A plain function pointer is enough because the lambdas below capture nothing; what they change
// comes in through the two parameters.
struct HiddenCase {
  const char* name;
  void (*hide)(eng::GameObject& front, eng::Camera& camera);
};

void PrintTo(const HiddenCase& c, std::ostream* os) { *os << c.name; }

class HiddenFromPointer : public testing::TestWithParam<HiddenCase> {};

TEST_P(HiddenFromPointer, PressPassesToTheObjectBehind) {
  PointerScene s;
  // The front box gets a parent so that the InactiveParent case has one to switch off. The other
  // cases leave the holder as it is.
  eng::GameObject* holder = s.engine->CreateObject("Holder");
  eng::GameObject* front = s.Box("Front", {0, 0, -1}, holder);
  s.Box("Back", {0, 0, 0});
  // Front is a unit nearer than Back and would win if it were still visible, so a press reaching
  // Back proves that Front was skipped, not outranked.
  GetParam().hide(*front, *s.camera);

  s.input().InjectPointerDown(0, s.ScreenOf({0, 0}));
  s.engine.Step();
  EXPECT_EQ(s.journal, Journal{"Back.Down#0"});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HiddenFromPointer,
    testing::Values(
        HiddenCase{"DisabledCollider", [](eng::GameObject& o, eng::Camera&) { o.GetComponent<eng::BoxCollider>()->SetEnabled(false); }},
        HiddenCase{"InactiveObject", [](eng::GameObject& o, eng::Camera&) { o.SetActive(false); }},
        HiddenCase{"InactiveParent", [](eng::GameObject& o, eng::Camera&) { o.Parent()->SetActive(false); }},
        HiddenCase{"LayerTheCameraDoesNotDraw", [](eng::GameObject& o, eng::Camera& cam) {
          o.SetLayer(3);
          // Clears bit 3 alone and keeps every other layer drawn, so the object behind can still
          // be picked.
          cam.cullingMask = ~(1u << 3);
        }}),
    [](const testing::TestParamInfo<HiddenCase>& param) { return std::string(param.param.name); });

// One step delivers Down, the three still steps and the moved one deliver four Drags, and the next
// delivers Up. The last two steps must add nothing, which leaves six events.
TEST(PointerRouting, DragsEveryFrameWhileHeldAndReleasesOnceWherever) {
  PointerScene s;
  eng::GameObject* box = s.Box("Box", {0, 0, 0});
  auto* recorder = box->GetComponent<PointerRecorder>();

  s.input().InjectPointerDown(0, s.ScreenOf({0.25f, 0.25f}));
  s.engine.Step();
  s.engine.Step(3);  // held still
  // The screen is 1080 / 120 = 9 units wide, so x = 5 lies past its edge at 4.5. The held object
  // still gets the drag, with the position unclamped.
  s.input().InjectPointerMove(0, s.ScreenOf({5, -6}));  // far off the box
  s.engine.Step();
  s.input().InjectPointerUp(0, s.ScreenOf({4, 4}));
  s.engine.Step();
  s.engine.Step(2);

  EXPECT_EQ(s.journal, (Journal{"Box.Down#0", "Box.Drag#0", "Box.Drag#0", "Box.Drag#0", "Box.Drag#0", "Box.Up#0"}));
  // An assertion that stops the test, because the checks below index up to events[5].
  ASSERT_EQ(recorder->events.size(), 6u);
  const eng::PointerEvent& down = recorder->events[0];
  EXPECT_EQ(down.screenPosition, s.ScreenOf({0.25f, 0.25f}));
  EXPECT_NEAR(down.worldPosition.x, 0.25f, 1e-4f);
  EXPECT_NEAR(down.worldPosition.y, 0.25f, 1e-4f);
  EXPECT_EQ(down.worldPosition.z, -10);  // the camera plane
  // Index 4 is the last Drag, the only one after the move. The Up at index 5 must carry the
  // release's own position, x = 4, and not the 5 left by that move.
  EXPECT_NEAR(recorder->events[4].worldPosition.x, 5, 1e-4f);
  EXPECT_NEAR(recorder->events[4].worldPosition.y, -6, 1e-4f);
  EXPECT_NEAR(recorder->events[5].worldPosition.x, 4, 1e-4f);
}

// Both events wait for the same step, so a press must not be lost when its release is already
// queued. The second step shows that no Drag or repeated Up follows.
TEST(PointerRouting, PressAndReleaseWithinOneFrameDeliverBoth) {
  PointerScene s;
  s.Box("Box", {0, 0, 0});
  s.input().InjectPointerDown(0, s.ScreenOf({0, 0}));
  s.input().InjectPointerUp(0, s.ScreenOf({0, 0}));
  s.engine.Step(2);
  EXPECT_EQ(s.journal, (Journal{"Box.Down#0", "Box.Up#0"}));
}

TEST(PointerRouting, PressOnNothingDeliversNothingAfterwards) {
  PointerScene s;
  eng::GameObject* box = s.Box("Box", {0, 0, 0});
  // The object is chosen at the moment of the press. The box ends at 0.5, so (3, 3) hits nothing,
  // and sliding onto it later does not make it the target.
  s.input().InjectPointerDown(0, s.ScreenOf({3, 3}));
  s.engine.Step();
  s.input().InjectPointerMove(0, s.ScreenOf(box->GetTransform().Position().xy()));  // slides onto it
  s.engine.Step(2);
  s.input().InjectPointerUp(0, s.ScreenOf({0, 0}));
  s.engine.Step();
  EXPECT_TRUE(s.journal.empty());
}

TEST(PointerRouting, DestroyedObjectGetsNothingMore) {
  PointerScene s;
  eng::GameObject* box = s.Box("Box", {0, 0, 0});
  s.input().InjectPointerDown(0, s.ScreenOf({0, 0}));
  s.engine.Step();
  // Destroyed between frames while held: the next step would have sent a Drag, and the lift an Up,
  // so the journal covers both.
  s.engine->Destroy(box);
  s.engine.Step();
  s.input().InjectPointerUp(0, s.ScreenOf({0, 0}));
  s.engine.Step();
  EXPECT_EQ(s.journal, Journal{"Box.Down#0"});
  EXPECT_EQ(s.input().PressedObject(0), nullptr);
}

TEST(PointerRouting, AnObjectHiddenWhileHeldIsLetGoEvenIfShownAgainBeforeTheLift) {
  PointerScene s;
  eng::GameObject* box = s.Box("Box", {0, 0, 0});
  s.input().InjectPointerDown(0, s.ScreenOf({0, 0}));
  s.engine.Step();
  box->SetActive(false);
  // The object stays hidden for one whole step, which is when the hold is dropped. Showing it
  // again does not bring the hold back, so neither the move nor the lift reaches it.
  s.engine.Step();
  EXPECT_EQ(s.input().PressedObject(0), nullptr);
  box->SetActive(true);
  s.input().InjectPointerMove(0, s.ScreenOf({1, 0}));
  s.engine.Step();
  s.input().InjectPointerUp(0, s.ScreenOf({1, 0}));
  s.engine.Step();
  EXPECT_EQ(s.journal, Journal{"Box.Down#0"});
}

// Destroys its object on press, before the components after it hear of the press.
class DestroyOnPress : public eng::Component {
  ENG_COMPONENT(DestroyOnPress)
 public:
  // Runs while the press is still being handed to this object's components, so the object goes
  // away in the middle of its own delivery.
  void OnPointerDown(const eng::PointerEvent&) override { GetEngine().Destroy(&Object()); }
};

TEST(PointerRouting, ObjectDestroyedByAHandlerStopsTheDelivery) {
  PointerScene s;
  // Built by hand because Box would add its recorder first, and that recorder would note the press
  // before the destroying component ran. Here the recorder comes last and must stay silent.
  eng::GameObject* o = s.engine->CreateObject("Bomb");
  o->AddComponent<eng::BoxCollider>();
  o->AddComponent<DestroyOnPress>();
  o->AddComponent<PointerRecorder>(&s.journal);
  s.input().InjectPointerDown(0, s.ScreenOf({0, 0}));
  s.engine.Step(2);
  EXPECT_TRUE(s.journal.empty());
}

TEST(PointerRouting, TwoPointersHoldTwoObjects) {
  PointerScene s;
  s.Box("Left", {-2, 0, 0});
  s.Box("Right", {2, 0, 0});

  s.input().InjectPointerDown(0, s.ScreenOf({-2, 0}));
  s.input().InjectPointerDown(1, s.ScreenOf({2, 0}));
  s.engine.Step();
  // Each pointer crosses over to the other's object; neither changes hands.
  s.input().InjectPointerMove(0, s.ScreenOf({2, 0}));
  s.input().InjectPointerMove(1, s.ScreenOf({-2, 0}));
  s.engine.Step();
  // Pointer 1 is still down in this frame, so Right gets another Drag while Left gets its Up.
  // Lifting one pointer leaves the other's hold alone.
  s.input().InjectPointerUp(0, s.ScreenOf({2, 0}));
  s.engine.Step();
  s.input().InjectPointerUp(1, s.ScreenOf({-2, 0}));
  s.engine.Step();

  EXPECT_EQ(s.journal, (Journal{"Left.Down#0", "Right.Down#1",   //
                                "Left.Drag#0", "Right.Drag#1",   //
                                "Left.Up#0", "Right.Drag#1",     //
                                "Right.Up#1"}));
}

// Takes pointers inside a screen rectangle for its panel object.
class RectRaycaster : public eng::PointerRaycaster {
 public:
  RectRaycaster(eng::GameObject* panel, eng::Rect area, int priority) : panel_(panel), area_(area), priority_(priority) {}
  eng::GameObject* Raycast(Vec2 screen) override {
    // Counted before the area test, so a miss counts as a question too.
    ++asked;
    return area_.Contains(screen) ? panel_ : nullptr;
  }
  int Priority() const override { return priority_; }
  int asked = 0;

 private:
  eng::GameObject* panel_;
  eng::Rect area_;
  int priority_;
};

TEST(PointerRouting, InterfaceRaycastersComeBeforeTheWorldInPriorityOrder) {
  PointerScene s;
  s.Box("World", {0, 0, 0});
  auto panel = [&](const char* name) {
    eng::GameObject* o = s.engine->CreateObject(name);
    o->AddComponent<PointerRecorder>(&s.journal);
    return o;
  };
  Vec2 centre = s.ScreenOf({0, 0});
  // Low covers 50 pixels each way from the centre; high covers only the quarter from -50 to 0 on
  // both axes. Low is added first, so the order of adding cannot explain high winning where they
  // overlap.
  RectRaycaster low(panel("LowPanel"), {centre.x - 50, centre.y - 50, 100, 100}, 1);
  RectRaycaster high(panel("HighPanel"), {centre.x - 50, centre.y - 50, 50, 50}, 5);
  s.input().AddRaycaster(&low);
  s.input().AddRaycaster(&high);

  auto tap = [&](Vec2 screen) {
    s.input().InjectPointerDown(0, screen);
    s.input().InjectPointerUp(0, screen);
    s.engine.Step();
  };
  tap(centre + Vec2{-10, -10});  // inside both panels
  tap(centre + Vec2{10, 10});    // inside the low one only
  tap(centre + Vec2{0, 55});     // outside both, still on the box (60 px from its centre to its edge)
  s.input().RemoveRaycaster(&low);
  s.input().RemoveRaycaster(&high);
  // Taken after the removal. The last tap falls inside low's area, so an unchanged count shows
  // that it was not even asked, and the world box gets the tap instead.
  int askedBefore = low.asked;
  tap(centre + Vec2{10, 10});

  EXPECT_EQ(s.journal, (Journal{"HighPanel.Down#0", "HighPanel.Up#0", "LowPanel.Down#0", "LowPanel.Up#0",
                                "World.Down#0", "World.Up#0", "World.Down#0", "World.Up#0"}));
  EXPECT_EQ(low.asked, askedBefore);
}

TEST(PointerRouting, PressSeesACollidersLatestTransformBeforeAnyStep) {
  PointerScene s;
  eng::GameObject* box = s.Box("Box", {0, 0, 0});
  // Lets the collider take part in a frame at its old place first, so that the change below has
  // something stale to replace.
  s.engine.Step();
  box->GetTransform().SetPosition({3, 2, 0});
  box->GetTransform().SetLocalScale({2, 2, 1});
  // At (3, 2) with scale 2 the box spans 2 to 4 by 1 to 3, which holds (3.9, 2.9). With the new
  // position but the old scale it would end at x = 3.5, so both changes must be seen.
  s.input().InjectPointerDown(0, s.ScreenOf({3.9f, 2.9f}));
  s.input().InjectPointerUp(0, s.ScreenOf({3.9f, 2.9f}));
  s.engine.Step();
  EXPECT_EQ(s.journal, (Journal{"Box.Down#0", "Box.Up#0"}));
}

}  // namespace
