// SkeletonAnimController: cuts between animations, completion callbacks of replaced and looping
// entries, delays, frozen poses, queues, skins of the scene and interface skeletons, fades,
// real-time playback while the game stands still, and events handed to an AnimationEventController.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/skeleton.h"
#include "engine/anim/skeleton_renderer.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/shop/animation_event_controller.h"
#include "game/shop/skeleton_anim_controller.h"
#include "tests/engine/anim/anim_content.h"
#include "tests/game/support/game_test.h"

namespace {

// A puppet with one arm. Its arm angle (added to a setup angle of 0) shows what plays:
//   open  2 s: 0° → 90°, straight.
//   Jump  1 s: held at 30°, event "land" (int 7) at 0.5 s.
//   Wave  1 s: held at -40°.
//   Run   0.5 s, for looping.
// The skeleton's own mix is 0.25 s; skin "gold" swaps the body picture.
constexpr const char* kPuppet = R"({
  "mix": 0.25,
  "bones": [{"name": "root"}, {"name": "arm", "y": 1}],
  "slots": [{"name": "body", "attachment": "body"}, {"name": "arm", "bone": "arm", "attachment": "arm"}],
  "skins": {"default": {"body": {"body": "spr_body"}, "arm": {"arm": "spr_arm"}},
            "gold": {"body": {"body": "spr_body_gold"}}},
  "animations": {
    "open": {"bones": {"arm": {"rotate": [{"t": 0, "a": 0}, {"t": 2, "a": 90}]}}},
    "Jump": {"duration": 1, "bones": {"arm": {"rotate": [{"a": 30}]}}, "events": [{"t": 0.5, "name": "land", "int": 7}]},
    "Wave": {"duration": 1, "bones": {"arm": {"rotate": [{"a": -40}]}}},
    "Run": {"duration": 0.5, "bones": {"arm": {"rotate": [{"t": 0, "a": 0}, {"t": 0.5, "a": 20}]}}}
  }
})";

// The scene puppet carries the controller; a second puppet sits in an interface canvas.
constexpr const char* kStage = R"({
  "children": [
    {"name": "Puppet", "components": [
      {"type": "SkeletonRenderer", "skeleton": "puppet", "sortingOrder": 1},
      {"type": "SkeletonAnimController", "animatorGraphic": "Screen/Puppet"}]},
    {"name": "Screen", "components": [{"type": "Canvas"}], "children": [
      {"name": "Puppet", "components": [{"type": "SkeletonRenderer", "skeleton": "puppet"}]}]}
  ]
})";

// Sets up two puppets with the same skeleton data but separate states, so a test can tell which
// one the controller drove: the scene puppet by default, the one under the canvas once isGraphic
// is set.
class SkeletonAnimControllerTest : public testing_support::GameTest {
 protected:
  void SetUp() override {
    // Both files must exist before the stage is instantiated, because the stage refers to the
    // puppet's skeleton by name.
    content.Write("assets/skeletons/puppet.json", kPuppet);
    content.Write("Stage.json", kStage);
    eng::GameObject* stage = content.Engine()->Instantiate("Stage");
    controller = stage->Find("Puppet")->GetComponent<game::SkeletonAnimController>();
    scene = stage->Find("Puppet")->GetComponent<eng::SkeletonRenderer>();
    graphic = stage->Find("Screen/Puppet")->GetComponent<eng::SkeletonRenderer>();
    Step();
  }
  void Step(int frames = 1) { content.Engine().Step(frames); }
  void Run(double seconds) { content.Engine().RunFor(seconds); }
  // The root bone is never rotated, so the arm's world angle equals the angle in the animation and
  // can be compared with it directly. The renderer must have its skeleton loaded, as it is used
  // without a check.
  static float Arm(eng::SkeletonRenderer* r) {
    eng::Skeleton& s = *r->GetSkeleton();
    return s.BoneWorldRotation(s.Data().FindBone("arm"));
  }
  float Arm() const { return Arm(scene); }

  anim_test::AnimContent content;
  game::SkeletonAnimController* controller = nullptr;
  eng::SkeletonRenderer* scene = nullptr;
  eng::SkeletonRenderer* graphic = nullptr;
};

