// The per-frame input state: touches and their phases, button and key edges, the one-frame rule
// for repeated presses, and SDL events against injected input.
#include <gtest/gtest.h>

#include <SDL_events.h>
#include <SDL_touch.h>

#include <functional>

#include "tests/engine/input/pointer_test_scene.h"

namespace {

using eng::TouchPhase;
using eng::Vec2;
using pointer_test::Journal;
using pointer_test::PointerScene;

// Walks one finger through press, rest, move and lift, one table row per frame. Input fed before a
// Step shows only after that Step, so each row feeds first, steps, then checks the touch and the
// mouse view of the same pointer together.
TEST(InputState, TouchPhasesAndButtonEdgesFollowAPress) {
  PointerScene s;
  eng::Input& in = s.input();
  struct Frame {
    // A plain function pointer is enough because the row lambdas capture nothing.
    void (*feed)(eng::Input&);
    TouchPhase phase;
    Vec2 position, delta;
    bool held, down, up;
  };
  // Deltas run from the previous frame's position, not from the last event. In the third row the
  // finger goes from (100, 200) through (110, 190) to (130, 180), so two moves in one frame add up
  // to (30, -20). The lift also moves, by (10, 0), yet its phase is Ended rather than Moved.
  const Frame frames[] = {
      {[](eng::Input& i) { i.InjectPointerDown(0, {100, 200}); }, TouchPhase::Began, {100, 200}, {0, 0}, true, true, false},
      {[](eng::Input&) {}, TouchPhase::Stationary, {100, 200}, {0, 0}, true, false, false},
      {[](eng::Input& i) { i.InjectPointerMove(0, {110, 190}); i.InjectPointerMove(0, {130, 180}); },
       TouchPhase::Moved, {130, 180}, {30, -20}, true, false, false},
      {[](eng::Input& i) { i.InjectPointerUp(0, {140, 180}); }, TouchPhase::Ended, {140, 180}, {10, 0}, false, false, true},
  };
  for (const Frame& f : frames) {
    f.feed(in);
    s.engine.Step();
    // A lifted touch still counts in the frame it ends. The assertion stops the test before
    // GetTouch(0) would be read for a touch that is not there.
    ASSERT_EQ(in.TouchCount(), 1);
    const eng::Touch& t = in.GetTouch(0);
    EXPECT_EQ(t.fingerId, 0);
    EXPECT_EQ(t.phase, f.phase);
    EXPECT_EQ(t.position, f.position);
    EXPECT_EQ(t.deltaPosition, f.delta);
    EXPECT_EQ(in.MousePosition(), f.position);
    EXPECT_EQ(in.GetMouseButton(0), f.held);
    EXPECT_EQ(in.GetMouseButtonDown(0), f.down);
    EXPECT_EQ(in.GetMouseButtonUp(0), f.up);
  }
  // One more Step drops the ended touch. Asking for a touch past the count gives a fingerId of -1,
  // which cannot be confused with finger 0.
  s.engine.Step();
  EXPECT_EQ(in.TouchCount(), 0);
  EXPECT_EQ(in.GetTouch(0).fingerId, -1);
  EXPECT_FALSE(in.GetMouseButtonUp(0));
}

// The functions that drive and read one kind of input, so that a single test body covers buttons
// and keys alike. The position is passed to every press and release; the key case ignores it.
struct RepressCase {
  const char* name;
  void (*press)(eng::Input&, Vec2);
  void (*release)(eng::Input&, Vec2);
  bool (*held)(eng::Input&);
  bool (*down)(eng::Input&);
  bool (*up)(eng::Input&);
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// RepressCase. Without it a failure would print the struct's raw bytes instead of the case's name.
void PrintTo(const RepressCase& c, std::ostream* os) { *os << c.name; }

class RepressWithinAFrame : public testing::TestWithParam<RepressCase> {};

// Press, release and press again all arrive before one Step. The first frame takes the first press
// and its release, so both edges are set while nothing is held. The second press is kept for the
// next frame; merged into the first, it would be lost as a separate down edge.
TEST_P(RepressWithinAFrame, SecondPressWaitsForTheNextFrame) {
  const RepressCase& c = GetParam();
  PointerScene s;
  s.Box("Box", {0, 0, 0});
  eng::Input& in = s.input();
  Vec2 p = s.ScreenOf({0, 0});
  c.press(in, p);
  c.release(in, p);
  c.press(in, p);

  s.engine.Step();
  EXPECT_TRUE(c.down(in));
  EXPECT_TRUE(c.up(in));
  EXPECT_FALSE(c.held(in));
  s.engine.Step();
  EXPECT_TRUE(c.down(in));
  EXPECT_FALSE(c.up(in));
  EXPECT_TRUE(c.held(in));
}

// The last argument turns each case's name into the end of the test's name, as in
// SecondPressWaitsForTheNextFrame/Key. GoogleTest needs these names to be unique and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Inputs, RepressWithinAFrame,
    testing::Values(
        RepressCase{"PrimaryButton", [](eng::Input& i, Vec2 p) { i.InjectPointerDown(0, p); },
                    [](eng::Input& i, Vec2 p) { i.InjectPointerUp(0, p); }, [](eng::Input& i) { return i.GetMouseButton(0); },
                    [](eng::Input& i) { return i.GetMouseButtonDown(0); }, [](eng::Input& i) { return i.GetMouseButtonUp(0); }},
        RepressCase{"SecondaryButton", [](eng::Input& i, Vec2 p) { i.InjectSecondaryDown(p); },
                    [](eng::Input& i, Vec2 p) { i.InjectSecondaryUp(p); }, [](eng::Input& i) { return i.GetMouseButton(1); },
                    [](eng::Input& i) { return i.GetMouseButtonDown(1); }, [](eng::Input& i) { return i.GetMouseButtonUp(1); }},
        RepressCase{"Key", [](eng::Input& i, Vec2) { i.InjectKeyDown(SDL_SCANCODE_A); },
                    [](eng::Input& i, Vec2) { i.InjectKeyUp(SDL_SCANCODE_A); }, [](eng::Input& i) { return i.GetKey(SDL_SCANCODE_A); },
                    [](eng::Input& i) { return i.GetKeyDown(SDL_SCANCODE_A); }, [](eng::Input& i) { return i.GetKeyUp(SDL_SCANCODE_A); }}),
    [](const testing::TestParamInfo<RepressCase>& param) { return std::string(param.param.name); });

// The same rule seen from an object: two taps in one frame must reach it as two presses. Finger 2
// is used so that the number after # in the journal can be told apart from the touch's index.
TEST(InputState, QuickDoubleTapReachesItsObjectAsTwoPresses) {
  PointerScene s;
  s.Box("Box", {0, 0, 0});
  Vec2 p = s.ScreenOf({0, 0});
  s.input().InjectPointerDown(2, p);
  s.input().InjectPointerUp(2, p);
  s.input().InjectPointerDown(2, p);
  s.input().InjectKeyDown(SDL_SCANCODE_A);  // queued behind the second press, so it waits too
  s.engine.Step();
  EXPECT_EQ(s.journal, (Journal{"Box.Down#2", "Box.Up#2"}));
  // The argument is an index into this frame's touches, not a finger id, so finger 2 is found at
  // 0.
  EXPECT_EQ(s.input().GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_FALSE(s.input().GetKey(SDL_SCANCODE_A));
  s.engine.Step();
  EXPECT_EQ(s.journal, (Journal{"Box.Down#2", "Box.Up#2", "Box.Down#2"}));
  EXPECT_EQ(s.input().GetTouch(0).phase, TouchPhase::Began);
  // The key's down edge comes a frame late, together with the press it was queued behind. Input
  // keeps its order even between different devices.
  EXPECT_TRUE(s.input().GetKeyDown(SDL_SCANCODE_A));
}

TEST(InputState, KeysReportHeldAndEdgesOncePerPress) {
  PointerScene s;
  eng::Input& in = s.input();
  in.InjectKeyDown(SDL_SCANCODE_SPACE);
  s.engine.Step();
  EXPECT_TRUE(in.GetKey(SDL_SCANCODE_SPACE));
  EXPECT_TRUE(in.GetKeyDown(SDL_SCANCODE_SPACE));
  in.InjectKeyDown(SDL_SCANCODE_SPACE);  // a repeat while held is no new press
  s.engine.Step();
  EXPECT_TRUE(in.GetKey(SDL_SCANCODE_SPACE));
  EXPECT_FALSE(in.GetKeyDown(SDL_SCANCODE_SPACE));
  in.InjectKeyUp(SDL_SCANCODE_SPACE);
  s.engine.Step();
  EXPECT_FALSE(in.GetKey(SDL_SCANCODE_SPACE));
  EXPECT_TRUE(in.GetKeyUp(SDL_SCANCODE_SPACE));
  EXPECT_FALSE(in.GetKey(SDL_SCANCODE_RETURN));
}

// ---- SDL events ------------------------------------------------------------------------------

SDL_Event MouseMotion(Vec2 p) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  // SDL reports mouse positions in whole pixels, so a fraction would be cut off here. Scripts
  // compared with injected input need whole coordinates.
  e.motion.x = static_cast<int>(p.x);
  e.motion.y = static_cast<int>(p.y);
  return e;
}

// The source defaults to 0, an ordinary mouse. Passing SDL_TOUCH_MOUSEID marks the event as one
// that SDL made from a touch.
SDL_Event MouseButton(bool down, Uint8 button, Vec2 p, Uint32 which = 0) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.which = which;
  e.button.button = button;
  e.button.x = static_cast<int>(p.x);
  e.button.y = static_cast<int>(p.y);
  return e;
}

