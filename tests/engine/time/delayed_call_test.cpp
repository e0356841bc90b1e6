// Delayed and repeating calls owned by components: due order, game time, cancellation (by name,
// all at once, with the owner) and changes made from inside a call.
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

class Host : public eng::Component {
  ENG_COMPONENT(Host)
};

class DelayedCalls : public ::testing::Test {
 protected:
  std::function<void()> Note(std::string what) {
    // The name is copied into the closure, which runs long after this function has returned.
    return [this, what] { journal.push_back(what); };
  }
  TestEngine engine;
  // Initialised from the engine, so it must stay declared after it.
  Host* host = engine->CreateObject("host")->AddComponent<Host>();
  Journal journal;
};

TEST_F(DelayedCalls, RunInDueOrderWithTiesInCreationOrder) {
  host->Invoke("c", Note("c"), 0.3f);
  host->Invoke("a", Note("a"), 0.1f);
  host->Invoke("b", Note("b"), 0.1f);
  host->InvokeRepeating("r", Note("r"), 0.05f, 0.1f);  // due at 0.05, 0.15, 0.25
  // A single step covers all the due times, so the repeating call has to catch up three times, in
  // order with the others: 0.05, 0.1 twice, 0.15, 0.25, 0.3.
  engine.Step(1, 0.3);
  EXPECT_EQ(journal, (Journal{"r", "a", "b", "r", "r", "c"}));
}

TEST_F(DelayedCalls, FollowGameTime) {
  host->Invoke("once", Note("once"), 0.5f);
  host->InvokeRepeating("tick", Note("tick"), 0.5f, 0.5f);
  engine->GetTime().timeScale = 0;
  // Two real seconds pass, but no game time.
  engine.Step(20, 0.1);
  EXPECT_TRUE(journal.empty());
  engine->GetTime().timeScale = 2;
  engine.Step(5, 0.1);  // one game second
  // The single call and the first tick are both due at 0.5 and run in creation order; the second
  // tick is due at 1.0.
  EXPECT_EQ(journal, (Journal{"once", "tick", "tick"}));
}

TEST_F(DelayedCalls, RunOnTheFrameTheyFallDueDespiteRounding) {
  host->Invoke("due", Note("due"), 0.33f);
  // No fourth step follows, so a call that ran a frame late would leave the journal empty.
  engine.Step(3, 0.11);  // 0.11 as a float is a hair short, so three frames make slightly less
  EXPECT_EQ(journal, Journal{"due"});
}

TEST_F(DelayedCalls, MadeDuringAFrameRunNoSoonerThanTheNextOne) {
  host->Invoke("first", [&] {
    journal.push_back("first");
    // Both delays count as due at once but are held back until the next frame. Otherwise a call
    // that kept adding calls without delay could stop the frame from ending.
    host->Invoke("zero", Note("zero"), 0);
    host->Invoke("negative", Note("negative"), -1);
  }, 0);
  engine.Step();
  EXPECT_EQ(journal, Journal{"first"});
  engine.Step();
  EXPECT_EQ(journal, (Journal{"first", "zero", "negative"}));
}

TEST_F(DelayedCalls, RepeatingWithoutIntervalRunsOncePerFrame) {
  host->InvokeRepeating("every frame", Note("x"), 0, 0);
  // With no interval there is nothing to catch up on, so long frames still give one run each.
  engine.Step(3, 0.3);
  EXPECT_EQ(journal.size(), 3u);
}

TEST_F(DelayedCalls, CancelByNameOrAllOfOneComponent) {
  auto* other = engine->CreateObject("other")->AddComponent<Host>();
  host->Invoke("a", Note("a"), 0.1f);
  // A name may be shared by several calls, and cancelling it removes the single and the repeating
  // one together, but only those of this component.
  host->InvokeRepeating("a", Note("a repeat"), 0.1f, 0.1f);
  host->Invoke("b", Note("b"), 0.1f);
  other->Invoke("a", Note("other a"), 0.1f);

  host->CancelInvoke("a");
  EXPECT_FALSE(host->IsInvoking("a"));
  EXPECT_TRUE(host->IsInvoking("b"));
  EXPECT_TRUE(other->IsInvoking("a"));
  engine.Step(1, 0.1);
  EXPECT_EQ(journal, (Journal{"b", "other a"}));

  host->Invoke("c", Note("c"), 0.1f);
  host->InvokeRepeating("d", Note("d"), 0.1f, 0.1f);
  other->Invoke("e", Note("other e"), 0.1f);
  // Without a name, all calls of this component go.
  host->CancelInvoke();
  EXPECT_FALSE(host->IsInvoking("c"));
  EXPECT_FALSE(host->IsInvoking("d"));
  journal.clear();
  engine.Step(3, 0.1);
  EXPECT_EQ(journal, Journal{"other e"});
}

