// The bot's gestures as the game receives them: pointer messages on the objects they name, the
// fingers and buttons the input system reports each frame, and the device's reading.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/camera.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/physics/colliders.h"
#include "game/autoplay/gestures.h"
#include "tests/game/support/game_test.h"
#include "tests/support/test_engine.h"

namespace {

using eng::Vec2;
using eng::Vec3;
using game::autoplay::Step;
using game::autoplay::Target;

// What one object is told by the pointer.
class Witness : public eng::Component {
  ENG_COMPONENT(Witness)
 public:
  struct Event {
    char kind;  // 'D'own, 'M'ove (drag), 'U'p
    int finger;
    Vec2 at;
    double time;
  };
  // Events stay in order of arrival. Last() searches from the back for the newest one, and the
  // drag and scratch tests walk the list as the finger's path.
  std::vector<Event> events;
  void OnPointerDown(const eng::PointerEvent& e) override { Note('D', e); }
  void OnPointerDrag(const eng::PointerEvent& e) override { Note('M', e); }
  void OnPointerUp(const eng::PointerEvent& e) override { Note('U', e); }
  int Count(char kind) const {
    return static_cast<int>(std::count_if(events.begin(), events.end(), [kind](const Event& e) { return e.kind == kind; }));
  }
  // Null when no event of KIND came. The pointer goes into events, so it holds only until the next
  // event is noted.
  const Event* Last(char kind) const {
    for (auto it = events.rbegin(); it != events.rend(); ++it)
      if (it->kind == kind) return &*it;
    return nullptr;
  }

 private:
  void Note(char kind, const eng::PointerEvent& e) {
    // Takes the engine's game time, so the up time minus the down time is how long a press lasted,
    // however fast the test runs.
    events.push_back({kind, e.pointerId, e.worldPosition.xy(), GetEngine().GetTime().time});
  }
};

// The input state of every frame.
class InputLog : public eng::Component {
  ENG_COMPONENT(InputLog)
 public:
  struct Frame {
    std::vector<Vec2> touches;
    bool secondary = false;
    Vec3 acceleration;
  };
  // One entry for each Update. At 60 frames a second a count of entries is a duration: 30 entries
  // are half a second.
  std::vector<Frame> frames;
  void Update() override {
    const eng::Input& in = GetEngine().GetInput();
    Frame f;
    // A touch in its Ended phase is left out, so touches holds just the fingers still down and
    // FramesWith(2) does not count the frame in which they lift.
    for (int i = 0; i < in.TouchCount(); ++i)
      if (in.GetTouch(i).phase != eng::TouchPhase::Ended) f.touches.push_back(in.GetTouch(i).position);
    f.secondary = in.GetMouseButton(eng::Input::kSecondaryButton);
    f.acceleration = in.Acceleration();
    frames.push_back(f);
  }
};

class GestureStage {
 public:
  GestureStage() {
    eng::GameObject* cam = engine->CreateObject("Camera");
    cam->GetTransform().SetLocalPosition({0, 0, -10});
    camera = cam->AddComponent<eng::Camera>();
    camera->isMain = true;
    root = engine->CreateObject("Level");
    log = root->AddComponent<InputLog>();
    // Plain target names are looked up below root, so root has to exist first. An object created
    // outside it is reached by a path that starts with a slash.
    fingers = std::make_unique<game::autoplay::Fingers>(*engine, root);
    engine.Step();
  }
  // A target two units square about AT, a world position even under a parent. At {1, 2} it covers
  // x from 0 to 2, so a tap shifted by 0.5 still lands on it.
  Witness* Box(const std::string& name, Vec2 at, eng::GameObject* parent = nullptr) {
    eng::GameObject* o = engine->CreateObject(name, parent ? parent : root);
    o->GetTransform().SetPosition({at, 0});
    o->AddComponent<eng::BoxCollider>()->size = {2, 2};
    return o->AddComponent<Witness>();
  }
  // Has no collider and no Witness: a place to aim at, not something that is pressed.
  eng::GameObject* Node(const std::string& name, Vec2 at, eng::GameObject* parent = nullptr) {
    eng::GameObject* o = engine->CreateObject(name, parent ? parent : root);
    o->GetTransform().SetPosition({at, 0});
    return o;
  }
  // Makes the gesture of STEP to its end, then a few quiet frames; the error when it cannot.
  std::string Perform(const Step& step) {
    auto gesture = game::autoplay::MakeGesture(step);
    std::string error;
    try {
      // Tick comes before the step, so the components see its input in that same frame. The cap is
      // 1800 frames, 30 seconds of game time; an empty result means that no GestureError came, not
      // that the gesture ended before the cap.
      for (int frame = 0; frame < 60 * 30 && !gesture->Tick(*fingers); ++frame) engine.Step();
    } catch (const game::autoplay::GestureError& e) {
      error = e.what();
    }
    // The Tick that ends the loop has no step after it, so what it changed, such as a lifted
    // finger, reaches the components only here. These frames also make the log's last entry show
    // the state after the gesture.
    engine.Step(3);
    return error;
  }
  Vec2 World(Vec2 screen) const { return camera->ScreenToWorld(screen); }
  // Exactly TOUCHES fingers down, in time order, so front() and back() are the start and end of a
  // two-finger gesture.
  std::vector<InputLog::Frame> FramesWith(size_t touches) const {
    std::vector<InputLog::Frame> out;
    for (const auto& f : log->frames)
      if (f.touches.size() == touches) out.push_back(f);
    return out;
  }

