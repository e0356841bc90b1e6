// Templates inside templates: instance keys override the template's root, "set" changes objects
// and component fields inside it, and the outermost file has the last word.
#include <gtest/gtest.h>

#include "tests/engine/scene/loader_probes.h"

namespace loader_test {
namespace {

class NestedTemplates : public LoaderTest {
 protected:
  void SetUp() override {
    level = Load("nested/Level");
    left = level->Find("LeftHand");
    right = level->Find("RightHand");
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
  }
  eng::GameObject* level = nullptr;
  eng::GameObject* left = nullptr;
  eng::GameObject* right = nullptr;
};

TEST_F(NestedTemplates, InstanceKeysOverrideTheTemplateRoot) {
  EXPECT_EQ(left->GetTransform().LocalPosition(), (eng::Vec3{5, 0, 0}));
  EXPECT_FALSE(right->ActiveSelf());
  // Without a name the instance keeps the template's root name.
  EXPECT_NE(level->Find("Hand"), nullptr);
  EXPECT_EQ(level->Children().size(), 4u);
}

TEST_F(NestedTemplates, SetChangesFieldsAndKeepsTheRest) {
  LoaderProbe* probe = Probe(left);
  EXPECT_FLOAT_EQ(probe->speed, 9);
  EXPECT_EQ(probe->label, "hand");
  auto* tip = left->Find("Finger/Tip")->GetComponent<LoaderMarker>();
  EXPECT_EQ(tip->id.value, 42);
  EXPECT_EQ(tip->id.reads, 1);
  EXPECT_FALSE(tip->Enabled());
  EXPECT_EQ(left->Find("Finger")->GetTransform().LocalPosition(), (eng::Vec3{0, 2, 0}));

  // The other instances of the same template are untouched.
  EXPECT_FLOAT_EQ(Probe(right)->speed, 1);
  auto* rightTip = right->Find("Finger/Tip")->GetComponent<LoaderMarker>();
  EXPECT_EQ(rightTip->id.value, 1);
  EXPECT_TRUE(rightTip->Enabled());
}

TEST_F(NestedTemplates, ReferencesStartAtTheRootOfTheFileTheyAreWrittenIn) {
  // The template's own reference stays inside its own instance...
  EXPECT_EQ(Probe(left)->target.Get(), left->Find("Finger/Tip"));
  EXPECT_EQ(Probe(right)->target.Get(), right->Find("Finger/Tip"));
  // ... and the override's starts at the level's root.
  EXPECT_EQ(Probe(left)->peer.Get(), Probe(right));
  EXPECT_EQ(Probe(right)->peer.Get(), nullptr);
}

TEST_F(NestedTemplates, AnOverriddenListReplacesTheTemplatesList) {
  ASSERT_EQ(Probe(left)->targets.size(), 1u);
  EXPECT_EQ(Probe(left)->targets[0].Get(), level->Find("Goal"));
  ASSERT_EQ(Probe(right)->targets.size(), 3u);
  EXPECT_EQ(Probe(right)->targets[2].Get(), right);
}

TEST_F(NestedTemplates, InstancesMayAddComponentsAndChildren) {
  auto* marker = left->GetComponent<LoaderMarker>();
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(marker->id.value, 5);
  EXPECT_NE(left->Find("Ring"), nullptr);
  EXPECT_EQ(right->GetComponent<LoaderMarker>(), nullptr);
}

TEST_F(LoaderTest, TheOutermostOverrideWins) {
  // Arm sets id 3 on a BigHand, a variant of Hand that sets id 2 over Hand's own 1.
  eng::GameObject* arm = Load("nested/Arm");
  eng::GameObject* bigHand = arm->Find("BigHand");
  ASSERT_NE(bigHand, nullptr);
  EXPECT_EQ(bigHand->GetTransform().LocalScale(), (eng::Vec3{2, 2, 1}));
  const auto& id = bigHand->Find("Finger/Tip")->GetComponent<LoaderMarker>()->id;
  EXPECT_EQ(id.value, 3);
  EXPECT_EQ(id.reads, 1);
  EXPECT_EQ(Load("nested/BigHand")->Find("Finger/Tip")->GetComponent<LoaderMarker>()->id.value, 2);
}

}  // namespace
}  // namespace loader_test
