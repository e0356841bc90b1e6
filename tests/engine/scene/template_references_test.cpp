// References in templates: to objects and components of the template itself, to lists of them,
// and to objects of the active and persistent scenes.
#include <gtest/gtest.h>

#include "tests/engine/scene/loader_probes.h"

namespace loader_test {
namespace {

// Checks that paths stored in a template end up as pointers to live objects once it is loaded. The
// fixture builds the surrounding scene first and then loads refs/Board under host, so its tests
// only inspect a finished tree. sun and keeper give the board's references something to find in
// the active and the persistent scene. The last test uses the plain LoaderTest fixture, because it
// has to load a template at two different moments.
class TemplateReferences : public LoaderTest {
 protected:
  void SetUp() override {
    host = engine->CreateObject("Host");
    sun = engine->CreateObject("Sun", engine->CreateObject("World"));
    sun->AddComponent<LoaderProbe>();
    keeper = engine->CreateObject("Keeper");
    engine->DontDestroyOnLoad(keeper);
    // Reset after sun got its own probe and before the load, so that the static counter covers the
    // board's probes alone.
    LoaderProbe::awakened = 0;
    board = Load("refs/Board", host);
  }
  eng::GameObject* host = nullptr;
  eng::GameObject* sun = nullptr;
  eng::GameObject* keeper = nullptr;
  eng::GameObject* board = nullptr;
};

TEST_F(TemplateReferences, RelativePathsStartAtTheTemplateRoot) {
  LoaderProbe* probe = Probe(board);
  EXPECT_EQ(probe->target.Get(), board);
  EXPECT_EQ(probe->peer.Get(), Probe(board->Find("Panel/Star")));
}

TEST_F(TemplateReferences, ListsMixRelativeSceneAndPersistentPaths) {
  const auto& targets = Probe(board)->targets;
  ASSERT_EQ(targets.size(), 4u);
  EXPECT_EQ(targets[0].Get(), board->Find("Panel"));
  EXPECT_EQ(targets[1].Get(), board->Find("Panel/Star"));
  EXPECT_EQ(targets[2].Get(), sun);
  EXPECT_EQ(targets[3].Get(), keeper);
}

TEST_F(TemplateReferences, SceneComponentsAndTheNewTreeItselfAreReachable) {
  LoaderProbe* star = Probe(board->Find("Panel/Star"));
  EXPECT_EQ(star->peer.Get(), Probe(sun));
  // "/Host/Board/Panel" names where the new tree is going.
  EXPECT_EQ(star->target.Get(), board->Find("Panel"));
}

TEST_F(TemplateReferences, EveryReferenceIsSetBeforeAnythingWakes) {
  // One probe on the root and one on Panel/Star make two.
  EXPECT_EQ(LoaderProbe::awakened, 2);
  EXPECT_TRUE(Probe(board)->targetSetAtAwake);
  EXPECT_TRUE(Probe(board->Find("Panel/Star"))->targetSetAtAwake);
}

TEST_F(LoaderTest, TheActiveSceneIsSearchedBeforeThePersistentOne) {
  eng::GameObject* persistent = engine->CreateObject("Dup");
  engine->DontDestroyOnLoad(persistent);
  // Only the persistent Dup exists at this point, which proves that the path can reach it. The
  // second load then has both to choose from and must prefer the active one.
  EXPECT_EQ(Probe(Load("refs/Pointer"))->target.Get(), persistent);

  eng::GameObject* active = engine->CreateObject("Dup");
  EXPECT_EQ(Probe(Load("refs/Pointer"))->target.Get(), active);
}

}  // namespace
}  // namespace loader_test