  // Declared first and so destroyed last: fingers is built on this engine, and camera, root and
  // log point to its objects.
  testing_support::TestEngine engine;
  eng::Camera* camera = nullptr;
  eng::GameObject* root = nullptr;
  InputLog* log = nullptr;
  std::unique_ptr<game::autoplay::Fingers> fingers;
};

Target Named(std::string path, Vec2 offset = {}) { return {std::move(path), offset, {}}; }
// An empty object path marks the target as a bare world point.
Target Point(Vec2 p) { return {"", {}, p}; }
// Without SECONDS the step gets 0, not the default that ParseSolution fills in, such as 0.5 for a
// moveTo.
Step Make(Step::Kind kind, std::vector<Target> at = {}, float seconds = 0) {
  Step s;
  s.kind = kind;
  s.at = std::move(at);
  s.seconds = seconds;
  return s;
}

void ExpectNear(Vec2 a, Vec2 b, float tolerance, const char* what) {
  EXPECT_NEAR(a.x, b.x, tolerance) << what;
  EXPECT_NEAR(a.y, b.y, tolerance) << what;
}

using GesturesTest = testing_support::GameTest;

TEST_F(GesturesTest, TapIsQuickAndHoldLastsItsTime) {
  GestureStage s;
  Witness* button = s.Box("Button", {1, 2});
  s.Perform(Make(Step::Kind::Tap, {Named("Button", {0.5f, 0})}));
  ASSERT_EQ(button->Count('D'), 1);
  ASSERT_EQ(button->Count('U'), 1);
  // 0.05 s is three frames at 60 a second.
  EXPECT_LE(button->Last('U')->time - button->Last('D')->time, 0.05);
  ExpectNear(button->Last('D')->at, {1.5f, 2}, 1e-3, "at the object, shifted by the offset");

  s.Perform(Make(Step::Kind::Hold, {Named("Button")}, 1.5f));
  // The tap's events are still in the list, so Last is what picks out the hold's.
  EXPECT_NEAR(button->Last('U')->time - button->Last('D')->time, 1.5, 0.04);
}

TEST_F(GesturesTest, DragCarriesTheFingerToItsDestinationAndLiftsThere) {
  GestureStage s;
  Witness* piece = s.Box("Piece", {-2, -2});
  s.Node("Goal", {3, 1});
  EXPECT_EQ(s.Perform(Make(Step::Kind::Drag, {Named("Piece"), Named("Goal", {0, -1})}, 0.5f)), "");
  // Piece ends at x -1 and the finger lifts at x 3, yet the up event must come to Piece: the
  // object that was pressed keeps the finger.
  ASSERT_EQ(piece->Count('U'), 1);
  ExpectNear(piece->Last('D')->at, {-2, -2}, 1e-3, "pressed on the piece");
  ExpectNear(piece->Last('U')->at, {3, 0}, 1e-3, "lifted at the goal, shifted");
  EXPECT_NEAR(piece->Last('U')->time - piece->Last('D')->time, 0.5, 0.06);
  // Left of the press at x -2, so that the first event passes.
  float lastX = -3;
  for (const Witness::Event& e : piece->events) {
    EXPECT_GE(e.at.x, lastX - 1e-4f) << "straight on, never back";
    lastX = e.at.x;
  }
}

TEST_F(GesturesTest, APressStaysAcrossStepsUntilItsRelease) {
  GestureStage s;
  Witness* lid = s.Box("Lid", {0, 0});
  // Each Perform makes a new gesture. The finger stays down in the stage's shared Fingers, where
  // the move and the release find it.
  s.Perform(Make(Step::Kind::Press, {Named("Lid")}));
  s.engine.Step(20);
  EXPECT_EQ(lid->Count('U'), 0);
  s.Perform(Make(Step::Kind::MoveTo, {Point({2, 3})}, 0.3f));
  s.Perform(Make(Step::Kind::Release));
  ASSERT_EQ(lid->Count('U'), 1);
  ExpectNear(lid->Last('U')->at, {2, 3}, 1e-3, "released where it was moved to");
}

TEST_F(GesturesTest, TwoFingerHoldHoldsBothAtOnce) {
  GestureStage s;
  Witness* left = s.Box("Left", {-2, 0});
  Witness* right = s.Box("Right", {2, 0});
  s.Perform(Make(Step::Kind::TwoFingerHold, {Named("Left"), Named("Right")}, 1));
  EXPECT_NEAR(static_cast<double>(s.FramesWith(2).size()), 60, 2) << "both down for a second";
  ASSERT_EQ(left->Count('U'), 1);
  ASSERT_EQ(right->Count('U'), 1);
  // Fingers are numbered in the order of the targets.
  EXPECT_EQ(left->Last('D')->finger, 0);
  EXPECT_EQ(right->Last('D')->finger, 1);
}

TEST_F(GesturesTest, PinchSpreadsOrClosesTwoFingersAboutItsTarget) {
  // A new stage for each direction keeps the first pinch's frames out of the second's log.
  for (bool spread : {true, false}) {
    GestureStage s;
    s.Node("Photo", {1, -1});
    Step pinch = Make(Step::Kind::Pinch, {Named("Photo")}, 0.3f);
    pinch.spread = spread;
    s.Perform(pinch);
    const auto frames = s.FramesWith(2);
    // 0.3 s is about 18 frames. The assertion also keeps front() and back() off an empty list.
    ASSERT_GE(frames.size(), 10u);
    auto gap = [](const InputLog::Frame& f) { return (f.touches[1] - f.touches[0]).Length(); };
    EXPECT_NEAR(gap(frames.front()), spread ? 120 : 480, 1);
    EXPECT_NEAR(gap(frames.back()), spread ? 480 : 120, 1);
    // Touches are in screen coordinates, so their midpoint is converted before it is compared with
    // the photo's place in the world.
    ExpectNear(s.World((frames.back().touches[0] + frames.back().touches[1]) * 0.5f), {1, -1}, 1e-3, "centred");
    EXPECT_TRUE(s.log->frames.back().touches.empty()) << "both lift";
  }
}

TEST_F(GesturesTest, ShakeHoldsTheSecondaryButtonWhileTheDeviceReadsAShake) {
  GestureStage s;
  s.Perform(Make(Step::Kind::Shake, {}, 0.5f));
  int shaking = 0;
  for (const auto& f : s.log->frames)
    if (f.secondary) {
      ++shaking;
      // A device at rest reads a length of 1, as the end of the test checks, so more than 2 cannot
      // be gravity alone. It must hold in each frame that has the button down.
      EXPECT_GT(f.acceleration.Length(), 2.0f);
    }
  EXPECT_NEAR(shaking, 30, 2);
  EXPECT_FALSE(s.log->frames.back().secondary);
  EXPECT_NEAR(s.log->frames.back().acceleration.Length(), 1, 1e-4);
}

TEST_F(GesturesTest, TiltReadsItsDirectionForItsTimeThenRest) {
  GestureStage s;
  Step tilt = Make(Step::Kind::Tilt, {}, 0.5f);
  // The length is 1, since 0.64 + 0.36 = 1: gravity is turned, not made stronger.
  tilt.tilt = {-0.8f, -0.6f, 0};
  s.Perform(tilt);
  // Compared exactly, so a frame that only came near the direction would not count towards the 30.
  const auto tilted = std::count_if(s.log->frames.begin(), s.log->frames.end(),
                                    [](const InputLog::Frame& f) { return f.acceleration == Vec3{-0.8f, -0.6f, 0}; });
  EXPECT_NEAR(static_cast<double>(tilted), 30, 2);
  EXPECT_EQ(s.log->frames.back().acceleration, (Vec3{0, -1, 0}));
}

TEST_F(GesturesTest, ScratchRubsRowsOverTheWholeArea) {
  GestureStage s;
  Witness* card = s.Box("Card", {1, 1});
  // Reaches 0.1 past the 3 by 2 scratch area on each side, so a finger on the area's very edge is
  // still over the card.
  card->Object().GetComponent<eng::BoxCollider>()->size = {3.2f, 2.2f};
  Step scratch = Make(Step::Kind::Scratch, {Named("Card")}, 1);
  scratch.size = Vec2{3, 2};
  s.Perform(scratch);
  ASSERT_EQ(card->Count('U'), 1);
  // The centre {1, 1} less half the width and plus half the height: {1 - 1.5, 1 + 1}.
  ExpectNear(card->events.front().at, {-0.5f, 2}, 1e-3, "starts at the top-left corner");
  float minX = 9, maxX = -9, minY = 9, maxY = -9;
  int turns = 0;
  float lastDx = 0;
  Vec2 last = card->events.front().at;
  for (const Witness::Event& e : card->events) {
    minX = std::min(minX, e.at.x), maxX = std::max(maxX, e.at.x);
    minY = std::min(minY, e.at.y), maxY = std::max(maxY, e.at.y);
    const float dx = e.at.x - last.x;
    // A turn is a change of sign against the last sideways move that was not zero. Moves straight
    // down between rows leave lastDx alone, so they do not hide a turn.
    if (dx * lastDx < 0) ++turns;
    if (dx != 0) lastDx = dx;
    last = e.at;
  }
  EXPECT_NEAR(minX, -0.5f, 0.01);
  EXPECT_NEAR(maxX, 2.5f, 0.01);
  EXPECT_NEAR(minY, 0, 0.01);
  EXPECT_NEAR(maxY, 2, 0.01);
  EXPECT_GE(turns, 5) << "back and forth over rows a finger's width apart";
}

TEST_F(GesturesTest, WaitForWaitsUntilTheObjectIsShown) {
  GestureStage s;
  eng::GameObject* bill = s.Node("Bill", {0, 0});
  bill->SetActive(false);
  // Ticked by hand, because Perform would run to its frame cap while the bill stays hidden.
  auto gesture = game::autoplay::MakeGesture(Make(Step::Kind::WaitFor, {Named("Bill")}));
  for (int i = 0; i < 10; ++i) {
    EXPECT_FALSE(gesture->Tick(*s.fingers));
    s.engine.Step();
  }
  bill->SetActive(true);
  EXPECT_TRUE(gesture->Tick(*s.fingers));
}

TEST_F(GesturesTest, TargetsAreFoundByPathByNameOrFromTheSceneAndMissingOnesAreErrors) {
  GestureStage s;
  eng::GameObject* box = s.Node("Box", {0, 0});
  Witness* deep = s.Box("Deep", {2, 2}, s.Node("Inner", {}, box));
  Witness* outside = s.Box("Outside", {-2, 2}, s.engine->CreateObject("Scenery"));
  // The full path from the level's root and the bare name lead to the same object, hence two
  // presses on Deep.
  for (const char* path : {"Box/Inner/Deep", "Deep"}) {
    EXPECT_EQ(s.Perform(Make(Step::Kind::Tap, {Named(path)})), "") << path;
  }
  EXPECT_EQ(deep->Count('D'), 2);
  EXPECT_EQ(s.Perform(Make(Step::Kind::Tap, {Named("/Scenery/Outside")})), "");
  EXPECT_EQ(outside->Count('D'), 1);
  EXPECT_EQ(s.Perform(Make(Step::Kind::Tap, {Named("Outside")})), "no object \"Outside\" in the level")
      << "plain names are looked for in the level only";
  // A path names every parent on the way, so Inner cannot be left out.
  EXPECT_EQ(s.Perform(Make(Step::Kind::Tap, {Named("Box/Deep")})), "no object \"Box/Deep\" in the level");
}

}  // namespace
