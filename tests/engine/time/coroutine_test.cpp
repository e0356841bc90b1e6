// Coroutines owned by components: when they resume on each clock, nesting, and every way they
// end (return, stop by id, stop all, owner destroyed or deactivated, exceptions).
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/time/coroutine.h"
#include "engine/time/scheduler.h"
#include "tests/support/test_engine.h"

namespace {

using testing_support::TestEngine;
using Journal = std::vector<std::string>;

// Coroutines are started through a component, so the tests need one with no behaviour of its own.
class Host : public eng::Component {
  ENG_COMPONENT(Host)
};

// Counts its own destruction, to see a coroutine frame go.
struct Probe {
  int* destroyed;
  // Runs when the frame's locals are destroyed, whether the coroutine returned or was stopped. It
  // writes through the pointer, so the counter has to outlive the engine that may still hold the
  // frame.
  ~Probe() { ++*destroyed; }
};

std::int64_t Frame(eng::Engine& e) { return e.GetTime().frameCount; }

// Notes one frame number before each wait and one after the loop, so steps + 1 in all. Started at
// frame 0 with 3 steps it gives 0, 1, 2, 3.
eng::Co RecordFrames(eng::Engine* e, std::vector<std::int64_t>* frames, int steps) {
  for (int i = 0; i < steps; ++i) {
    frames->push_back(Frame(*e));
    co_await eng::NextFrame();
  }
  frames->push_back(Frame(*e));
}

TEST(Coroutine, RunsAtOnceToItsFirstSuspensionThenOncePerFrame) {
  TestEngine engine;
  auto* host = engine->CreateObject("o")->AddComponent<Host>();
  std::vector<std::int64_t> frames;
  eng::CoroutineId id = host->StartCoroutine(RecordFrames(&engine.Get(), &frames, 3));
  EXPECT_NE(id, 0u);
  // Frame 0 is already there before any Step, because StartCoroutine runs the body up to its first
  // wait.
  EXPECT_EQ(frames, (std::vector<std::int64_t>{0}));
  // Two steps more than needed, to show that nothing is added after the end.
  engine.Step(5);
  EXPECT_EQ(frames, (std::vector<std::int64_t>{0, 1, 2, 3}));
  EXPECT_FALSE(engine->GetScheduler().IsRunning(id));
}

// Starts a coroutine from its first Update, i.e. in the middle of a frame.
class StartsInUpdate : public eng::Component {
  ENG_COMPONENT(StartsInUpdate)
 public:
  std::vector<std::int64_t> frames;
  void Update() override {
    // StartCoroutine fills the first entry before it returns, so the check for an empty list
    // starts just one coroutine.
    if (frames.empty()) StartCoroutine(RecordFrames(&GetEngine(), &frames, 2));
  }
};

TEST(Coroutine, SuspendingDuringAFrameResumesInTheNextOne) {
  TestEngine engine;
  auto* c = engine->CreateObject("o")->AddComponent<StartsInUpdate>();
  engine.Step(4);
  // The start in frame 1 and the first resumption must be in different frames; a resumption within
  // the same frame would record 1 twice.
  EXPECT_EQ(c->frames, (std::vector<std::int64_t>{1, 2, 3}));
}

// The wait is taken by value so that it lives in the coroutine frame. The result is written only
// after the wait ends, so the caller's initial value survives if it never does.
eng::Co WaitOn(eng::WaitFor wait, eng::Engine* e, double* resumedAtRealTime) {
  co_await std::move(wait);
  *resumedAtRealTime = e->GetTime().unscaledTime;
}

TEST(Coroutine, GameAndRealTimeWaitsFollowTheirClocks) {
  struct Case {
    const char* name;
    float timeScale;
    eng::WaitFor wait;
    double expectedRealSeconds;  // < 0: still waiting after the run
  };
  // A game wait is divided by the time scale: 1 second at double speed takes 0.5 real seconds, and
  // at scale 0 it never ends. Real waits ignore the scale. Zero and negative waits end on the next
  // frame, 0.1 seconds later, even while paused.
  const Case cases[] = {
      {"game wait, normal speed", 1, eng::Wait(0.5f), 0.5},
      {"game wait, double speed", 2, eng::Wait(1.0f), 0.5},
      {"game wait, paused", 0, eng::Wait(1.0f), -1},
      {"real wait, double speed", 2, eng::WaitRealtime(1.0f), 1.0},
      {"real wait, paused", 0, eng::WaitRealtime(1.0f), 1.0},
      {"zero wait, paused", 0, eng::Wait(0), 0.1},
      {"negative wait", 1, eng::Wait(-1), 0.1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new engine for each case starts both clocks at zero again.
    TestEngine engine;
    // Let the clocks drift apart first (game 0.5 s, real 1 s), so each wait must use its own.
    engine->GetTime().timeScale = 0.5f;
    engine.Step(10, 0.1);
    engine->GetTime().timeScale = c.timeScale;
    auto* host = engine->CreateObject("o")->AddComponent<Host>();
    double resumedAt = -1;
    host->StartCoroutine(WaitOn(c.wait, &engine.Get(), &resumedAt));
    // Three real seconds, longer than any finite wait in the table, so a coroutine still waiting
    // afterwards counts as never resumed.
    engine.Step(30, 0.1);
    const double startedAt = 1.0;
    // A result of -1 is kept as it is rather than shifted by the start time, so it matches the
    // table's marker for still waiting.
    EXPECT_NEAR(resumedAt < 0 ? -1 : resumedAt - startedAt, c.expectedRealSeconds, 1e-5);
  }
}

TEST(Coroutine, WaitsEndOnTheFrameTheyFallDueDespiteRounding) {
  // 0.11 is a hair less as a float, so three frames of it make slightly less than 0.33.
  for (eng::WaitFor wait : {eng::Wait(0.33f), eng::WaitRealtime(0.33f)}) {
    SCOPED_TRACE(wait.clock == eng::WaitFor::Clock::GameTime ? "game time" : "real time");
    TestEngine engine;
    auto* host = engine->CreateObject("o")->AddComponent<Host>();
    double resumedAt = -1;
    host->StartCoroutine(WaitOn(wait, &engine.Get(), &resumedAt));
    // The third step is the last one, so a wait that ended a frame late would leave resumedAt at
    // -1.
    engine.Step(3, 0.11);
    EXPECT_GT(resumedAt, 0);
  }
}

eng::Co WaitForFlag(eng::WaitFor wait, Journal* j) {
  j->push_back("before");
  co_await std::move(wait);
  j->push_back("after");
}

TEST(Coroutine, ConditionsAreCheckedAtOnceThenEveryFrame) {
  TestEngine engine;
  auto* host = engine->CreateObject("o")->AddComponent<Host>();
  bool flag = true;
  Journal until, whileBusy, already;
  // The first two conditions say the same thing from opposite sides, so both coroutines wait for
  // the flag to fall. The third condition holds from the start.
  host->StartCoroutine(WaitForFlag(eng::WaitUntil([&] { return !flag; }), &until));
  host->StartCoroutine(WaitForFlag(eng::WaitWhile([&] { return flag; }), &whileBusy));
  host->StartCoroutine(WaitForFlag(eng::WaitUntil([&] { return flag; }), &already));
  EXPECT_EQ(already, (Journal{"before", "after"}));  // a met condition costs no frame
  engine.Step(3);
  EXPECT_EQ(until, Journal{"before"});
  EXPECT_EQ(whileBusy, Journal{"before"});
  flag = false;
  engine.Step();
  EXPECT_EQ(until, (Journal{"before", "after"}));
  EXPECT_EQ(whileBusy, (Journal{"before", "after"}));
}

eng::Co WaitsOnItsOwnStop(eng::Component* owner, Journal* j, int* destroyed) {
  Probe probe{destroyed};
  int polls = 0;
  // The condition and what it captures by reference live in this coroutine's frame, and it goes on
  // using them after stopping the coroutine. The frame must therefore stay alive until the
  // condition has returned.
  co_await eng::WaitUntil([&] {
    if (++polls == 2) owner->StopAllCoroutines();
    j->push_back("polled " + std::to_string(polls));
    // Returns true on the poll that stopped the coroutine, to show that the stop wins over a
    // condition that has been met.
    return polls >= 2;
  });
  j->push_back("resumed after being stopped");
}

TEST(Coroutine, ConditionMayStopItsOwnCoroutine) {
  Journal j;
  int destroyed = 0;
  TestEngine engine;
  auto* host = engine->CreateObject("o")->AddComponent<Host>();
  host->StartCoroutine(WaitsOnItsOwnStop(host, &j, &destroyed));
  engine.Step(3);
  // The first poll happens at the start and the second in the first step; the two remaining steps
  // must not poll again.
  EXPECT_EQ(j, (Journal{"polled 1", "polled 2"}));
  EXPECT_EQ(destroyed, 1);
}

eng::Co Inner(Journal* j, int* destroyed) {
  Probe probe{destroyed};
  j->push_back("inner start");
  co_await eng::NextFrame();
  j->push_back("inner end");
}

eng::Co Outer(Journal* j, int* destroyed) {
  Probe probe{destroyed};
  j->push_back("outer start");
  // The nested coroutine starts at once, in the same frame, and its frame belongs to this wait, so
  // it goes away when the wait is over.
  co_await Inner(j, destroyed);
  j->push_back("outer resumed");
  co_await Inner(j, destroyed);
  j->push_back("outer end");
}

TEST(Coroutine, NestedCoroutineRunsToItsEndBeforeTheCallerResumes) {
  Journal j;
  int destroyed = 0;
  TestEngine engine;
  auto* host = engine->CreateObject("o")->AddComponent<Host>();
  eng::CoroutineId id = host->StartCoroutine(Outer(&j, &destroyed));
  EXPECT_EQ(j, (Journal{"outer start", "inner start"}));
  engine.Step();
  // One step finishes the first inner coroutine, resumes the outer one and starts the second inner
  // one, with no frame lost between them.
  EXPECT_EQ(j, (Journal{"outer start", "inner start", "inner end", "outer resumed", "inner start"}));
  EXPECT_EQ(destroyed, 1);  // the first inner frame is gone as soon as it ended
  engine.Step();
  EXPECT_EQ(j.back(), "outer end");
  // Two inner frames and the outer one.
  EXPECT_EQ(destroyed, 3);
  EXPECT_FALSE(engine->GetScheduler().IsRunning(id));
}

// With 0 it throws before any suspension, that is, while StartCoroutine is still running.
eng::Co Throws(int afterFrames) {
  for (int i = 0; i < afterFrames; ++i) co_await eng::NextFrame();
  throw std::runtime_error("broken sequence");
}

eng::Co CatchesNested(Journal* j) {
  try {
    // The exception surfaces here one frame later, as if from an ordinary call.
    co_await Throws(1);
  } catch (const std::runtime_error& e) {
    j->push_back(e.what());
  }
  // The language forbids co_await inside a catch block, so the next wait comes after it.
  co_await eng::NextFrame();
  j->push_back("carried on");
}

TEST(Coroutine, ExceptionOfANestedCoroutineReachesItsCaller) {
  TestEngine engine;
  auto* host = engine->CreateObject("o")->AddComponent<Host>();
  Journal j;
  eng::log::Capture log;
  host->StartCoroutine(CatchesNested(&j));
  engine.Step(3);
  EXPECT_EQ(j, (Journal{"broken sequence", "carried on"}));
  // An exception caught by the calling coroutine is not reported.
  EXPECT_TRUE(log.Lines().empty());
}

TEST(Coroutine, EscapingExceptionIsLoggedAndEndsOnlyThatCoroutine) {
  TestEngine engine;
  auto* host = engine->CreateObject("o")->AddComponent<Host>();
  eng::log::Capture log;
  std::vector<std::int64_t> frames;
  eng::CoroutineId atStart = host->StartCoroutine(Throws(0));
  eng::CoroutineId later = host->StartCoroutine(Throws(2));
  host->StartCoroutine(RecordFrames(&engine.Get(), &frames, 4));
  EXPECT_FALSE(engine->GetScheduler().IsRunning(atStart));
  engine.Step(5);
  EXPECT_FALSE(engine->GetScheduler().IsRunning(later));
  // One line for each of the two exceptions, including the one thrown during StartCoroutine.
  EXPECT_EQ(log.Lines().size(), 2u);
  EXPECT_TRUE(log.Contains("broken sequence"));
  // Four waits and the final entry: the failures beside it cost this coroutine nothing.
  EXPECT_EQ(frames.size(), 5u);
}

// The label is passed by value because the frame outlives the temporary string made for the call.
eng::Co Forever(Journal* j, int* destroyed, std::string label) {
  Probe probe{destroyed};
  for (;;) {
    j->push_back(label);
    co_await eng::NextFrame();
  }
}

TEST(Coroutine, StoppingByIdOrAllEndsTheFrameAndItNeverResumes) {
  // Before the engine, which destroys the frames still alive when it goes.
  Journal j;
  int destroyed = 0;
  TestEngine engine;
  auto* host = engine->CreateObject("o")->AddComponent<Host>();
  auto* other = engine->CreateObject("other")->AddComponent<Host>();
  eng::CoroutineId a = host->StartCoroutine(Forever(&j, &destroyed, "a"));
  eng::CoroutineId b = host->StartCoroutine(Forever(&j, &destroyed, "b"));
  eng::CoroutineId c = other->StartCoroutine(Forever(&j, &destroyed, "c"));

  other->StopCoroutine(a);  // not its own: ignored
  host->StopCoroutine(a);
  // Stopping from outside destroys the frame at once, without waiting for the next step.
  EXPECT_EQ(destroyed, 1);
  engine.Step();
  // Each coroutine writes once when started; the step adds only the two that are left, in the
  // order they were started.
  EXPECT_EQ(j, (Journal{"a", "b", "c", "b", "c"}));

  host->StopAllCoroutines();
  EXPECT_EQ(destroyed, 2);
  j.clear();
  engine.Step();
  EXPECT_EQ(j, Journal{"c"});
  EXPECT_FALSE(engine->GetScheduler().IsRunning(b));
  EXPECT_TRUE(engine->GetScheduler().IsRunning(c));
}

TEST(Coroutine, EndsWithItsOwnerDestroyedOrDeactivated) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas capture nothing; all they need comes
    // in as arguments.
    void (*end)(eng::Engine&, eng::GameObject& parent, eng::Component& owner);
  };
  const Case cases[] = {
      {"component destroyed", [](eng::Engine& e, eng::GameObject&, eng::Component& c) { e.Destroy(&c); }},
      {"object destroyed", [](eng::Engine& e, eng::GameObject&, eng::Component& c) { e.Destroy(&c.Object()); }},
      {"object deactivated", [](eng::Engine&, eng::GameObject&, eng::Component& c) { c.Object().SetActive(false); }},
      {"parent deactivated", [](eng::Engine&, eng::GameObject& p, eng::Component&) { p.SetActive(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The journal and counter come before the engine so that they outlive the frames it may still
    // hold.
    Journal j;
    int destroyed = 0;
    TestEngine engine;
    eng::GameObject* parent = engine->CreateObject("parent");
    auto* host = engine->CreateObject("child", parent)->AddComponent<Host>();
    eng::CoroutineId id = host->StartCoroutine(Outer(&j, &destroyed));
    c.end(engine.Get(), *parent, *host);
    EXPECT_EQ(destroyed, 2);  // the outer frame and the nested one it was waiting on
    EXPECT_FALSE(engine->GetScheduler().IsRunning(id));
    parent->SetActive(true);
    // The child no longer exists after the object was destroyed, so it has to be looked up again.
    // Where it does exist, activating it must not bring the coroutine back.
    if (eng::GameObject* child = parent->Find("child")) child->SetActive(true);
    engine.Step(3);
    EXPECT_EQ(j, (Journal{"outer start", "inner start"}));
  }
}

eng::Co StopsItself(eng::Component* owner, Journal* j, int* destroyed, bool byDeactivating) {
  // Counts the end of the frame, which cannot be destroyed while its own code is running. A stop
  // made from inside therefore takes effect at the next suspension.
  Probe probe{destroyed};
  co_await eng::NextFrame();
  if (byDeactivating) owner->Object().SetActive(false);
  else owner->StopAllCoroutines();
  j->push_back("ran on to its next suspension");
  // The frame ends at this wait, so the line after it is never reached.
  co_await eng::NextFrame();
  j->push_back("resumed after being stopped");
}

TEST(Coroutine, StoppedFromInsideItselfEndsAtItsNextSuspension) {
  for (bool byDeactivating : {false, true}) {
    SCOPED_TRACE(byDeactivating ? "deactivates its object" : "stops all coroutines");
    Journal j;
    int destroyed = 0;
    TestEngine engine;
    auto* host = engine->CreateObject("o")->AddComponent<Host>();
    host->StartCoroutine(StopsItself(host, &j, &destroyed, byDeactivating));
    engine.Step();
    EXPECT_EQ(j, Journal{"ran on to its next suspension"});
    EXPECT_EQ(destroyed, 1);
    // For the variant that deactivated its object this tests that activation does not revive the
    // coroutine; for the other the object was active all along.
    host->Object().SetActive(true);
    engine.Step(2);
    EXPECT_EQ(j.size(), 1u);
  }
}

TEST(Coroutine, StartingOnAnInactiveObjectLogsAndNeverRuns) {
  Journal j;
  int destroyed = 0;
  TestEngine engine;
  eng::GameObject* o = engine->CreateObject("sleeper");
  auto* host = o->AddComponent<Host>();
  o->SetActive(false);
  eng::log::Capture log;
  // An id of 0 means the start was refused. The body must not run even to its first wait, where it
  // would already have written to the journal.
  EXPECT_EQ(host->StartCoroutine(Forever(&j, &destroyed, "x")), 0u);
  EXPECT_EQ(log.Lines().size(), 1u);
  // The message names the object.
  EXPECT_TRUE(log.Contains("sleeper"));
  o->SetActive(true);
  engine.Step(2);
  EXPECT_TRUE(j.empty());
}

TEST(Coroutine, DisabledComponentKeepsItsCoroutines) {
  // Before the engine, which destroys the frames still alive when it goes.
  Journal j;
  int destroyed = 0;
  TestEngine engine;
  auto* host = engine->CreateObject("o")->AddComponent<Host>();
  host->StartCoroutine(Forever(&j, &destroyed, "x"));
  // Disabling the component is weaker than deactivating its object, which ends the coroutines.
  host->SetEnabled(false);
  engine.Step(2);
  // One entry from the start and one from each step.
  EXPECT_EQ(j, (Journal{"x", "x", "x"}));
}

}  // namespace