TEST_F(SkeletonAnimControllerTest, FindsItsOwnRendererWhenTheTemplateLeavesItOut) {
  // The stage names the interface puppet but no scene renderer, so the controller has to take the
  // one on its own object.
  EXPECT_EQ(controller->GetSkeleton(), scene);
  EXPECT_EQ(controller->CurrentAnimationName(), "");
  // Setting the name starts the animation; the name read back is that of the current track entry.
  controller->SetCurrentAnimationName("Wave");
  EXPECT_EQ(controller->CurrentAnimationName(), "Wave");
}

TEST_F(SkeletonAnimControllerTest, ReplacedEntryNeverCompletesAndTheNextCutsInAtOnce) {
  int jumpEnds = 0, waveEnds = 0;
  controller->PlayAnim("Jump", false, false, 0, [&] { ++jumpEnds; });
  // Stops halfway through the one-second jump, so its end has not been reached when the wave
  // replaces it.
  Run(0.5);
  eng::TrackEntryPtr wave = controller->PlayAnim("Wave", false, false, 0, [&] { ++waveEnds; });
  ASSERT_NE(wave, nullptr);
  EXPECT_EQ(wave->mixDuration, 0) << "a cut, though the skeleton mixes by default";
  Step();
  EXPECT_NEAR(Arm(), -40, 1e-3) << "the new pose shows in the very next frame";
  // No previous entry is kept for blending, which is what separates a cut from a very short fade.
  EXPECT_EQ(wave->MixingFrom(), nullptr);
  // Twice the length of the wave, and past the time the jump would have ended. One completion
  // shows that an entry that does not loop reports its end once, even if it stays current.
  Run(2);
  EXPECT_EQ(jumpEnds, 0);
  EXPECT_EQ(waveEnds, 1);
}

TEST_F(SkeletonAnimControllerTest, MixingWithThePreviousUsesTheSkeletonsMix) {
  controller->PlayAnim("Jump", false);
  Step();
  // The third argument asks for the blend. The skeleton's 0.25 s is then used in place of the zero
  // of a cut.
  eng::TrackEntryPtr wave = controller->PlayAnim("Wave", false, true);
  EXPECT_FLOAT_EQ(wave->mixDuration, 0.25f);
  Step();
  // A single frame is a small part of the 0.25 s mix, so the arm is still on its way from 30 to
  // -40 degrees.
  EXPECT_GT(Arm(), -40) << "still fading in from the jump";
}

TEST_F(SkeletonAnimControllerTest, LoopingCompletionRunsAtEveryLoop) {
  int ends = 0;
  controller->PlayAnim("Run", true, false, 0, [&] { ++ends; });
  // Loops of 0.5 s end at 0.5, 1.0 and 1.5 s. The extra 0.1 s keeps the check away from the third
  // end, where rounding of frame times could decide the count.
  Run(1.6);
  EXPECT_EQ(ends, 3);
}

TEST_F(SkeletonAnimControllerTest, DelayHoldsTheFirstPoseOfTheNewAnimation) {
  // A wave at -40 degrees goes first so that the pose held during the delay shows which animation
  // it belongs to; the first pose of open is 0.
  controller->PlayAnim("Wave", true);
  Run(0.2);
  controller->PlayAnim("open", false, false, 0.5f);
  EXPECT_EQ(controller->CurrentAnimationName(), "open") << "current at once";
  Run(0.4);
  EXPECT_NEAR(Arm(), 0, 1e-3) << "the first pose of open, not the wave";
  Run(1.1);  // 1 s past the delay: halfway through open
  // 1.5 s in all less the 0.5 s delay leaves 1 s of open. It turns by 45 degrees a second, or 0.75
  // a frame, so the tolerance allows about two frames.
  EXPECT_NEAR(Arm(), 45, 1.5);
}

TEST_F(SkeletonAnimControllerTest, GoToAndStopFreezesAtAFractionOfTheDuration) {
  controller->GoToAndStop("open", 0.5f);
  Step();
  EXPECT_NEAR(Arm(), 45, 1e-3) << "the pose at 1 s of 2";
  Run(1);
  EXPECT_NEAR(Arm(), 45, 1e-3) << "frozen";
}

