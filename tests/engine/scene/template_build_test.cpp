// Building objects from templates: object keys, transforms, components and their fields, and
// when the new objects wake.
#include <gtest/gtest.h>

#include "tests/engine/scene/loader_probes.h"

namespace loader_test {
namespace {

// Checks the axes one by one, so a failure shows which differs. EXPECT_FLOAT_EQ accepts results
// within 4 units in the last place, which leaves room for rounding in computed positions.
void ExpectVec3(eng::Vec3 actual, eng::Vec3 expected) {
  EXPECT_FLOAT_EQ(actual.x, expected.x);
  EXPECT_FLOAT_EQ(actual.y, expected.y);
  EXPECT_FLOAT_EQ(actual.z, expected.z);
}

TEST_F(LoaderTest, ObjectKeysAndTransformsAreApplied) {
  eng::GameObject* star = Load("build/Star");
  ASSERT_NE(star, nullptr);
  EXPECT_EQ(star->Name(), "Star");
  EXPECT_EQ(star->Tag(), "Goal");
  EXPECT_EQ(star->Layer(), 5);
  ExpectVec3(star->GetTransform().LocalPosition(), {1, 2, 0});
  EXPECT_FLOAT_EQ(star->GetTransform().LocalRotation(), 30);
  ExpectVec3(star->GetTransform().LocalScale(), {2, 2, 1});

  // Asserted first because both children are then taken by index; the order, Glow before Label, is
  // part of the check.
  ASSERT_EQ(star->Children().size(), 2u);
  eng::GameObject* glow = star->Children()[0];
  EXPECT_EQ(glow->Name(), "Glow");
  EXPECT_EQ(star->Children()[1]->Name(), "Label");
  EXPECT_FALSE(glow->ActiveSelf());
  ExpectVec3(glow->GetTransform().LocalPosition(), {0, 0, -1});
  ExpectVec3(glow->GetTransform().LocalScale(), {1, 3, 1});
  // Without a parent the star lands at the top level of the active scene, where a path starting
  // with its name finds it.
  EXPECT_EQ(engine->ActiveScene().Find("Star/Label"), star->Children()[1]);
}

TEST_F(LoaderTest, FieldsOfEveryKindAreBound) {
  LoaderProbe* p = Probe(Load("build/Star"));
  ASSERT_NE(p, nullptr);
  EXPECT_FLOAT_EQ(p->speed, 2.5f);
  EXPECT_EQ(p->count, 3);
  EXPECT_TRUE(p->flag);
  EXPECT_EQ(p->label, "hi");
  EXPECT_EQ(p->size, (eng::Vec2{1, 2}));
  EXPECT_EQ(p->offset, (eng::Vec3{1, 2, 3}));
  EXPECT_FLOAT_EQ(p->tint.r, 1);
  EXPECT_FLOAT_EQ(p->tint.g, 0);
  EXPECT_NEAR(p->tint.a, 128 / 255.0f, 1e-6);
  EXPECT_EQ(p->mood, Mood::Angry);
  EXPECT_EQ(p->spawn.path, "templates/build/Plain");
}

TEST_F(LoaderTest, ComponentEnabledFlagAndOrderAreKept) {
  eng::GameObject* glow = Load("build/Star")->Find("Glow");
  // The two are the probe and the marker, so the transform is not counted among the components.
  ASSERT_EQ(glow->Components().size(), 2u);
  EXPECT_EQ(glow->Components()[0]->TypeName(), "LoaderProbe");
  auto* marker = glow->GetComponent<LoaderMarker>();
  ASSERT_NE(marker, nullptr);
  EXPECT_FALSE(marker->Enabled());
  EXPECT_EQ(marker->id.value, 7);
}

TEST_F(LoaderTest, RootNameDefaultsToTheFileName) {
  EXPECT_EQ(Load("build/Plain")->Name(), "Plain");
}

TEST_F(LoaderTest, ObjectsWakeOnAttachingOnlyWhereActive) {
  Load("build/Star");
  // The root's probe wakes; the one on the inactive Glow child waits.
  EXPECT_EQ(LoaderProbe::awakened, 1);
  // The count rises within SetActive, with no Step in between: 1 for the root's probe, then 1 more
  // for Glow's, making 2.
  engine->ActiveScene().Find("Star/Glow")->SetActive(true);
  EXPECT_EQ(LoaderProbe::awakened, 2);
}

TEST_F(LoaderTest, UnderAnInactiveParentNothingWakesUntilItIsActivated) {
  eng::GameObject* parent = engine->CreateObject("Parent");
  // Must come before Load, because under an active parent the star's probe would wake during the
  // load itself.
  parent->SetActive(false);
  eng::GameObject* star = Load("build/Star", parent);
  EXPECT_EQ(star->Parent(), parent);
  EXPECT_EQ(LoaderProbe::awakened, 0);
  parent->SetActive(true);
  // The count is 1 and not 2, since Glow's own flag is still off and keeps its probe asleep
  // although the parent is now active.
  EXPECT_EQ(LoaderProbe::awakened, 1);
}

TEST_F(LoaderTest, UnderAParentTheTemplatePositionIsLocal) {
  eng::GameObject* parent = engine->CreateObject("Parent");
  parent->GetTransform().SetLocalPosition({10, 0, 0});
  eng::GameObject* star = Load("build/Star", parent);
  ExpectVec3(star->GetTransform().LocalPosition(), {1, 2, 0});
  // The parent's offset is added to the local position: 10 + 1 gives x = 11, while y stays at 2.
  ExpectVec3(star->GetTransform().Position(), {11, 2, 0});
  EXPECT_EQ(parent->Find("Star"), star);
}

TEST_F(LoaderTest, EachInstanceIsIndependent) {
  LoaderProbe* first = Probe(Load("build/Star"));
  // The first instance is changed before the second is loaded, so state shared between the
  // template and its instances would show up below as a speed of 100 and the name "Changed".
  first->speed = 100;
  first->Object().SetName("Changed");
  eng::GameObject* second = Load("build/Star");
  EXPECT_NE(&first->Object(), second);
  EXPECT_EQ(second->Name(), "Star");
  EXPECT_FLOAT_EQ(Probe(second)->speed, 2.5f);
}

}  // namespace
}  // namespace loader_test