SDL_Event Key(bool down, SDL_Scancode key) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.scancode = key;
  return e;
}

// Positions whose fractions of the 1080 × 1920 screen are exact, so scaled touches match exactly.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, Vec2 p) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = finger;
  // SDL gives finger positions as fractions of the window, not pixels: (270, 480) becomes (0.25,
  // 0.25) and (810, 1440) becomes (0.75, 0.75).
  e.tfinger.x = p.x / 1080;
  e.tfinger.y = p.y / 1920;
  return e;
}

SDL_Event Wheel(float steps) {
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  // The whole-step field loses any fraction that preciseY keeps: 0.5 would give 0 here and 0.5
  // there. The script sends 1, where both agree.
  e.wheel.y = static_cast<Sint32>(steps);
  e.wheel.preciseY = steps;
  return e;
}

SDL_Event FocusLost() {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  return e;
}

// One frame of input written both ways.
struct ScriptFrame {
  std::vector<SDL_Event> events;
  // May be empty for a frame without input. Calling an empty std::function throws, so Play checks
  // it first.
  std::function<void(eng::Input&)> inject;
};

// Writes a frame's input state as one line of text, so two runs can be compared as strings and a
// mismatch is readable. Left is the only key recorded; a script that uses another key must add it
// here, or a difference in that key would go unnoticed.
std::string Snapshot(eng::Input& in) {
  std::string out = fmt::format("mouse {},{} buttons {}{}{} {}{}{} keys {}{}{} accel {},{},{} |", in.MousePosition().x,
                                in.MousePosition().y, in.GetMouseButton(0), in.GetMouseButtonDown(0),
                                in.GetMouseButtonUp(0), in.GetMouseButton(1), in.GetMouseButtonDown(1),
                                in.GetMouseButtonUp(1), in.GetKey(SDL_SCANCODE_LEFT), in.GetKeyDown(SDL_SCANCODE_LEFT),
                                in.GetKeyUp(SDL_SCANCODE_LEFT), in.Acceleration().x, in.Acceleration().y,
                                in.Acceleration().z);
  for (int i = 0; i < in.TouchCount(); ++i) {
    const eng::Touch& t = in.GetTouch(i);
    out += fmt::format(" #{} {},{} d{},{} p{}", t.fingerId, t.position.x, t.position.y, t.deltaPosition.x,
                       t.deltaPosition.y, static_cast<int>(t.phase));
  }
  return out;
}

