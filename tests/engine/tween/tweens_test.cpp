// Tweens: every property kind, options (delay, ease, loops, time scale), callbacks and their
// order, cancellation per target and by handle, targets that die, and the prepared capacity.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/renderable.h"
#include "engine/tween/tweens.h"
#include "tests/support/test_engine.h"

namespace {

using testing_support::TestEngine;
using Journal = std::vector<std::string>;
using Values = std::vector<float>;

constexpr double kStep = 0.1;

// Something drawn, with two more properties that only it knows about.
class Swatch : public eng::Renderable {
  ENG_COMPONENT(Swatch)
 public:
  // The tests reach offset and glow through the getter and setter lambdas they pass to To and
  // Fade.
  eng::Vec2 offset{};
  eng::Color glow{1, 0.5f, 0, 1};
  void Draw(eng::RenderContext&) override {}
};

// These overloads flatten each engine type into a list of floats, so one table column and one
// ExpectNear serve positions, scales, colours and single numbers alike.
Values Of(eng::Vec3 v) { return {v.x, v.y, v.z}; }
Values Of(eng::Vec2 v) { return {v.x, v.y}; }
Values Of(eng::Color c) { return {c.r, c.g, c.b, c.a}; }

void ExpectNear(const Values& actual, const Values& expected) {
  // A size mismatch has to stop here, or the loop could index past the end of expected. ASSERT_EQ
  // returns from this helper only; the calling test carries on.
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-4) << "component " << i;
}

// A parent at world (10, 0, 0) turned 30 degrees, and a child at its origin that carries a swatch.
struct World {
  // Member initialisers run before this body, so the child already exists when its parent moves
  // and turns. It is carried along to world (10, 0, 0) and 30 degrees while its local position and
  // rotation stay zero.
  World() {
    parent->GetTransform().SetPosition({10, 0, 0});
    parent->GetTransform().SetRotation(30);
  }
  void RunFor(double seconds) { engine.RunFor(seconds, kStep); }
  // Reads the unscaled clock, so completion times come out in real seconds even in tests that set
  // the time scale to 0 or 2.
  double Now() { return engine->GetTime().unscaledTime; }

  // Must stay the first member: the ones below are initialised in declaration order, each from the
  // engine or from an object made just before it.
  TestEngine engine;
  eng::Tweens& tweens = engine->GetTweens();
  eng::GameObject* parent = engine->CreateObject("parent");
  eng::GameObject* object = engine->CreateObject("object", parent);
  Swatch* swatch = object->AddComponent<Swatch>();
};

