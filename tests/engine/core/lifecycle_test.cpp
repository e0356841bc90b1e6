// Object and component lifecycle: hook order, deferred destruction, activation, and changes to
// the world made from inside a frame.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/scene/templates.h"
#include "tests/support/test_engine.h"

namespace {

using testing_support::TestEngine;

// Records every hook it sees into a shared journal.
class Recorder : public eng::Component {
  ENG_COMPONENT(Recorder)
 public:
  explicit Recorder(std::vector<std::string>* journal, std::string label = "r")
      : journal_(journal), label_(std::move(label)) {}
  std::function<void(Recorder&)> onUpdate;

  void Awake() override { Log("Awake"); }
  void OnEnable() override { Log("OnEnable"); }
  void Start() override { Log("Start"); }
  void Update() override {
    Log("Update");
    if (onUpdate) onUpdate(*this);
  }
  void OnDisable() override { Log("OnDisable"); }
  void OnDestroy() override { Log("OnDestroy"); }

 private:
  void Log(const char* hook) { journal_->push_back(label_ + "." + hook); }
  std::vector<std::string>* journal_;
  std::string label_;
};

TEST(Lifecycle, HooksRunInOrderAcrossFrames) {
  std::vector<std::string> j;  // outlives the engine, whose teardown still writes to it
  TestEngine engine;
  eng::GameObject* o = engine->CreateObject("o");
  o->AddComponent<Recorder>(&j);
  EXPECT_EQ(j, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
  engine.Step(2);
  EXPECT_EQ(j, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.Update"}));
  j.clear();
  engine->Destroy(o);
  EXPECT_EQ(j, (std::vector<std::string>{"r.OnDisable", "r.OnDestroy"}));
}

TEST(Lifecycle, InactiveObjectWakesOnlyWhenActivated) {
  std::vector<std::string> j;  // outlives the engine, whose teardown still writes to it
  TestEngine engine;
  eng::GameObject* parent = engine->CreateObject("parent");
  parent->SetActive(false);
  eng::GameObject* child = engine->CreateObject("child", parent);
  child->AddComponent<Recorder>(&j);
  engine.Step();
  EXPECT_TRUE(j.empty());
  parent->SetActive(true);
  engine.Step();
  EXPECT_EQ(j, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update"}));
}

TEST(Lifecycle, DisabledComponentNeitherStartsNorTicks) {
  std::vector<std::string> j;  // outlives the engine, whose teardown still writes to it
  TestEngine engine;
  auto* r = engine->CreateObject("o")->AddComponent<Recorder>(&j);
  r->SetEnabled(false);
  engine.Step(3);
  EXPECT_EQ(j, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.OnDisable"}));
  r->SetEnabled(true);
  engine.Step();
  EXPECT_EQ(j.back(), "r.Update");
  EXPECT_NE(std::find(j.begin(), j.end(), "r.Start"), j.end());
}

TEST(Lifecycle, ComponentAddedDuringUpdateStartsNextFrame) {
  std::vector<std::string> j;  // outlives the engine, whose teardown still writes to it
  TestEngine engine;
  auto* r = engine->CreateObject("o")->AddComponent<Recorder>(&j, "a");
  engine.Step();
  r->onUpdate = [&](Recorder& self) {
    self.onUpdate = nullptr;
    self.Object().AddComponent<Recorder>(&j, "b");
  };
  j.clear();
  engine.Step();
  EXPECT_EQ(j, (std::vector<std::string>{"a.Update", "b.Awake", "b.OnEnable"}));
  j.clear();
  engine.Step();
  EXPECT_EQ(j, (std::vector<std::string>{"b.Start", "a.Update", "b.Update"}));
}

TEST(Lifecycle, DestroyDuringUpdateIsDeferredToFrameEnd) {
  std::vector<std::string> j;  // outlives the engine, whose teardown still writes to it
  TestEngine engine;
  eng::GameObject* victim = engine->CreateObject("victim");
  victim->AddComponent<Recorder>(&j, "v");
  auto* killer = engine->CreateObject("killer")->AddComponent<Recorder>(&j, "k");
  engine.Step();
  eng::Ref<eng::GameObject> ref(victim);
  killer->onUpdate = [&](Recorder& self) {
    self.onUpdate = nullptr;
    self.GetEngine().Destroy(victim);
    EXPECT_TRUE(ref);  // still there until the frame ends
  };
  // The killer ticks after the victim this frame; the victim is torn down at frame end.
  j.clear();
  engine.Step();
  EXPECT_EQ(j, (std::vector<std::string>{"v.Update", "k.Update", "v.OnDisable", "v.OnDestroy"}));
  EXPECT_FALSE(ref);
  EXPECT_EQ(engine->ActiveScene().Find("victim"), nullptr);
}

TEST(Lifecycle, DestroyingParentTearsDownChildrenAndClearsRefs) {
  std::vector<std::string> j;  // outlives the engine, whose teardown still writes to it
  TestEngine engine;
  eng::GameObject* parent = engine->CreateObject("p");
  eng::GameObject* child = engine->CreateObject("c", parent);
  auto* rc = child->AddComponent<Recorder>(&j, "c");
  eng::Ref<Recorder> compRef(rc);
  eng::Ref<eng::GameObject> childRef(child);
  engine->Destroy(parent);
  EXPECT_FALSE(childRef);
  EXPECT_FALSE(compRef);
  EXPECT_EQ(j.back(), "c.OnDestroy");
}

TEST(Lifecycle, DelayedDestroyWaitsForGameTime) {
  TestEngine engine;
  eng::Ref<eng::GameObject> o(engine->CreateObject("o"));
  engine->Destroy(o.Get(), 0.5f);
  engine.RunFor(0.45);
  EXPECT_TRUE(o);
  engine.RunFor(0.1);
  EXPECT_FALSE(o);
}

// Destroys its own object from one hook, once armed, as a duplicate single-instance component
// does from Awake.
class SelfDestroyer : public eng::Component {
  ENG_COMPONENT(SelfDestroyer)
 public:
  enum class Hook { Awake, OnEnable, OnDisable };
  SelfDestroyer(Hook hook, bool armed) : hook_(hook), armed_(armed) {}
  void Arm() { armed_ = true; }

  void Awake() override { Run(Hook::Awake); }
  void OnEnable() override { Run(Hook::OnEnable); }
  void OnDisable() override { Run(Hook::OnDisable); }

 private:
  void Run(Hook hook) {
    if (hook == hook_ && armed_) GetEngine().Destroy(&Object());
  }
  Hook hook_;
  bool armed_;
};

// Outside a frame, an object that a hook destroys while the engine is creating or waking it stays
// (marked destroyed, found by no lookup) until the next frame ends, so the engine code still
// walking it and the caller holding the returned component read live memory.
TEST(Lifecycle, AnObjectDestroyedByItsOwnHookOutsideAFrameStaysUntilTheFrameEnds) {
  using Hook = SelfDestroyer::Hook;
  struct Case {
    const char* what;
    Hook hook;
    bool armedWhenAdded;
    bool startsActive;
    std::function<void(eng::GameObject&, SelfDestroyer&)> act;  // what makes the hook run
  };
  const std::vector<Case> cases = {
      {"Awake as the component is added", Hook::Awake, true, true, [](auto&, auto&) {}},
      {"Awake as the object is activated", Hook::Awake, true, false,
       [](eng::GameObject& o, SelfDestroyer&) { o.SetActive(true); }},
      {"OnEnable as the component is enabled", Hook::OnEnable, false, true,
       [](eng::GameObject&, SelfDestroyer& c) {
         c.SetEnabled(false);
         c.Arm();
         c.SetEnabled(true);
       }},
      {"OnDisable as the object is deactivated", Hook::OnDisable, false, true,
       [](eng::GameObject& o, SelfDestroyer& c) {
         c.Arm();
         o.SetActive(false);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestEngine engine;
    eng::GameObject* o = engine->CreateObject("o");
    o->SetActive(c.startsActive);
    auto* destroyer = o->AddComponent<SelfDestroyer>(c.hook, c.armedWhenAdded);
    eng::Ref<eng::GameObject> object(o);
    eng::Ref<SelfDestroyer> component(destroyer);
    c.act(*o, *destroyer);
    ASSERT_TRUE(object);
    ASSERT_TRUE(component);
    EXPECT_TRUE(o->IsDestroyed());
    EXPECT_EQ(engine->ActiveScene().Find("o"), nullptr);
    EXPECT_EQ(engine->FindObjectOfType<SelfDestroyer>(), nullptr);
    engine.Step();
    EXPECT_FALSE(object);
    EXPECT_FALSE(component);
  }
}

TEST(Transform, WorldPositionFollowsParentsAndSurvivesReparenting) {
  TestEngine engine;
  eng::GameObject* parent = engine->CreateObject("p");
  parent->GetTransform().SetLocalPosition({2, 1, 0});
  parent->GetTransform().SetLocalRotation(90);
  parent->GetTransform().SetLocalScale({2, 2, 1});
  eng::GameObject* child = engine->CreateObject("c", parent);
  child->GetTransform().SetLocalPosition({1, 0, -1});
  eng::Vec3 world = child->GetTransform().Position();
  EXPECT_NEAR(world.x, 2, 1e-5);
  EXPECT_NEAR(world.y, 3, 1e-5);
  EXPECT_NEAR(world.z, -1, 1e-5);

  parent->GetTransform().SetLocalPosition({0, 0, 0});
  EXPECT_NEAR(child->GetTransform().Position().y, 2, 1e-5);

  child->SetParent(nullptr);
  EXPECT_NEAR(child->GetTransform().Position().y, 2, 1e-5);
  EXPECT_NEAR(child->GetTransform().Rotation(), 90, 1e-4);
  EXPECT_EQ(child->Parent(), nullptr);
  EXPECT_EQ(engine->ActiveScene().Find("c"), child);
}

TEST(Scene, AnObjectPutUnderItselfOrItsOwnChildStaysWhereItIsAndTheLogSaysSo) {
  TestEngine engine;
  eng::GameObject* parent = engine->CreateObject("parent");
  eng::GameObject* child = engine->CreateObject("child", parent);
  for (eng::GameObject* under : {child, parent}) {
    SCOPED_TRACE(under->Name());
    eng::log::Capture log;
    parent->SetParent(under);
    EXPECT_EQ(parent->Parent(), nullptr);
    EXPECT_EQ(child->Parent(), parent);
    EXPECT_TRUE(log.Contains("parent cannot go under " + under->Name()));
  }
}

TEST(Scene, PersistentObjectsSurviveASceneLoad) {
  TestEngine engine(TRICKSTER_TEST_DATA_DIR);
  eng::Ref<eng::GameObject> keep(engine->CreateObject("keep"));
  eng::Ref<eng::GameObject> lose(engine->CreateObject("lose"));
  engine->DontDestroyOnLoad(keep.Get());
  engine->LoadScene("Empty");
  engine.Step();
  EXPECT_TRUE(keep);
  EXPECT_TRUE(keep->ActiveInHierarchy());
  EXPECT_FALSE(lose);
}

}  // namespace

namespace {

// A background load waited for before a frame replaces the scene at that frame's end, however
// slow the worker is: fixed-step runs take the same frames on every machine.
TEST(Scene, WaitingForABackgroundLoadMakesItTakeOneFrame) {
  for (int run = 0; run < 5; ++run) {
    testing_support::TestEngine engine(TRICKSTER_TEST_DATA_DIR);
    engine->LoadSceneAsync("Empty");
    engine->WaitForSceneLoad();
    engine.Step();
    EXPECT_EQ(engine->ActiveScene().Name(), "Empty") << "run " << run;
  }
}

// A held load stays held even when waited for.
TEST(Scene, WaitingKeepsAHeldLoadHeld) {
  testing_support::TestEngine engine(TRICKSTER_TEST_DATA_DIR);
  auto load = engine->LoadSceneAsync("Empty");
  load->allowActivation = false;
  engine->WaitForSceneLoad();
  engine.Step(3);
  EXPECT_NE(engine->ActiveScene().Name(), "Empty");
  load->allowActivation = true;
  engine.Step();
  EXPECT_EQ(engine->ActiveScene().Name(), "Empty");
}

}  // namespace