// Runs the script in a fresh scene, through SDL events or injected calls, and returns one snapshot
// per frame followed by the objects' journal. Nothing carries over between two runs, so their
// traces can be compared directly.
std::vector<std::string> Play(const std::vector<ScriptFrame>& script, bool throughSdl) {
  PointerScene s;
  s.Box("A", {0, 0, 0});
  // The view is 120 pixels a unit with y up in the world and down on the screen: 540 - 2.25 × 120
  // = 270 and 960 - 4 × 120 = 480.
  s.Box("B", {-2.25f, 4, 0});  // under screen (270, 480)
  s.Box("C", {2.25f, -4, 0});  // under screen (810, 1440)
  std::vector<std::string> trace;
  for (const ScriptFrame& f : script) {
    if (throughSdl) {
      // All of a frame's events go in before the single Step, just as the injected calls do;
      // stepping between them would shift the snapshots.
      for (const SDL_Event& e : f.events) s.input().HandleEvent(e);
    } else if (f.inject) {
      f.inject(s.input());
    }
    s.engine.Step();
    trace.push_back(Snapshot(s.input()));
  }
  trace.insert(trace.end(), s.journal.begin(), s.journal.end());
  return trace;
}

TEST(InputState, SdlEventsAndInjectedInputGiveTheSameResult) {
  const Vec2 centre{540, 960}, nudged{545, 965}, upper{270, 480}, lower{810, 1440};
  // Each row holds the same frame written both ways. The mouse and the first finger both act as
  // pointer 0, so the left button is released before the fingers land. Fingers 77 and 78 match
  // injected pointers 0 and 1 only because ids are handed out from the lowest free one.
  std::vector<ScriptFrame> script = {
      {{MouseMotion(centre)}, [=](eng::Input& i) { i.InjectPointerMove(0, centre); }},
      {{MouseButton(true, SDL_BUTTON_LEFT, centre)}, [=](eng::Input& i) { i.InjectPointerDown(0, centre); }},
      {{MouseMotion(nudged)}, [=](eng::Input& i) { i.InjectPointerMove(0, nudged); }},
      {{}, {}},
      {{MouseButton(false, SDL_BUTTON_LEFT, nudged)}, [=](eng::Input& i) { i.InjectPointerUp(0, nudged); }},
      {{MouseButton(true, SDL_BUTTON_RIGHT, upper), Key(true, SDL_SCANCODE_LEFT)},
       [=](eng::Input& i) { i.InjectSecondaryDown(upper); i.InjectKeyDown(SDL_SCANCODE_LEFT); }},
      {{MouseButton(false, SDL_BUTTON_RIGHT, upper)}, [=](eng::Input& i) { i.InjectSecondaryUp(upper); }},
      {{Key(false, SDL_SCANCODE_LEFT)}, [=](eng::Input& i) { i.InjectKeyUp(SDL_SCANCODE_LEFT); }},
      {{Finger(SDL_FINGERDOWN, 77, upper), Finger(SDL_FINGERDOWN, 78, lower)},
       [=](eng::Input& i) { i.InjectPointerDown(0, upper); i.InjectPointerDown(1, lower); }},
      {{Finger(SDL_FINGERMOTION, 77, centre)}, [=](eng::Input& i) { i.InjectPointerMove(0, centre); }},
      {{Finger(SDL_FINGERUP, 77, centre), Finger(SDL_FINGERUP, 78, lower)},
       [=](eng::Input& i) { i.InjectPointerUp(0, centre); i.InjectPointerUp(1, lower); }},
      {{Wheel(1)}, [](eng::Input& i) { i.InjectWheel(1); }},
  };
  for (int i = 0; i < 10; ++i) script.push_back({{}, {}});  // the pinch plays out

  std::vector<std::string> sdl = Play(script, true);
  std::vector<std::string> injected = Play(script, false);
  EXPECT_EQ(sdl, injected);
  // The script did reach the objects, so the comparison means something.
  EXPECT_NE(std::find(sdl.begin(), sdl.end(), "A.Down#0"), sdl.end());
  // Finger 77 lands on B as pointer 0, and below finger 78 lifts over C as pointer 1.
  EXPECT_NE(std::find(sdl.begin(), sdl.end(), "B.Down#0"), sdl.end());
  EXPECT_NE(std::find(sdl.begin(), sdl.end(), "C.Up#1"), sdl.end());
}