TEST_F(SkeletonAnimControllerTest, QueuedAnimationFollowsAfterItsDelayWithItsMix) {
  controller->PlayAnim("Jump", false);
  eng::TrackEntryPtr next = controller->AddAnimToQueue("Wave", false, 0.5f);
  ASSERT_NE(next, nullptr);
  // A queued entry gets a mix of 0.2 s, neither the cut of PlayAnim nor the skeleton's own 0.25.
  EXPECT_FLOAT_EQ(next->mixDuration, 0.2f);
  // The jump lasts 1 s and the delay adds 0.5, so the wave is due at 1.5 s. The checks at 1.4 and
  // 1.6 s stand on either side of it.
  Run(1.4);
  EXPECT_EQ(controller->CurrentAnimationName(), "Jump") << "the wait starts when the jump has ended";
  Run(0.2);
  EXPECT_EQ(controller->CurrentAnimationName(), "Wave");
}

TEST_F(SkeletonAnimControllerTest, SkinsAndTimeScaleGoToTheGraphicWhenAsked) {
  controller->ChangeSkin("gold");
  EXPECT_EQ(scene->GetSkeleton()->CurrentSkin().name, "gold");
  EXPECT_EQ(graphic->GetSkeleton()->CurrentSkin().name, "default");

  // The switch is read at each call, so it redirects whatever comes after it and leaves what was
  // already done to the scene puppet as it was.
  controller->isGraphic = true;
  controller->ChangeSkin("gold");
  controller->SetTimeScale(0.5f);
  controller->PlayAnim("open", false);
  EXPECT_EQ(graphic->GetSkeleton()->CurrentSkin().name, "gold");
  EXPECT_FLOAT_EQ(graphic->State()->timeScale, 0.5f);
  EXPECT_FLOAT_EQ(scene->State()->timeScale, 1);
  EXPECT_EQ(graphic->State()->Current(0)->AnimationName(), "open");
  // Nothing has been played on the scene puppet in this test, so any entry here would mean that a
  // call meant for the graphic had reached it too.
  EXPECT_EQ(scene->State()->Current(0), nullptr);

  eng::log::Capture log;
  controller->ChangeSkin("plaid");
  EXPECT_EQ(graphic->GetSkeleton()->CurrentSkin().name, "gold") << "an unknown skin changes nothing";
  EXPECT_TRUE(log.Contains("no skin \"plaid\""));
}

TEST_F(SkeletonAnimControllerTest, StopAllAnimationsKeepsTheLastPoseUnlessAskedToReset) {
  controller->PlayAnim("Wave", true);
  Step();
  controller->StopAllAnimations();
  Step();
  // The track is empty, yet the arm stays at -40: clearing the track does not touch the bones.
  EXPECT_EQ(scene->State()->Current(0), nullptr);
  EXPECT_NEAR(Arm(), -40, 1e-3);
  // No frame is stepped after this call, so the reset has to move the bones itself.
  controller->StopAllAnimations(true);
  EXPECT_NEAR(Arm(), 0, 1e-3) << "the setup pose, at once";
}

TEST_F(SkeletonAnimControllerTest, SetUpPoseAppliesTheStateAtOnce) {
  // Only the track is set here; the bones follow when a frame applies it. A fraction of 1 means
  // the last pose, 90 degrees, and does not wrap round to the start.
  controller->GoToAndStop("open", 1);
  EXPECT_NEAR(Arm(), 0, 1e-3) << "not posed before the frame ends";
  // For callers that need the bones in place within the same frame, such as to read a position
  // from them.
  controller->SetUpPose();
  EXPECT_NEAR(Arm(), 90, 1e-3);
}

TEST_F(SkeletonAnimControllerTest, FlipAndDrawOrder) {
  controller->FlipX(true);
  EXPECT_TRUE(scene->GetSkeleton()->flipX);
  controller->FlipX(false);
  EXPECT_FALSE(scene->GetSkeleton()->flipX);
  controller->SetDrawOrder(7);
  EXPECT_EQ(scene->sortingOrder, 7);
}