TEST(Tweens, EveryPropertyKindPassesHalfwayAndEndsOnItsTarget) {
  struct Case {
    const char* name;
    // Returns the handle so that the loop can attach its own completion counter to whatever tween
    // the case started.
    std::function<eng::TweenHandle(World&)> start;
    std::function<Values(World&)> read;
    // Expected readings 0.5 and 1 second into a tween that lasts one second.
    Values halfway, end;
  };
  // The object starts at world (10, 0, 0), world rotation 30 (all of it from its parent),
  // unit scale, white; its glow starts orange.
  auto position = [](World& t) { return Of(t.object->GetTransform().Position()); };
  auto localPosition = [](World& t) { return Of(t.object->GetTransform().LocalPosition()); };
  // Value tweens have no property to read back, so their setters write into these three and the
  // read lambdas return them.
  float stepped = 0;
  eng::Vec3 steppedVec{};
  eng::Color steppedColor{};
  // World and local variants tell themselves apart by their start: rotating to 90 passes 60 in
  // world terms, halfway from the inherited 30, but 45 in local terms, halfway from 0. Likewise
  // the world move starts at x = 10 and passes 15, while the local one starts at 0 and passes 2.
  const Case cases[] = {
      {"move", [](World& t) { return t.tweens.Move(t.object, {20, 4, 0}, 1); }, position,
       {15, 2, 0}, {20, 4, 0}},
      {"local move", [](World& t) { return t.tweens.LocalMove(t.object, {4, 2, 0}, 1); }, localPosition,
       {2, 1, 0}, {4, 2, 0}},
      {"rotate", [](World& t) { return t.tweens.Rotate(t.object, 90, 1); },
       [](World& t) { return Values{t.object->GetTransform().Rotation()}; }, {60}, {90}},
      {"local rotate", [](World& t) { return t.tweens.LocalRotate(t.object, 90, 1); },
       [](World& t) { return Values{t.object->GetTransform().LocalRotation()}; }, {45}, {90}},
      {"scale", [](World& t) { return t.tweens.Scale(t.object, {3, 3, 1}, 1); },
       [](World& t) { return Of(t.object->GetTransform().LocalScale()); }, {2, 2, 1}, {3, 3, 1}},
      {"tint", [](World& t) { return t.tweens.Tint(t.swatch, {0, 0, 0, 0.5f}, 1); },
       [](World& t) { return Of(t.swatch->color); }, {0.5f, 0.5f, 0.5f, 0.75f}, {0, 0, 0, 0.5f}},
      {"fade", [](World& t) { return t.tweens.Fade(t.swatch, 0, 1); },
       [](World& t) { return Of(t.swatch->color); }, {1, 1, 1, 0.5f}, {1, 1, 1, 0}},
      {"property of another layer",
       [](World& t) {
         // The getter and setter run long after this lambda has returned, so they capture the
         // pointer by value; a reference to this local would dangle.
         Swatch* s = t.swatch;
         return t.tweens.To(s, [s] { return s->offset; }, [s](eng::Vec2 v) { s->offset = v; }, eng::Vec2{2, -4}, 1);
       },
       [](World& t) { return Of(t.swatch->offset); }, {1, -2}, {2, -4}},
      {"colour of another layer",
       [](World& t) {
         Swatch* s = t.swatch;
         // A bare braced list gives template deduction no type to work with, so Color is named
         // here, where the case above names Vec2 in the value itself.
         return t.tweens.To<eng::Color>(s, [s] { return s->glow; }, [s](eng::Color c) { s->glow = c; },
                                        {0, 0.5f, 1, 0}, 1);
       },
       [](World& t) { return Of(t.swatch->glow); }, {0.5f, 0.5f, 0.5f, 0.5f}, {0, 0.5f, 1, 0}},
      {"alpha of another layer",
       [](World& t) {
         Swatch* s = t.swatch;
         // Only alpha may move: the expected colours keep glow's red, green and blue at 1, 0.5 and
         // 0 while alpha goes from 1 through 0.5 to 0.
         return t.tweens.Fade(s, [s] { return s->glow; }, [s](eng::Color c) { s->glow = c; }, 0, 1);
       },
       [](World& t) { return Of(t.swatch->glow); }, {1, 0.5f, 0, 0.5f}, {1, 0.5f, 0, 0}},
      {"float value", [&](World& t) { return t.tweens.Value(0.f, 10.f, 1, [&](float v) { stepped = v; }, t.swatch); },
       [&](World&) { return Values{stepped}; }, {5}, {10}},
      {"vector value",
       [&](World& t) {
         return t.tweens.Value(eng::Vec3{0, 0, 0}, eng::Vec3{2, 4, 6}, 1, [&](eng::Vec3 v) { steppedVec = v; }, t.swatch);
       },
       [&](World&) { return Of(steppedVec); }, {1, 2, 3}, {2, 4, 6}},
      {"untargeted colour value",
       [&](World& t) {
         // A null target is accepted and the tween runs untied to any object. Black and white are
         // both opaque, so alpha reads 1 at the halfway point as well.
         return t.tweens.Value(eng::Color::Black(), eng::Color::White(), 1, [&](eng::Color c) { steppedColor = c; },
                               nullptr);
       },
       [&](World&) { return Of(steppedColor); }, {0.5f, 0.5f, 0.5f, 1}, {1, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh world per case, because every expected halfway value assumes the untouched starting
    // state.
    World t;
    int completed = 0;
    eng::TweenHandle h = c.start(t).OnComplete([&] { ++completed; });
    t.RunFor(0.5);
    ExpectNear(c.read(t), c.halfway);
    EXPECT_TRUE(h.IsActive());
    t.RunFor(0.5);
    ExpectNear(c.read(t), c.end);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(h.IsActive());
    // Running on past the end shows that the completion callback fires once and is not repeated on
    // later frames.
    t.RunFor(0.5);
    EXPECT_EQ(completed, 1);
  }
}

// Starts a half-second move from its first Update, in the middle of a frame.
class MovesInUpdate : public eng::Component {
  ENG_COMPONENT(MovesInUpdate)
 public:
  // Stays at -1 until the completion callback stores the time.
  double completedAt = -1;
  void Update() override {
    // Update runs every frame; without this guard each one would start another move.
    if (moved_) return;
    moved_ = true;
    GetEngine().GetTweens().LocalMove(&Object(), {1, 0, 0}, 0.5f).OnComplete([this] {
      completedAt = GetEngine().GetTime().unscaledTime;
    });
  }

 private:
  bool moved_ = false;
};

TEST(Tweens, TweenMadeDuringAFrameTakesItsFirstStepInTheNext) {
  World w;
  auto* mover = w.object->AddComponent<MovesInUpdate>();
  w.RunFor(0.1);
  // The frame has run Update and so created the tween, yet the object has not moved.
  EXPECT_EQ(w.object->GetTransform().LocalPosition(), (eng::Vec3{0, 0, 0}));
  w.RunFor(0.5);
  // Created in the frame that ends at 0.1, the tween takes its five steps in the frames ending at
  // 0.2 to 0.6. A step in the frame of its creation would have finished it at 0.5.
  EXPECT_NEAR(mover->completedAt, 0.6, 1e-6);
}

TEST(Tweens, EndOnTheFrameTheyFallDueDespiteRounding) {
  struct Case {
    double step;
    float duration;
    // The frame on which the tween must complete, neither one sooner nor one later.
    int frames;
  };
  // Float steps rarely add up to the duration exactly: 0.11 is a hair short, 1/60 a hair long.
  const Case cases[] = {{0.11, 0.33f, 3}, {1.0 / 60, 1, 60}, {1.0 / 60, 10, 600}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.duration);
    World w;
    int completed = 0;
    w.tweens.Move(w.object, {0, 1, 0}, c.duration).OnComplete([&] { ++completed; });
    // Stops one frame short. For the first case that is 2 × 0.11 = 0.22 of 0.33 seconds, so
    // nothing may have completed; the single step after it must finish the tween even if the float
    // sum lands just below the duration. The 600-frame case gives rounding errors ten times as
    // many additions to build up in.
    w.engine.Step(c.frames - 1, c.step);
    EXPECT_EQ(completed, 0);
    w.engine.Step(1, c.step);
    EXPECT_EQ(completed, 1);
  }
}

TEST(Tweens, StartValueIsReadWhenTheDelayEnds) {
  World w;
  w.tweens.LocalMove(w.object, {10, 0, 0}, 1).SetDelay(0.5f);
  w.RunFor(0.3);
  EXPECT_EQ(w.object->GetTransform().LocalPosition(), (eng::Vec3{0, 0, 0}));
  // Moves the object while the delay is still running, 0.3 of 0.5 seconds in, so that a start
  // value read too early would show.
  w.object->GetTransform().SetLocalPosition({4, 0, 0});
  // The first 0.2 seconds use up the delay and the other 0.5 are half of the move: from 4 towards
  // 10 that gives 4 + 6 × 0.5 = 7. With a start of 0, read at creation, it would be 5.
  w.RunFor(0.2 + 0.5);
  EXPECT_NEAR(w.object->GetTransform().LocalPosition().x, 7, 1e-4);
}

TEST(Tweens, EaseShapesTheProgress) {
  World w;
  float value = 0;
  w.tweens.Value(0.f, 1.f, 1, [&](float v) { value = v; }, w.swatch).SetEase(eng::Ease::OutQuad);
  w.RunFor(0.5);
  // OutQuad gives 1 - 0.5² = 0.75 halfway through, where a linear run would give 0.5.
  EXPECT_NEAR(value, 0.75f, 1e-4);
}

TEST(Tweens, LoopsRestartOrYoyo) {
  struct Case {
    const char* name;
    int loops;
    eng::LoopType type;
    // One-element lists, so that ExpectNear can compare them with the current value.
    Values at0_3, at1_3, at2_3, at3_3;  // value after 0.3, 1.3, 2.3 and 3.3 seconds
    double completesAt;                  // < 0: never
  };
  using L = eng::LoopType;
  // On a yoyo's second pass the value runs backwards, so 1.3 seconds reads 1 - 0.3 = 0.7. Two
  // passes therefore finish at 0 and three at 1, and a finished tween keeps its last value in the
  // later columns.
  const Case cases[] = {
      {"once", 1, L::Restart, {0.3f}, {1}, {1}, {1}, 1.0},
      {"twice, restarting", 2, L::Restart, {0.3f}, {0.3f}, {1}, {1}, 2.0},
      {"yoyo, even count ends at the start", 2, L::Yoyo, {0.3f}, {0.7f}, {0}, {0}, 2.0},
      {"yoyo, odd count ends at the end", 3, L::Yoyo, {0.3f}, {0.7f}, {0.3f}, {1}, 3.0},
      {"endless restart", -1, L::Restart, {0.3f}, {0.3f}, {0.3f}, {0.3f}, -1},
      {"endless yoyo", -1, L::Yoyo, {0.3f}, {0.7f}, {0.3f}, {0.7f}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World t;
    float value = 0;
    // The same -1 that the endless cases carry in completesAt, so the one comparison after the
    // loop also covers "never completes".
    double completedAt = -1;
    t.tweens.Value(0.f, 1.f, 1, [&](float v) { value = v; }, t.swatch)
        .SetLoops(c.loops, c.type)
        .OnComplete([&] { completedAt = t.Now(); });
    for (const Values* expected : {&c.at0_3, &c.at1_3, &c.at2_3, &c.at3_3}) {
      // The pointer comparison picks out the first sample, which is 0.3 seconds in; each later one
      // adds a full pass. This keeps the samples clear of the joins between passes.
      t.RunFor(expected == &c.at0_3 ? 0.3 : 1.0);
      ExpectNear({value}, *expected);
    }
    EXPECT_NEAR(completedAt, c.completesAt, 1e-6);
  }
}

TEST(Tweens, FollowsTheGameClockUnlessToldToIgnoreTheTimeScale) {
  struct Case {
    const char* name;
    float timeScale;
    bool ignoreTimeScale;
    float delay;
    double completesAtRealTime;  // < 0: never
  };
  // The delay runs on the same clock as the tween. At double speed, one second of delay plus one
  // of movement takes (1 + 1) / 2 = 1 real second; paused but on real time, 0.5 + 1 = 1.5.
  const Case cases[] = {
      {"double speed", 2, false, 0, 0.5},
      {"paused", 0, false, 0, -1},
      {"paused, on real time", 0, true, 0, 1.0},
      {"double speed, on real time", 2, true, 0, 1.0},
      {"double speed, delayed", 2, false, 1, 1.0},
      {"paused, delayed on real time", 0, true, 0.5f, 1.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World t;
    t.engine->GetTime().timeScale = c.timeScale;
    double completedAt = -1;
    // Where the object goes does not matter here; only the completion time is compared.
    t.tweens.Move(t.object, {0, 0, 0}, 1)
        .SetIgnoreTimeScale(c.ignoreTimeScale)
        .SetDelay(c.delay)
        .OnComplete([&] { completedAt = t.Now(); });
    // Three seconds is twice the latest expected completion, so a completedAt still at -1 means
    // the tween did not run out.
    t.RunFor(3);
    EXPECT_NEAR(completedAt, c.completesAtRealTime, 1e-6);
  }
}

TEST(Tweens, CompletionsInOneFrameFollowCreationOrder) {
  World w;
  // Free two slots out of order first, so storage order differs from creation order.
  eng::TweenHandle spare[3];
  for (auto& h : spare) h = w.tweens.Move(w.object, {}, 5);
  spare[0].Kill();
  spare[2].Kill();
  Journal j;
  // All four last 0.35 seconds and so fall due together on the frame at 0.4; only their creation
  // order can decide the order of their callbacks.
  for (const char* name : {"first", "second", "third", "fourth"})
    w.tweens.Value(0.f, 1.f, 0.35f, [](float) {}, w.swatch).OnComplete([&j, name] { j.push_back(name); });
  // Created last but due on the first frame: creation order decides only between tweens that
  // complete in the same frame.
  w.tweens.Value(0.f, 1.f, 0.1f, [](float) {}, w.swatch).OnComplete([&j] { j.push_back("early"); });
  w.RunFor(0.4);
  EXPECT_EQ(j, (Journal{"early", "first", "second", "third", "fourth"}));
}

TEST(Tweens, TweensOfOnePropertyRunSideBySide) {
  World w;
  int completed = 0;
  eng::TweenHandle a = w.tweens.Move(w.object, {0, 10, 0}, 1).OnComplete([&] { ++completed; });
  // Starting a second move on the same object does not replace the first; both handles stay live
  // and each tween completes at its own time.
  eng::TweenHandle b = w.tweens.Move(w.object, {0, -10, 0}, 0.5f).OnComplete([&] { ++completed; });
  w.RunFor(0.5);
  EXPECT_EQ(completed, 1);
  EXPECT_TRUE(a.IsActive());
  w.RunFor(0.5);
  EXPECT_EQ(completed, 2);
  // Once the shorter tween is done, the longer one alone writes the position. It ends on its own
  // target of 10, whatever the other wrote before.
  EXPECT_NEAR(w.object->GetTransform().Position().y, 10, 1e-4);
}

TEST(Tweens, KillTweensOfEndsOnlyThatTargetsTweens) {
  World w;
  eng::GameObject* other = w.engine->CreateObject("other");
  Journal j;
  // Builds a callback that owns a copy of its text, since the parameter is gone by the time the
  // callback runs; the journal is shared by reference.
  auto note = [&j](std::string what) { return [&j, what] { j.push_back(what); }; };
  eng::TweenHandle move = w.tweens.Move(w.object, {20, 0, 0}, 1).OnUpdate(note("move step")).OnComplete(note("move done"));
  eng::TweenHandle scale = w.tweens.Scale(w.object, {2, 2, 2}, 1).OnComplete(note("scale done"));
  eng::TweenHandle value = w.tweens.Value(0.f, 1.f, 1, [](float) {}, w.swatch).OnComplete(note("value done"));
  eng::TweenHandle elsewhere = w.tweens.Move(other, {5, 0, 0}, 1);
  w.RunFor(0.2);
  // Drops the "move step" entries of the first two frames, so an update arriving after the kill
  // would stand out.
  j.clear();
  // Without the second argument the tweens just stop: no jump to the end and no completion
  // callbacks, as the journal confirms below.
  w.tweens.KillTweensOf(w.object);
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(scale.IsActive());
  EXPECT_TRUE(value.IsActive());  // its target is the component, not the object
  EXPECT_TRUE(elsewhere.IsActive());
  w.RunFor(1);
  EXPECT_EQ(j, Journal{"value done"});
  // The move ran from x = 10 to 20 for 0.2 of its one second, which leaves it at 12.
  EXPECT_NEAR(w.object->GetTransform().Position().x, 12, 1e-4);  // left where it was stopped
}

TEST(Tweens, KillTweensOfWithCompleteJumpsToTheEnds) {
  World w;
  Journal j;
  w.tweens.LocalMove(w.object, {3, 0, 0}, 1).OnComplete([&] { j.push_back("move"); });
  // Not started yet: it still reads its start, so a yoyo pair ends where the object stood.
  w.tweens.Scale(w.object, {5, 5, 5}, 1).SetDelay(2).SetLoops(2, eng::LoopType::Yoyo).OnComplete([&] {
    j.push_back("scale");
    w.tweens.Rotate(w.object, 45, 1);  // new work started by a completion stays
  });
  w.RunFor(0.1);
  // With true, each tween of the object jumps to its final value and runs its completion callback,
  // here in creation order. The scale tween is finished this way too, though its two-second delay
  // has barely begun.
  w.tweens.KillTweensOf(w.object, true);
  EXPECT_EQ(j, (Journal{"move", "scale"}));
  EXPECT_EQ(w.object->GetTransform().LocalPosition(), (eng::Vec3{3, 0, 0}));
  EXPECT_EQ(w.object->GetTransform().LocalScale(), (eng::Vec3{1, 1, 1}));
  // The one left is the rotation started inside the scale callback. It has the same target that is
  // being killed, yet the running call must not sweep it up.
  EXPECT_EQ(w.tweens.ActiveCount(), 1);
}

TEST(Tweens, DestroyedTargetEndsItsTweensWithoutCallbacks) {
  struct Case {
    const char* name;
    // A plain function pointer is enough, because the lambdas in the table capture nothing.
    void (*destroy)(World&);
    bool objectTweensEnd;  // the swatch's tweens end in every case
  };
  const Case cases[] = {
      {"object", [](World& t) { t.engine->Destroy(t.object); }, true},
      {"parent", [](World& t) { t.engine->Destroy(t.parent); }, true},
      {"component", [](World& t) { t.engine->Destroy(t.swatch); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World t;
    int objectCallbacks = 0, swatchCallbacks = 0;
    auto onObject = [&] { ++objectCallbacks; };
    auto onSwatch = [&] { ++swatchCallbacks; };
    // The second tween is still in its five-second delay when the target goes, which covers tweens
    // that have not started.
    eng::TweenHandle objectTweens[] = {
        t.tweens.Move(t.object, {1, 1, 1}, 1).OnUpdate(onObject).OnComplete(onObject),
        t.tweens.Scale(t.object, {2, 2, 2}, 1).SetDelay(5).OnComplete(onObject),
    };
    eng::TweenHandle swatchTweens[] = {
        t.tweens.Fade(t.swatch, 0, 1).OnUpdate(onSwatch).OnComplete(onSwatch),
        t.tweens.Value(0.f, 1.f, 1, [&](float) { ++swatchCallbacks; }, t.swatch).OnComplete(onSwatch),
    };
    t.RunFor(0.2);
    c.destroy(t);
    // Only calls made after the destruction count; the first two frames had already raised both
    // counters.
    objectCallbacks = swatchCallbacks = 0;
    // No frame has run since the destruction, so the handles must go inactive at once and not on
    // the next step.
    for (auto& h : swatchTweens) EXPECT_FALSE(h.IsActive());
    for (auto& h : objectTweens) EXPECT_EQ(h.IsActive(), !c.objectTweensEnd);
    // Long enough for the delayed scale to finish at 5 + 1 = 6 seconds if it were still alive; 0.2
    // seconds have already passed.
    t.RunFor(6);
    EXPECT_EQ(swatchCallbacks, 0);
    if (c.objectTweensEnd) EXPECT_EQ(objectCallbacks, 0);
    else EXPECT_GT(objectCallbacks, 0);
  }
}

// A target the engine does not manage: its tweens notice its end on their next step.
struct Gauge : eng::Tracked {
  float level = 0;
};

TEST(Tweens, TargetDyingOutsideTheEngineEndsItsTweenOnItsNextStep) {
  World w;
  auto gauge = std::make_unique<Gauge>();
  Gauge* g = gauge.get();
  int callbacks = 0;
  // Both lambdas hold the raw pointer, so neither may run once the gauge is gone. The tween has to
  // look at its target before it reads or writes through them.
  eng::TweenHandle h = w.tweens.To(g, [g] { return g->level; }, [g, &callbacks](float v) { g->level = v, ++callbacks; },
                                 1.f, 1).OnComplete([&] { ++callbacks; });
  w.RunFor(0.2);
  gauge.reset();
  callbacks = 0;
  // The frames are needed before the handle is checked: here the tween ends when it next steps,
  // not at the moment the target dies.
  w.RunFor(1);
  EXPECT_EQ(callbacks, 0);
  EXPECT_FALSE(h.IsActive());
}

TEST(Tweens, CallbacksMayKillTweensIncludingTheirOwn) {
  World w;
  Journal j;
  int steps = 0;
  // Declared ahead of the tween so that the callback can capture it by reference; it is assigned
  // before the first frame runs the callback.
  eng::TweenHandle selfKilling;
  selfKilling = w.tweens.Value(0.f, 1.f, 1, [&](float) {
    // Kills the tween from within its own setter. The step count must stay at 2 and the completion
    // callback must not run.
    if (++steps == 2) selfKilling.Kill();
  }, w.swatch).OnComplete([&] { j.push_back("self killed completed"); });

  eng::TweenHandle selfCompleting;
  // Kill(true) on the first update jumps straight to (8, 0, 0) and runs the completion callback
  // from inside the update callback.
  selfCompleting = w.tweens.LocalMove(w.object, {8, 0, 0}, 1).OnUpdate([&] { selfCompleting.Kill(true); })
                       .OnComplete([&] { j.push_back("self completed"); });

  eng::TweenHandle victim;
  // Created before its victim and due on the same frame, so it completes first. The victim is
  // killed when it is itself due, and its completion must still be dropped.
  w.tweens.Value(0.f, 1.f, 0.5f, [](float) {}, w.swatch).OnComplete([&] {
    j.push_back("killer");
    victim.Kill();
  });
  victim = w.tweens.Value(0.f, 1.f, 0.5f, [](float) {}, w.swatch).OnComplete([&] { j.push_back("victim"); });

  w.RunFor(2);
  EXPECT_EQ(steps, 2);
  EXPECT_FALSE(selfKilling.IsActive());
  EXPECT_EQ(w.object->GetTransform().LocalPosition(), (eng::Vec3{8, 0, 0}));
  EXPECT_EQ(j, (Journal{"self completed", "killer"}));
}

TEST(Tweens, CompletionMayChainTheNextTween) {
  World w;
  int done = 0;
  // The first move completes at 0.5, and the second, created during that frame, takes its first
  // step in the next one and ends at 1.0. The run of 1.2 seconds leaves room for both.
  w.tweens.LocalMove(w.object, {1, 0, 0}, 0.5f).OnComplete([&] {
    w.tweens.LocalMove(w.object, {1, 1, 0}, 0.5f).OnComplete([&] { ++done; });
  });
  w.RunFor(1.2);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(w.object->GetTransform().LocalPosition(), (eng::Vec3{1, 1, 0}));
}

TEST(Tweens, HandleOfAFinishedTweenIsInertEvenWhenItsStorageIsReused) {
  World w;
  eng::TweenHandle old = w.tweens.Move(w.object, {1, 0, 0}, 0.1f);
  w.RunFor(0.1);
  ASSERT_FALSE(old.IsActive());
  int completed = 0;
  // Made right after the old tween ended, so it can take over the storage that the old handle
  // still refers to.
  eng::TweenHandle fresh = w.tweens.Move(w.object, {2, 0, 0}, 0.5f).OnComplete([&] { ++completed; });
  // Calls on a dead handle do nothing but still chain. If one got through to the new tween, the
  // delay of 10 or the kill would keep it from completing below.
  old.SetDelay(10).OnComplete([] { FAIL() << "reached through a stale handle"; }).Kill();
  EXPECT_FALSE(old.IsActive());
  EXPECT_TRUE(fresh.IsActive());
  w.RunFor(0.5);
  EXPECT_EQ(completed, 1);
}

TEST(Tweens, PreparedCapacityRunsTwoThousandAtOnceQuietly) {
  World w;
  // In place before the first tween is made, so a line logged at any point of the run would be
  // caught.
  eng::log::Capture log;
  std::vector<eng::GameObject*> movers;
  for (int i = 0; i < eng::Tweens::kPreparedCapacity; ++i) movers.push_back(w.engine->CreateObject("mover"));
  int completed = 0;
  for (size_t i = 0; i < movers.size(); ++i)
    w.tweens.Move(movers[i], {static_cast<float>(i), 1, 0}, 0.5f).OnComplete([&] { ++completed; });
  EXPECT_EQ(w.tweens.ActiveCount(), eng::Tweens::kPreparedCapacity);
  w.RunFor(0.5);
  EXPECT_EQ(completed, eng::Tweens::kPreparedCapacity);
  // The last mover has index 1999, so this also pins the prepared capacity at 2000.
  EXPECT_EQ(movers.back()->GetTransform().Position(), (eng::Vec3{1999, 1, 0}));
  EXPECT_TRUE(log.Lines().empty());
}

TEST(Tweens, BeyondThePreparedCapacityItGrowsAndSaysSoOnce) {
  World w;
  eng::log::Capture log;
  int completed = 0;
  const int total = eng::Tweens::kPreparedCapacity + 50;
  for (int i = 0; i < total; ++i) w.tweens.Value(0.f, 1.f, 0.5f, [](float) {}, w.swatch).OnComplete([&] { ++completed; });
  w.RunFor(0.5);
  // The second batch is as large as the first and finds the storage already grown, so it must not
  // log again; one line in total is expected below.
  for (int i = 0; i < total; ++i) w.tweens.Value(0.f, 1.f, 0.5f, [](float) {}, w.swatch).OnComplete([&] { ++completed; });
  w.RunFor(0.5);
  EXPECT_EQ(completed, 2 * total);
  ASSERT_EQ(log.Lines().size(), 1u);
  // The logged line has to mention the prepared capacity, which is 2000.
  EXPECT_TRUE(log.Contains("2000"));
}

}  // namespace