// SDL can send a mouse event alongside a touch. Taking both would count one finger twice, so the
// copy must leave neither a button nor a touch behind.
TEST(InputState, MouseEventsSynthesisedFromTouchesAreIgnored) {
  PointerScene s;
  s.input().HandleEvent(MouseButton(true, SDL_BUTTON_LEFT, {540, 960}, SDL_TOUCH_MOUSEID));
  s.engine.Step();
  EXPECT_FALSE(s.input().GetMouseButton(0));
  EXPECT_EQ(s.input().TouchCount(), 0);
}

TEST(InputState, RealFingersTakeTheLowestFreeIds) {
  PointerScene s;
  eng::Input& in = s.input();
  in.HandleEvent(Finger(SDL_FINGERDOWN, 501, {270, 480}));
  in.HandleEvent(Finger(SDL_FINGERDOWN, 502, {810, 480}));
  s.engine.Step();
  // Lifting 501 frees id 0 while 502 keeps id 1. The next finger, 503, then takes 0 instead of 2,
  // and is listed ahead of the older touch.
  in.HandleEvent(Finger(SDL_FINGERUP, 501, {270, 480}));
  s.engine.Step();
  in.HandleEvent(Finger(SDL_FINGERDOWN, 503, {540, 960}));
  s.engine.Step();
  ASSERT_EQ(in.TouchCount(), 2);
  EXPECT_EQ(in.GetTouch(0).fingerId, 0);
  EXPECT_EQ(in.GetTouch(0).position, (Vec2{540, 960}));
  EXPECT_EQ(in.GetTouch(1).fingerId, 1);
  EXPECT_EQ(in.GetTouch(1).position, (Vec2{810, 480}));
}

