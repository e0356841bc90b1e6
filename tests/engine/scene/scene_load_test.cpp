// Scenes from content/scenes/: loaded at once or in the background, and broken or missing scenes
// that leave the active scene as it was.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/log.h"
#include "tests/engine/scene/loader_probes.h"

namespace loader_test {
namespace {

// Loads scenes by name, directly or in the background, and checks what the engine holds after a
// step. SetUp leaves two witnesses: Keeper, which must survive the change of scene, and Old, which
// must go with its scene. Each load then ends in one of two checks: ExpectBoardIsActive for a
// change that happened, or ExpectOldSceneStays for one that was refused and logged. The log
// capture has to exist before the load starts, or the message would be missed.
class SceneLoads : public LoaderTest {
 protected:
  void SetUp() override {
    keeper = engine->CreateObject("Keeper");  // scenes/Board.json points at it
    engine->DontDestroyOnLoad(keeper);
    old.Reset(engine->CreateObject("Old"));
  }

  // The worker's speed is not under test: this only keeps a broken load from hanging the run.
  static void WaitUntilReady(const eng::AsyncSceneLoad& load) {
    // The steady clock is used because a change of the system time cannot shorten or stretch the
    // wait.
    auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!load.IsReady() && std::chrono::steady_clock::now() < giveUp)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // A fatal failure leaves only this function, and GoogleTest allows one only where the return
    // type is void.
    ASSERT_TRUE(load.IsReady());
  }

  void ExpectBoardIsActive() {
    eng::Scene& scene = engine->ActiveScene();
    EXPECT_EQ(scene.Name(), "Board");
    // The reference turns false once its object is destroyed, so it can be tested after the scene
    // change, when a plain pointer would dangle.
    EXPECT_FALSE(old);
    EXPECT_TRUE(keeper->ActiveInHierarchy());
    ASSERT_EQ(scene.Roots().size(), 3u);
    EXPECT_EQ(scene.Roots()[0]->Name(), "Sky");
  }

  void ExpectOldSceneStays(const eng::log::Capture& log, const char* fragment) {
    EXPECT_TRUE(log.Contains(fragment)) << fragment;
    EXPECT_TRUE(old);
    EXPECT_NE(engine->ActiveScene().Name(), "Board");
    // The fixture's constructor resets the count for each test, so zero means that no probe of the
    // refused scene woke.
    EXPECT_EQ(LoaderProbe::awakened, 0);
  }

  eng::GameObject* keeper = nullptr;
  eng::Ref<eng::GameObject> old;
};

TEST_F(SceneLoads, ASceneResolvesPathsAcrossItsTopLevelObjects) {
  engine->LoadScene("Board");
  engine.Step();
  ExpectBoardIsActive();
  EXPECT_EQ(engine->SceneLoadCount(), 1);

  eng::Scene& scene = engine->ActiveScene();
  LoaderProbe* button = Probe(scene.Find("Canvas/Button"));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->target.Get(), scene.Find("Sky"));
  EXPECT_EQ(button->peer.Get(), button);
  ASSERT_EQ(button->targets.size(), 2u);
  EXPECT_EQ(button->targets[0].Get(), scene.Find("Canvas"));
  // Keeper is not part of Board: a scene's path can also reach an object kept from before the
  // load.
  EXPECT_EQ(button->targets[1].Get(), keeper);

  // A template instance in a scene: its own paths stay inside it, the scene's start at the top.
  LoaderProbe* hand = Probe(scene.Find("Hand"));
  EXPECT_EQ(hand->target.Get(), scene.Find("Hand/Finger/Tip"));
  EXPECT_EQ(hand->peer.Get(), button);
}

TEST_F(SceneLoads, ABackgroundLoadIsHeldUntilActivationIsAllowed) {
  std::shared_ptr<eng::AsyncSceneLoad> load = engine->LoadSceneAsync("Board");
  ASSERT_NE(load, nullptr);
  // Cleared before the first Step, so that no step can activate the scene however soon the worker
  // finishes.
  load->allowActivation = false;
  WaitUntilReady(*load);
  EXPECT_FLOAT_EQ(load->Progress(), 1);

  // Several steps give the held load more than one chance to activate too early. Progress is
  // already 1 here, so done stands for activation, not for the end of the reading.
  engine.Step(3);
  EXPECT_FALSE(load->done);
  EXPECT_TRUE(old);
  EXPECT_EQ(LoaderProbe::awakened, 0);

  load->allowActivation = true;
  engine.Step();
  EXPECT_TRUE(load->done);
  ExpectBoardIsActive();
}

TEST_F(SceneLoads, ABrokenSceneIsReportedAndWakesNothing) {
  eng::log::Capture log;
  engine->LoadScene("Broken");
  engine.Step();
  ExpectOldSceneStays(log, "scenes/Broken.json: Menu/Play: unknown component type \"Buton\"");
}

TEST_F(SceneLoads, ANumberNoDoubleHoldsIsReportedLikeASyntaxError) {
  eng::log::Capture log;
  engine->LoadScene("HugeNumber");
  engine.Step();
  ExpectOldSceneStays(log, "scenes/HugeNumber.json: bad JSON: number overflow");
}

TEST_F(SceneLoads, ANumberNoDoubleHoldsInTheBackgroundIsReportedWhenItWouldActivate) {
  eng::log::Capture log;
  std::shared_ptr<eng::AsyncSceneLoad> load = engine->LoadSceneAsync("HugeNumber");
  // A load that failed becomes ready too, so the wait ends. Its error shows in the log after the
  // step, and done stays false.
  WaitUntilReady(*load);
  engine.Step();
  EXPECT_FALSE(load->done);
  ExpectOldSceneStays(log, "scenes/HugeNumber.json: bad JSON: number overflow");
}

TEST_F(SceneLoads, AMissingSceneIsReported) {
  eng::log::Capture log;
  engine->LoadScene("Nope");
  engine.Step();
  ExpectOldSceneStays(log, "no scene file \"scenes/Nope.json\"");
}

TEST_F(SceneLoads, AMissingSceneInTheBackgroundIsReportedWhenItWouldActivate) {
  eng::log::Capture log;
  std::shared_ptr<eng::AsyncSceneLoad> load = engine->LoadSceneAsync("Nope");
  WaitUntilReady(*load);
  engine.Step();
  EXPECT_FALSE(load->done);
  ExpectOldSceneStays(log, "no scene file \"scenes/Nope.json\"");
}

TEST_F(SceneLoads, SceneNamesCannotLeaveContent) {
  eng::log::Capture log;
  // Joined to scenes/, this name would lead back into the same folder, yet it is refused all the
  // same.
  engine->LoadScene("../scenes/Empty");
  engine.Step();
  ExpectOldSceneStays(log, "must stay inside content/");
}

}  // namespace
}  // namespace loader_test