TEST_F(SkeletonAnimControllerTest, FadeChangesOnlyTheAlphaOfTheShownSkeleton) {
  // Uneven colour values, so that a fade that touched red, green or blue would show.
  scene->GetSkeleton()->color = {1, 0.5f, 0.25f, 1};
  // The target alpha comes first, then the seconds. From 1 to 0.2 in one second passes 0.6 at the
  // half, and after the end the value must be exactly 0.2.
  controller->Fade(0.2f, 1);
  Run(0.5);
  EXPECT_NEAR(scene->GetSkeleton()->color.a, 0.6f, 0.03f);
  Run(0.6);
  EXPECT_EQ(scene->GetSkeleton()->color, (eng::Color{1, 0.5f, 0.25f, 0.2f}));
  EXPECT_FLOAT_EQ(scene->color.a, 1) << "the renderer's own tint is left alone";

  // For the interface puppet the fade works on the renderer's colour and leaves the skeleton's
  // alone, the opposite of the scene puppet.
  controller->isGraphic = true;
  controller->Fade(0, 0.5f);
  Run(0.6);
  EXPECT_FLOAT_EQ(graphic->color.a, 0);
  EXPECT_FLOAT_EQ(graphic->GetSkeleton()->color.a, 1);
}

TEST_F(SkeletonAnimControllerTest, IgnoringTheTimeScaleKeepsPlayingInRealTimeWhilePaused) {
  controller->PlayAnim("open", false);
  Run(0.5);
  const float before = Arm();
  // The engine still steps frames at a scale of zero, but they bring no game time, so the
  // animation has nothing to advance by.
  content.Engine()->GetTime().timeScale = 0;
  Run(0.5);
  EXPECT_NEAR(Arm(), before, 1e-3) << "without the switch a paused game holds the pose";

  controller->IgnoreTimescale = true;
  Run(0.5);
  // Half a second at 45 degrees a second is 22.5. Counting from the start of the pause would give
  // 45, since half a second had already gone by before the switch was set.
  EXPECT_NEAR(Arm(), before + 22.5f, 1) << "half a second of real time, not the pause before it";
  EXPECT_NEAR(controller->deltaTime, 1.0f / 60, 1e-4);

  // Kept to show that the real-time clock is not read while the game runs. The value therefore
  // goes stale and must not be used for the first step of the next pause.
  const float recorded = controller->lastRecordTime;
  content.Engine()->GetTime().timeScale = 1;
  Run(0.5);
  EXPECT_FLOAT_EQ(controller->lastRecordTime, recorded) << "game time plays it again, unrecorded";
  content.Engine()->GetTime().timeScale = 0;
  const float atPause = Arm();
  Step();
  // One frame at 45 degrees a second is 0.75. Measured from the stale record, the half second
  // already played in game time would be added a second time.
  EXPECT_NEAR(Arm(), atPause + 0.75f, 0.05f) << "a new pause starts from its own first frame";
}

TEST_F(SkeletonAnimControllerTest, EventsOfPlayedAnimationsReachTheEventController) {
  std::vector<int> heard;
  // Joins the puppet after its first frame, so the skeleton controller cannot depend on having
  // found it at start-up.
  auto* events = controller->Object().AddComponent<game::AnimationEventController>();
  controller->PlayAnim("Jump", false);
  // Long enough to pass the event at 0.5 s. With no callback set it is neither an error nor kept
  // for later, so it is missing from the final list.
  Run(0.7);
  EXPECT_TRUE(heard.empty()) << "nobody listening: dropped";
  events->EventCallback = [&](int state) { heard.push_back(state); };
  controller->PlayAnim("Jump", false);
  Run(0.7);
  // A queued entry must be connected to the events as a played one is; the second 7 comes from
  // this one.
  controller->AddAnimToQueue("Jump", false);
  Run(1.2);
  EXPECT_EQ(heard, (std::vector<int>{7, 7}));
}

TEST_F(SkeletonAnimControllerTest, UnknownAnimationPlaysNothing) {
  eng::log::Capture log;
  // The result is null, so callers must check it before they use the entry. The completion
  // callback must not run either, as nothing was started that could end.
  EXPECT_EQ(controller->PlayAnim("Fly", true, false, 0, [] { FAIL(); }), nullptr);
  Run(1);
  EXPECT_EQ(controller->CurrentAnimationName(), "");
}

}  // namespace
