// The sample cat in content/: it loads through the asset library, every part has a picture, and
// its animations do what the game relies on.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/anim/animation_assets.h"
#include "engine/anim/skeleton_player.h"
#include "engine/render/sprite.h"
#include "tests/support/test_engine.h"

namespace {

// Checks the shipped cat as content rather than as code. The fixture first registers a sprite
// provider that hands out blank sprites for names with a picture and null for the others, then
// installs the animation assets and gets the cat, so the provider is in place when the skeleton
// loads. Each test poses a fresh player at one moment of an animation and reads bone positions or
// shown attachments from it.
const std::filesystem::path kContent = TRICKSTER_CONTENT_DIR;

// A picture exists for NAME: an entry of the sprite manifest, or a drawn part beside the cat.
bool HasPicture(std::string_view name) {
  // Parsed once and kept for later calls. A missing file gives an empty object. Malformed JSON
  // does not throw here: it yields a discarded value, which is not an object, so the lookup goes
  // on to the SVG files.
  static const nlohmann::json manifest = [] {
    std::ifstream in(kContent / "assets/sprites.json");
    return in ? nlohmann::json::parse(in, nullptr, false, true) : nlohmann::json::object();
  }();
  return (manifest.is_object() && manifest.contains(name)) ||
         std::filesystem::exists(kContent / "assets/skeletons/parts" / (std::string(name) + ".svg"));
}

class CatContent : public ::testing::Test {
 protected:
  void SetUp() override {
    engine->GetAssets().SetProvider<eng::Sprite>([](std::string_view name) -> std::shared_ptr<eng::Sprite> {
      return HasPicture(name) ? std::make_shared<eng::Sprite>() : nullptr;
    });
    eng::InstallAnimationAssets(*engine);
    cat = engine->GetAssets().Get<eng::SkeletonData>("cat");
    ASSERT_NE(cat, nullptr);
  }
  // The cat posed by ANIMATION at TIME seconds.
  eng::SkeletonPlayer PosedAt(const char* animation, float time) {
    eng::SkeletonPlayer player(cat);
    const eng::Animation* a = cat->FindAnimation(animation);
    EXPECT_NE(a, nullptr) << animation;
    // The position is passed as a fraction of the length, so a time equal to the duration becomes
    // 1. The null check keeps a missing animation to a failed expectation instead of a crash.
    if (a) player.state.GoToAndStop(0, animation, time / a->duration);
    player.Pose();
    return player;
  }
  // Gives the attachment's name, not its sprite's, and an empty string when the slot shows
  // nothing.
  std::string Shown(const eng::SkeletonPlayer& p, const char* slot) {
    const eng::Attachment* a = p.skeleton.SlotAttachment(cat->FindSlot(slot));
    return a ? a->name : "";
  }

  testing_support::TestEngine engine;
  // Declared after the engine, so this reference is released before the engine is destroyed.
  std::shared_ptr<eng::SkeletonData> cat;
};

TEST_F(CatContent, IdleLoopsWithoutAJump) {
  const float duration = cat->FindAnimation("Idle")->duration;
  eng::SkeletonPlayer start = PosedAt("Idle", 0), end = PosedAt("Idle", duration);
  for (size_t b = 0; b < cat->bones.size(); ++b) {
    SCOPED_TRACE(cat->bones[b].name);
    EXPECT_NEAR(start.skeleton.BoneWorldRotation(b), end.skeleton.BoneWorldRotation(b), 1e-3);
    EXPECT_NEAR(start.skeleton.BoneWorldPosition(b).y, end.skeleton.BoneWorldPosition(b).y, 1e-4);
  }
}

TEST_F(CatContent, TickleLaughsThenSettles) {
  eng::SkeletonPlayer laughing = PosedAt("Tickle", 0.3f);
  EXPECT_EQ(Shown(laughing, "eyes"), "happy");
  EXPECT_EQ(Shown(laughing, "mouth"), "laugh");
  eng::SkeletonPlayer done = PosedAt("Tickle", cat->FindAnimation("Tickle")->duration);
  EXPECT_EQ(Shown(done, "eyes"), "open");
  EXPECT_NEAR(done.skeleton.BoneWorldRotation(cat->FindBone("body")), 0, 1e-3);
}

TEST_F(CatContent, HappyJumpsAndLands) {
  const int body = cat->FindBone("body");
  const float rest = PosedAt("Happy", 0).skeleton.BoneWorldPosition(body).y;
  eng::SkeletonPlayer peak = PosedAt("Happy", 0.45f);
  EXPECT_GT(peak.skeleton.BoneWorldPosition(body).y, rest + 1);
  EXPECT_EQ(Shown(peak, "eyes"), "happy");
  EXPECT_NEAR(PosedAt("Happy", cat->FindAnimation("Happy")->duration).skeleton.BoneWorldPosition(body).y, rest, 1e-4);
}

}  // namespace