TEST_F(DelayedCalls, CallsMayCancelAndAddCallsWhileRunning) {
  int repeats = 0;
  host->InvokeRepeating("self cancelling", [&] {
    if (++repeats == 2) host->CancelInvoke("self cancelling");
    // Inside its own run a repeating call still counts as pending, until it cancels itself; the
    // answer changes at once.
    EXPECT_EQ(host->IsInvoking("self cancelling"), repeats < 2);
  }, 0.1f, 0.1f);
  host->Invoke("canceller", [&] {
    journal.push_back("canceller");
    // The victim is already due in this frame, yet must not run once it is cancelled.
    host->CancelInvoke("victim");
    // Due at 0.15, so with frames of 0.1 it runs in the frame after this one.
    host->Invoke("added", Note("added"), 0.05f);
  }, 0.1f);
  host->Invoke("victim", Note("victim"), 0.1f);  // due with the canceller, made after it
  engine.Step(10, 0.1);
  EXPECT_EQ(repeats, 2);
  EXPECT_EQ(journal, (Journal{"canceller", "added"}));
}

TEST_F(DelayedCalls, KeepRunningWhileDisabledOrInactiveAndStopWithTheOwner) {
  host->InvokeRepeating("tick", Note("tick"), 0.1f, 0.1f);
  host->SetEnabled(false);
  engine.Step(1, 0.1);
  // Unlike coroutines, delayed calls go on while their object is inactive.
  host->Object().SetActive(false);
  engine.Step(1, 0.1);
  EXPECT_EQ(journal, (Journal{"tick", "tick"}));
  EXPECT_TRUE(host->IsInvoking("tick"));
  engine->Destroy(host);
  engine.Step(3, 0.1);
  EXPECT_EQ(journal.size(), 2u);
}

eng::Co Ticks(std::vector<std::string>* j) {
  for (;;) {
    co_await eng::Wait(0.1f);
    j->push_back("coroutine");
  }
}

TEST_F(DelayedCalls, DestroyingTheOwnerEndsItsCoroutinesAndCallsTogether) {
  auto* survivor = engine->CreateObject("survivor")->AddComponent<Host>();
  // Still pending when the owner is destroyed at 0.1, so it tests calls that have never run.
  host->Invoke("once", Note("once"), 0.3f);
  host->InvokeRepeating("repeat", Note("repeat"), 0.1f, 0.1f);
  host->StartCoroutine(Ticks(&journal));
  survivor->InvokeRepeating("survivor", Note("survivor"), 0.1f, 0.1f);
  engine.Step(1, 0.1);
  journal.clear();
  engine->Destroy(&host->Object());
  engine.Step(5, 0.1);
  // Five copies, one for each step; a single entry from the destroyed owner would break the match.
  EXPECT_EQ(journal, Journal(5, "survivor"));
}

TEST_F(DelayedCalls, ExceptionIsLoggedAndEndsOnlyThatCall) {
  eng::log::Capture log;
  // Would throw three times in three steps if it stayed scheduled; the single log line shows that
  // it was dropped after the first.
  host->InvokeRepeating("faulty", [] { throw std::runtime_error("bad call"); }, 0.1f, 0.1f);
  host->Invoke("fine", Note("fine"), 0.2f);
  engine.Step(3, 0.1);
  EXPECT_EQ(log.Lines().size(), 1u);
  EXPECT_TRUE(log.Contains("bad call"));
  EXPECT_FALSE(host->IsInvoking("faulty"));
  EXPECT_EQ(journal, Journal{"fine"});
}

}  // namespace