// A release made while another window has focus may never arrive, which would leave buttons and
// keys stuck down. The touch ends as Canceled, not Ended, but the button and key still give their
// up edges and the pressed box still gets its Up.
TEST(InputState, LosingFocusLetsGoOfEverything) {
  PointerScene s;
  s.Box("Box", {0, 0, 0});
  eng::Input& in = s.input();
  in.HandleEvent(MouseButton(true, SDL_BUTTON_LEFT, {540, 960}));
  in.HandleEvent(Key(true, SDL_SCANCODE_UP));
  s.engine.Step();
  in.HandleEvent(FocusLost());
  s.engine.Step();
  ASSERT_EQ(in.TouchCount(), 1);
  EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Canceled);
  EXPECT_TRUE(in.GetMouseButtonUp(0));
  EXPECT_TRUE(in.GetKeyUp(SDL_SCANCODE_UP));
  EXPECT_FALSE(in.GetKey(SDL_SCANCODE_UP));
  EXPECT_EQ(s.journal, (Journal{"Box.Down#0", "Box.Up#0"}));
}

}  // namespace

namespace {

SDL_Event KeyRepeat(SDL_Scancode key) {
  SDL_Event e = Key(true, key);
  // SDL sends further key-down events while a key is held and sets this field on them; it is all
  // that tells them from a real press.
  e.key.repeat = 1;
  return e;
}

}  // namespace

// Escape on a desktop and a phone's back button ask to go back once per press; a key's repeat
// is not a new press; the first to answer takes it, and it lasts the frame it came in.
TEST(InputState, EscapeAndTheBackButtonAskToGoBackOncePerPress) {
  PointerScene s;
  eng::Input& in = s.input();
  // Both keys run in one scene, so each pass has to release its key and end with no request
  // pending before the next begins.
  for (SDL_Scancode key : {SDL_SCANCODE_ESCAPE, SDL_SCANCODE_AC_BACK}) {
    SCOPED_TRACE(SDL_GetScancodeName(key));
    in.HandleEvent(Key(true, key));
    s.engine.Step();
    EXPECT_TRUE(in.GetKeyDown(key)) << "still a key as well";
    // BackRequested only looks, while TakeBack answers and clears the request. A second taker in
    // the same frame therefore gets false, and one press cannot close two things.
    EXPECT_TRUE(in.BackRequested());
    EXPECT_TRUE(in.TakeBack());
    EXPECT_FALSE(in.BackRequested()) << "answered";
    EXPECT_FALSE(in.TakeBack()) << "one press closes one thing";
    in.HandleEvent(KeyRepeat(key));
    s.engine.Step();
    EXPECT_FALSE(in.BackRequested()) << "a held key repeating is no new press";
    in.HandleEvent(Key(false, key));
    s.engine.Step();
    EXPECT_FALSE(in.BackRequested());
  }
  in.HandleEvent(Key(true, SDL_SCANCODE_BACKSPACE));
  s.engine.Step();
  EXPECT_FALSE(in.BackRequested()) << "other keys are only keys";
}

// Down, up and down arrive together, and the second press waits a frame as any repeated press
// does. The third Step shows that unanswered requests expire instead of piling up.
TEST(InputState, AnUnansweredBackLastsItsFrameAndTwoPressesTakeTwoFrames) {
  PointerScene s;
  eng::Input& in = s.input();
  in.HandleEvent(Key(true, SDL_SCANCODE_ESCAPE));
  in.HandleEvent(Key(false, SDL_SCANCODE_ESCAPE));
  in.HandleEvent(Key(true, SDL_SCANCODE_ESCAPE));
  s.engine.Step();
  EXPECT_TRUE(in.BackRequested());
  s.engine.Step();
  EXPECT_TRUE(in.BackRequested()) << "the second press, one frame later";
  s.engine.Step();
  EXPECT_FALSE(in.BackRequested()) << "nobody answered; it does not wait";
  // Escape is still held from its second press, yet the injected request comes through, since it
  // does not depend on a key going down. TakeBack also works without asking BackRequested first.
  in.InjectBack();
  s.engine.Step();
  EXPECT_TRUE(in.TakeBack()) << "injected as the bot and tests give it";
}
