// The SkeletonRenderer component: binding from a template through the skeleton asset, playback
// on game time and by hand, and drawing slots back to front at their bones, tinted and mirrored.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/skeleton_renderer.h"
#include "engine/core/game_object.h"
#include "engine/scene/templates.h"
#include "tests/engine/anim/anim_content.h"
#include "tests/engine/anim/recording_context.h"
#include "tests/engine/anim/skeleton_fixture.h"

namespace {

// Runs the component inside an engine whose content is written by the test, so templates and
// skeletons go through the normal loading path. The fixture writes one skeleton and one template,
// and Spawn makes a new puppet from it. Playback tests step the engine and read the track. Drawing
// tests clear the tracks, set the pose by hand and draw into a recording context. The last tests
// write faulty content and check the error raised while instantiating.
class SkeletonRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    content.WriteJson("assets/skeletons/fixture.json", anim_test::SkeletonJson());
    content.Write("Puppet.json", R"({
      "position": [2, 0],
      "components": [{"type": "SkeletonRenderer", "skeleton": "fixture", "skin": "gold", "animation": "Wave",
                      "timeScale": 0.5, "color": [1, 1, 1, 0.5], "sortingOrder": 3}]
    })");
  }
  eng::SkeletonRenderer* Spawn() {
    return content.Engine()->Instantiate("Puppet")->GetComponent<eng::SkeletonRenderer>();
  }
  anim_test::AnimContent content;
};

TEST_F(SkeletonRendererTest, TemplateFieldsStartTheAnimation) {
  eng::SkeletonRenderer* r = Spawn();
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->sortingOrder, 3);
  EXPECT_EQ(r->GetSkeleton()->CurrentSkin().name, "gold");
  // Thirty steps make half a second, which is what the expected track time below is worked out
  // from.
  content.Engine().Step(30);
  eng::TrackEntry* entry = r->State()->Current(0);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->AnimationName(), "Wave");
  EXPECT_TRUE(entry->loop);
  EXPECT_NEAR(entry->trackTime, 0.25f, 1e-3);  // half a second at the state's time scale 0.5
}

// Sets an animation from its Update, which runs after the renderer's.
class LatePlayer : public eng::Component {
  ENG_COMPONENT(LatePlayer)
 public:
  eng::SkeletonRenderer* renderer = nullptr;
  // A mix duration of 0 switches at once. The fixture's default mix of 0.25 s would otherwise
  // blend from Wave, and the arm would not yet be at its full angle.
  void Update() override { renderer->State()->SetAnimation(0, "Hold90", true)->mixDuration = 0; }
};

TEST_F(SkeletonRendererTest, AnimationSetDuringTheFrameShowsThatFrame) {
  eng::SkeletonRenderer* r = Spawn();
  // Lets Wave start playing first, so the next step has to replace a running animation.
  content.Engine().Step();
  r->Object().AddComponent<LatePlayer>()->renderer = r;
  content.Engine().Step();
  // The setup angle of 10° plus the 90° held by the animation. Seeing it after one step means the
  // pose was taken after the late Update.
  EXPECT_NEAR(r->GetSkeleton()->BoneWorldRotation(r->GetSkeleton()->Data().FindBone("arm")), 100, 1e-3);
}

TEST_F(SkeletonRendererTest, SharesOneLoadedSkeleton) {
  // Two separate puppets are spawned, and the addresses of their data must be equal.
  EXPECT_EQ(&Spawn()->GetSkeleton()->Data(), &Spawn()->GetSkeleton()->Data());
}

TEST_F(SkeletonRendererTest, PausedGameTimeLeavesItToUpdateWith) {
  eng::SkeletonRenderer* r = Spawn();
  content.Engine().Step();
  const float before = r->State()->Current(0)->trackTime;
  content.Engine()->GetTime().timeScale = 0;
  content.Engine().Step(10);
  EXPECT_FLOAT_EQ(r->State()->Current(0)->trackTime, before);
  // Manual updates ignore the stopped game clock but still obey the state's own time scale: 0.2 s
  // at 0.5 advances the track by 0.1 s.
  r->UpdateWith(0.2f);
  EXPECT_NEAR(r->State()->Current(0)->trackTime, before + 0.1f, 1e-5);
}

