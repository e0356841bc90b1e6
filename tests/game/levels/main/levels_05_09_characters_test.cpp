// The characters of levels 5 to 9: their reactions line up with the objects the levels show at
// their ends. Every level's pictures, touch targets and solution are checked with the game's
// content (tests/game/content).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/skeleton_data.h"
#include "engine/anim/skeleton_player.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "tests/game/support/game_test.h"
#include "tests/support/test_engine.h"

namespace {

// The pose of SKELETON at the end of ANIMATION played once from the setup pose.
class Posed {
 public:
  Posed(eng::Engine& engine, const char* skeleton, const char* animation)
      : player_(engine.GetAssets().Get<eng::SkeletonData>(skeleton)) {
    const eng::TrackEntryPtr entry = player_.state.SetAnimation(0, animation, false);
    EXPECT_NE(entry, nullptr) << skeleton << " has no " << animation;
    player_.Update(entry ? entry->Duration() + 0.01f : 0);
  }
  const eng::Skeleton& Get() const { return player_.skeleton; }
  eng::Vec2 Bone(const char* bone, eng::Vec2 local = {}) const {
    return player_.skeleton.BoneWorld(player_.skeleton.Data().FindBone(bone)).Apply(local);
  }
  const eng::SlotPose& Slot(const char* slot) const {
    return player_.skeleton.GetPose().slots[player_.skeleton.Data().FindSlot(slot)];
  }

 private:
  eng::SkeletonPlayer player_;
};

// Where the cat's front paws are, from their shoulders.
constexpr eng::Vec2 kPaw{0, -1.22f};

using Levels5To9Characters = testing_support::GameTest;

TEST_F(Levels5To9Characters, TheCatsPawsHideTheBirdUntilItsLaughThrowsThemUp) {
  testing_support::TestEngine engine;
  eng::GameObject* level = engine->Instantiate("StageLevel/Level_5");
  const eng::Transform& cat = level->Find("Cat")->GetTransform();
  // The bird's place in the cat's own space.
  const eng::Vec2 bird = (level->Find("Bird")->GetTransform().Position().xy() - cat.Position().xy()) * (1 / cat.LocalScale().x);

  const Posed sitting(*engine, "tuxedo_cat", "Idle");
  const Posed laughing(*engine, "tuxedo_cat", "After1");
  for (const char* arm : {"armL", "armR"}) {
    SCOPED_TRACE(arm);
    EXPECT_LT((sitting.Bone(arm, kPaw) - bird).Length(), 0.8f) << "held over the bird";
    EXPECT_GT(laughing.Bone(arm, kPaw).y, laughing.Bone(arm).y) << "thrown up above the shoulder";
    EXPECT_GT((laughing.Bone(arm, kPaw) - bird).Length(), 1.5f) << "clear of the bird";
  }
  EXPECT_NE(engine->GetAssets().Get<eng::SkeletonData>("tuxedo_cat")->FindAnimation("After2"), nullptr);
}

TEST_F(Levels5To9Characters, TheTowelSettlesWhereTheGhostStandsAndTheChildVanishesIntoIt) {
  testing_support::TestEngine engine;
  eng::GameObject* level = engine->Instantiate("StageLevel/Level_9");
  const eng::Vec2 ghost =
      level->Find("Ghost")->GetTransform().Position().xy() - level->Find("Kid")->GetTransform().Position().xy();

  const Posed covered(*engine, "kid", "After1");
  EXPECT_NE(covered.Slot("sheet").attachment, -1);
  EXPECT_FLOAT_EQ(covered.Slot("sheet").color.a, 1);
  EXPECT_NEAR((covered.Bone("sheet") - ghost).Length(), 0, 1e-3) << "the ghost takes the sheet's place";

  const Posed gone(*engine, "kid", "After2");
  for (const eng::SlotPose& slot : gone.Get().GetPose().slots) EXPECT_FLOAT_EQ(slot.color.a, 0);
}

}  // namespace