TEST_F(SkeletonRendererTest, DrawsSlotsBackToFrontAtTheirBonesTintedAndMirrored) {
  eng::SkeletonRenderer* r = Spawn();
  // With no animation on the tracks, the pose and colours set below are what gets drawn.
  r->State()->ClearTracks();
  eng::Skeleton& skeleton = *r->GetSkeleton();
  skeleton.SetToSetupPose();
  skeleton.color = {1, 0.5f, 1, 0.5f};
  skeleton.GetPose().slots[skeleton.Data().FindSlot("arm")].color = {1, 1, 0.5f, 1};

  struct Case { bool flipX; float side; };
  for (Case c : {Case{false, 1}, Case{true, -1}}) {
    SCOPED_TRACE(c.flipX ? "mirrored" : "plain");
    skeleton.flipX = c.flipX;
    // Bone transforms are worked out again after flipX changes, before the draw that depends on
    // them.
    skeleton.UpdateWorldTransform();
    anim_test::RecordingContext ctx;
    r->Draw(ctx);
    // An assertion rather than an expectation, because the lines below index into the quads.
    ASSERT_EQ(ctx.Sprites(), (std::vector<std::string>{"spr_body_gold", "spr_arm", "spr_plain"}));
    // The arm bone sits at (1, 1) turned 10°; its attachment is 0.5 along it. The object is at x 2.
    const float a = 10 * eng::kDegToRad;
    const eng::Vec2 armCentre = ctx.quads[1].Centre();
    // Plain, the arm's centre is at 2 + 1.4924 = 3.4924; mirrored, at 2 - 1.4924 = 0.5076.
    // Mirroring turns about the object's own x, not the world's origin, and leaves y alone.
    EXPECT_NEAR(armCentre.x, 2 + c.side * (1 + 0.5f * std::cos(a)), 1e-4);
    EXPECT_NEAR(armCentre.y, 1 + 0.5f * std::sin(a), 1e-4);
    EXPECT_EQ(ctx.quads[1].color, (eng::Color{1, 0.5f, 0.5f, 0.25f}));  // renderer × skeleton × slot
    // The body slot keeps its white setup colour, so only the renderer's and the skeleton's tints
    // multiply: alpha is 0.5 × 0.5 = 0.25.
    EXPECT_EQ(ctx.quads[0].color, (eng::Color{1, 0.5f, 1, 0.25f}));
  }
}

TEST_F(SkeletonRendererTest, HiddenAndTransparentSlotsDrawNothing) {
  eng::SkeletonRenderer* r = Spawn();
  r->State()->ClearTracks();
  eng::Skeleton& skeleton = *r->GetSkeleton();
  skeleton.GetPose().slots[skeleton.Data().FindSlot("face")].attachment = -1;
  // The arm still has an attachment; zero alpha alone must be enough to skip it.
  skeleton.GetPose().slots[skeleton.Data().FindSlot("arm")].color.a = 0;
  anim_test::RecordingContext ctx;
  r->Draw(ctx);
  EXPECT_EQ(ctx.Sprites(), (std::vector<std::string>{"spr_body_gold"}));
}

TEST_F(SkeletonRendererTest, BrokenSkeletonFileFailsTheTemplateNamingBoth) {
  content.Write("assets/skeletons/broken.json", R"({"bones": [{"name": "root"}, {"name": "leg", "parent": "hip"}]})");
  content.Write("Broken.json", R"({"components": [{"type": "SkeletonRenderer", "skeleton": "broken"}]})");
  try {
    content.Engine()->Instantiate("Broken");
    FAIL() << "no error";
  } catch (const eng::TemplateError& e) {
    const std::string message = e.what();
    // The loader's message has to survive inside the template error, so that one text leads from
    // the template to the field and on to the faulty bone.
    EXPECT_NE(message.find("Broken.json"), std::string::npos) << message;
    EXPECT_NE(message.find("field \"skeleton\""), std::string::npos) << message;
    EXPECT_NE(message.find("assets/skeletons/broken.json: bones[1] (leg).parent: no bone \"hip\""), std::string::npos)
        << message;
  }
}

TEST_F(SkeletonRendererTest, UnknownSkeletonFailsTheTemplate) {
  // No skeleton file is written under this name, so the lookup itself fails rather than the
  // parsing.
  content.Write("Missing.json", R"({"components": [{"type": "SkeletonRenderer", "skeleton": "ghost"}]})");
  try {
    content.Engine()->Instantiate("Missing");
    FAIL() << "no error";
  } catch (const eng::TemplateError& e) {
    EXPECT_NE(std::string(e.what()).find("unknown skeleton \"ghost\""), std::string::npos) << e.what();
  }
}

}  // namespace
