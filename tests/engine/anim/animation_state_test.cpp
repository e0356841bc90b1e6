// Track semantics of the skeletal animation state: completion, replacement, delays, queueing,
// freezing at a fraction, cross-fades, events, layering and what clearing leaves behind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/animation_state.h"
#include "engine/anim/skeleton.h"
#include "engine/core/log.h"
#include "engine/tween/ease.h"
#include "tests/engine/anim/skeleton_fixture.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;
// The arm's rotation in the setup pose. Animated angles add to it, so a key of 30° reads as 40°.
constexpr float kArmSetup = 10;

class AnimationStateTest : public ::testing::Test {
 protected:
  // Has to stay the first member: the skeleton, the state and both bone indices are initialised
  // from it, in declaration order.
  std::shared_ptr<eng::SkeletonData> data = anim_test::LoadSkeleton();
  eng::Skeleton skeleton{data};
  eng::AnimationState state{data};
  int arm = data->FindBone("arm");
  int body = data->FindBone("body");

  // Runs the state for SECONDS in 60 Hz steps, posing after each.
  void Run(float seconds) {
    // The small margin keeps rounding in the summed steps from adding one more: Run(0.5f) makes 30
    // steps.
    for (float t = 0; t < seconds - 1e-4f; t += kStep) Pose(kStep);
  }
  // A delta of 0 poses the skeleton again without moving time. The world transform comes last
  // because ArmRotation reads world values.
  void Pose(float delta) {
    state.Update(delta);
    state.Apply(skeleton);
    skeleton.UpdateWorldTransform();
  }
  float ArmRotation() const { return skeleton.BoneWorldRotation(arm); }
  std::string Attachment(const char* slot) const {
    const eng::Attachment* a = skeleton.SlotAttachment(data->FindSlot(slot));
    return a ? a->name : "";
  }
};

// Appends "<animation>.<notice>" for every callback of ENTRY.
void Journal(const eng::TrackEntryPtr& entry, std::vector<std::string>& log) {
  const std::string name = entry->AnimationName();
  entry->onStart = [&log, name](eng::TrackEntry&) { log.push_back(name + ".start"); };
  entry->onComplete = [&log, name](eng::TrackEntry&) { log.push_back(name + ".complete"); };
  entry->onInterrupt = [&log, name](eng::TrackEntry&) { log.push_back(name + ".interrupt"); };
  entry->onEnd = [&log, name](eng::TrackEntry&) { log.push_back(name + ".end"); };
}

TEST_F(AnimationStateTest, ReplacedEntryNeverCompletes) {
  std::vector<std::string> log;
  // The callbacks are attached after SetAnimation has returned, yet the start notice is expected
  // in the log, so it has to be delivered later than that call.
  Journal(state.SetAnimation(0, "Wave", false), log);
  Run(0.5f);
  Journal(state.SetAnimation(0, "Hold90", false), log);  // mixes over the default 0.25 s
  Run(3);
  // Wave is replaced at 0.5 s, short of its 1 s length, so it has no complete. Its end follows
  // Hold90's start because it keeps fading out underneath until the mix is over.
  EXPECT_EQ(log, (std::vector<std::string>{"Wave.start", "Wave.interrupt", "Hold90.start", "Wave.end",
                                           "Hold90.complete"}));
}

TEST_F(AnimationStateTest, CompletesAtTheEndOfEveryLoopOnlyWhenLooping) {
  struct Case { bool loop; int completions; };
  for (Case c : {Case{true, 3}, Case{false, 1}}) {
    SCOPED_TRACE(c.loop ? "looping" : "once");
    state.ClearTracks();
    int completions = 0;
    eng::TrackEntryPtr wave = state.SetAnimation(0, "Wave", c.loop);
    wave->onComplete = [&](eng::TrackEntry&) { ++completions; };
    Run(0.9f);
    EXPECT_FALSE(wave->IsComplete());
    // Brings the total to 3.5 s, past the loop ends at 1, 2 and 3 s. Played once, the same time
    // gives a single completion.
    Run(2.6f);
    EXPECT_EQ(completions, c.completions);
    EXPECT_TRUE(wave->IsComplete());
  }
}

TEST_F(AnimationStateTest, OneLongStepCompletesEveryLoopItSpans) {
  int completions = 0;
  state.SetAnimation(0, "Wave", true)->onComplete = [&](eng::TrackEntry&) { ++completions; };
  // One update crosses the ends at 1, 2 and 3 s, and each of them has to be reported.
  state.Update(3.5f);
  EXPECT_EQ(completions, 3);
}

TEST_F(AnimationStateTest, DelayOnTheCurrentEntryHoldsItsFirstPose) {
  state.SetAnimation(0, "Hold90", true);
  Run(0.5f);
  eng::TrackEntryPtr wave = state.SetAnimation(0, "Wave", false);
  // Without a mix the angle is Wave's alone, with nothing of Hold90 blended in.
  wave->mixDuration = 0;
  wave->delay = 0.5f;
  Run(0.3f);
  EXPECT_NEAR(ArmRotation(), kArmSetup + 30, 1e-3);  // Wave's first frame, not Hold90's pose
  EXPECT_FLOAT_EQ(wave->trackTime, 0);
  Run(0.45f);  // 0.25 s past the delay
  // Wave turns 60° a second from 30°, so 0.25 s adds 15° and the arm stands at 55°.
  EXPECT_NEAR(ArmRotation(), kArmSetup + 30 + 60 * 0.25f, 0.5f);
}

TEST_F(AnimationStateTest, QueuedOnAnEmptyTrackShowsTheSetupPoseUntilItsDelayPasses) {
  eng::TrackEntryPtr wave = state.AddAnimation(0, "Wave", false, 0.5f);
  Run(0.3f);
  // While it waits, the entry is only queued, and the track has no current entry.
  EXPECT_EQ(state.Current(0), nullptr);
  EXPECT_NEAR(ArmRotation(), kArmSetup, 1e-3);
  Run(0.25f);
  ASSERT_EQ(state.Current(0), wave.get());
  EXPECT_NEAR(wave->trackTime, 0.05f, kStep);  // started from its first frame once the wait was over
  // Uses the entry's real time, not the nominal 0.05 s, so the tolerance can be much tighter than
  // one step.
  EXPECT_NEAR(ArmRotation(), kArmSetup + 30 + 60 * wave->trackTime, 1e-3);
}

TEST_F(AnimationStateTest, QueuedBehindAnotherStartsOnThatEntrysClock) {
  struct Case { const char* name; float delay; float startsAt; };
  // A delay of 0 waits for the end of the loop at 1 s, a negative one counts back from that end (1
  // - 0.25 = 0.75), and a positive one counts from the start of the previous entry.
  for (Case c : {Case{"after the loop", 0, 1.0f}, Case{"early", -0.25f, 0.75f}, Case{"fixed", 0.4f, 0.4f}}) {
    SCOPED_TRACE(c.name);
    state.ClearTracks();
    eng::TrackEntryPtr wave = state.SetAnimation(0, "Wave", true);
    float interruptedAt = -1;
    int completions = 0;
    wave->onInterrupt = [&](eng::TrackEntry& e) { interruptedAt = e.trackTime; };
    wave->onComplete = [&](eng::TrackEntry&) { ++completions; };
    Run(0.2f);
    eng::TrackEntryPtr next = state.AddAnimation(0, "Hold90", false, c.delay);
    // Stops two steps short of the expected start; the four steps below then end two steps past
    // it.
    Run(c.startsAt - 0.2f - 2 * kStep);
    EXPECT_EQ(state.Current(0), wave.get());  // the previous entry plays on while it waits
    EXPECT_EQ(state.Queued(0), std::vector<eng::TrackEntry*>{next.get()});
    Run(4 * kStep);
    EXPECT_EQ(state.Current(0), next.get());
    EXPECT_TRUE(state.Queued(0).empty());
    // The interrupt belongs to the first step that reaches the start, so it comes less than a step
    // late, apart from rounding.
    EXPECT_GE(interruptedAt, c.startsAt);
    EXPECT_LT(interruptedAt, c.startsAt + kStep + 1e-4f);
    // Only the case that waits for 1 s lets Wave finish a loop before it is replaced.
    EXPECT_EQ(completions, c.startsAt >= 1.0f ? 1 : 0);
    // The step that started it counts in full: the new entry is exactly as far past its start
    // as the old one (still fading out underneath) is past the starting point.
    EXPECT_NEAR(next->trackTime, wave->trackTime - c.startsAt, 1e-4);
  }
}

TEST_F(AnimationStateTest, GoToAndStopShowsThePoseAtTheFraction) {
  // Curve: 0° easing in to 90° over the first second, straight to 30° over the next.
  struct Case { float fraction; float expected; };
  // A quarter of the 2 s curve is 0.5 s, half of the eased first second. Quadratic easing gives
  // 0.25 there, so 22.5°.
  const float inQuarter = 90 * eng::ApplyEase(eng::Ease::InQuad, 0.5f);
  // A fraction of 0.75 is 1.5 s, halfway from 90° down to 30°, hence 60°.
  for (Case c : {Case{0, 0}, Case{0.25f, inQuarter}, Case{0.5f, 90}, Case{0.75f, 60}, Case{1, 30}}) {
    SCOPED_TRACE(c.fraction);
    eng::TrackEntryPtr entry = state.GoToAndStop(0, "Curve", c.fraction);
    Pose(0);
    EXPECT_NEAR(ArmRotation(), kArmSetup + c.expected, 1e-3);
    Run(1);
    EXPECT_NEAR(ArmRotation(), kArmSetup + c.expected, 1e-3);  // frozen
    // The entry's time is in seconds, so the fraction is scaled by the curve's 2 s.
    EXPECT_FLOAT_EQ(entry->trackTime, c.fraction * 2);
  }
}

TEST_F(AnimationStateTest, MixBlendsFromThePreviousPose) {
  state.SetAnimation(0, "Hold30", true);
  Pose(kStep);
  eng::TrackEntryPtr next = state.SetAnimation(0, "Hold90", true);
  next->mixDuration = 0.5f;
  // Half of the 0.5 s mix: halfway between 30° and 90° is 60°.
  Pose(0.25f);
  EXPECT_NEAR(ArmRotation(), kArmSetup + 60, 1e-3);
  // Only Hold30 lifts the body: halfway back to the setup height.
  EXPECT_NEAR(skeleton.BoneWorldPosition(body).y, 1 + 2 * 0.5f, 1e-4);
  EXPECT_NE(next->MixingFrom(), nullptr);
  Pose(0.25f);
  EXPECT_NEAR(ArmRotation(), kArmSetup + 90, 1e-3);
  EXPECT_NEAR(skeleton.BoneWorldPosition(body).y, 1, 1e-4);
  // The old entry is let go once the mix has run its full time.
  EXPECT_EQ(next->MixingFrom(), nullptr);
}

TEST_F(AnimationStateTest, MixTakesTheShorterWayRound) {
  eng::Pose from = data->SetupPose(), to = data->SetupPose();
  // From 170° to -170° it is 20° by way of 180° but 340° the other way. A plain average would give
  // 0°.
  from.bones[arm].rotation = 170;
  to.bones[arm].rotation = -170;
  EXPECT_NEAR(eng::Pose::Blend(from, to, 0.5f).bones[arm].rotation, 180, 1e-3);
}

TEST_F(AnimationStateTest, EventsFireOncePerPassIncludingTheFirstFrame) {
  std::vector<float> at;
  state.SetAnimation(0, "Wave", true)->onEvent = [&](eng::TrackEntry& e, const eng::AnimationEvent& ev) {
    EXPECT_EQ(ev.name, "tick");
    at.push_back(e.trackTime);
  };
  // Ticks fall at 0 and 0.5 s of each 1 s pass, so 2.25 s holds five: 0, 0.5, 1, 1.5 and 2. The
  // track time runs on across loops.
  Run(2.25f);
  ASSERT_EQ(at.size(), 5u);
  for (size_t i = 0; i < at.size(); ++i) EXPECT_NEAR(at[i], 0.5f * i, kStep + 1e-4f);
}

TEST_F(AnimationStateTest, CompletionCallbackMayChainTheNextAnimation) {
  std::vector<std::string> log;
  eng::TrackEntryPtr wave = state.SetAnimation(0, "Wave", false);
  Journal(wave, log);
  // Takes the place of the callback Journal has just set, so it has to log the completion itself;
  // the other three notices stay as they were.
  wave->onComplete = [&](eng::TrackEntry&) {
    log.push_back("Wave.complete");
    Journal(state.SetAnimation(0, "Smile", false), log);
  };
  // Wave ends at 1 s, which leaves Smile about 0.6 s: enough to pass its face key and for Wave's
  // fade to finish.
  Run(1.6f);
  ASSERT_NE(state.Current(0), nullptr);
  EXPECT_EQ(state.Current(0)->AnimationName(), "Smile");
  EXPECT_EQ(log, (std::vector<std::string>{"Wave.start", "Wave.complete", "Wave.interrupt", "Smile.start", "Wave.end"}));
  EXPECT_EQ(Attachment("face"), "happy");
}

TEST_F(AnimationStateTest, ReplacingFromACallbackDropsCompletionsNotYetDelivered) {
  int completions = 0;
  state.SetAnimation(0, "Wave", true)->onComplete = [&](eng::TrackEntry&) {
    ++completions;
    state.SetAnimation(0, "Hold90", true);
  };
  state.Update(3.5f);  // three loops in one step: the first completion replaces the entry
  // The ends at 2 and 3 s belonged to the replaced entry, so they are not counted.
  EXPECT_EQ(completions, 1);
}

TEST_F(AnimationStateTest, HigherTracksOverrideOnlyWhatTheyKey) {
  state.SetAnimation(0, "Hold30", true);
  state.SetAnimation(1, "Smile", false);
  Run(0.75f);
  // Smile on track 1 has no key for the arm, so Hold30 shows through from track 0.
  EXPECT_NEAR(ArmRotation(), kArmSetup + 30, 1e-3);
  EXPECT_EQ(Attachment("face"), "happy");
  // With no mix the higher track takes the arm over at the very next pose, even one with a delta
  // of 0.
  state.SetAnimation(1, "Hold90", true)->mixDuration = 0;
  Pose(0);
  EXPECT_NEAR(ArmRotation(), kArmSetup + 90, 1e-3);
}

TEST_F(AnimationStateTest, AttachmentKeysLeaveThePoseAloneBeforeTheirFirstKey) {
  state.SetAnimation(0, "Smile", false);
  Run(0.25f);
  // Until the key is reached, the slot keeps the attachment of the setup pose.
  EXPECT_EQ(Attachment("face"), "plain");
  Run(0.5f);
  EXPECT_EQ(Attachment("face"), "happy");
}

TEST_F(AnimationStateTest, DrawOrderFollowsItsKeys) {
  const int bodySlot = data->FindSlot("body"), armSlot = data->FindSlot("arm"), face = data->FindSlot("face");
  struct Case { float at; std::vector<int> order; };
  for (Case c : {Case{0.25f, {bodySlot, armSlot, face}}, Case{0.75f, {armSlot, bodySlot, face}},
                 Case{1.25f, {armSlot, face, bodySlot}}, Case{1.75f, {bodySlot, armSlot, face}}}) {
    SCOPED_TRACE(c.at);
    // Shuffle lasts 2 s, so halving the time in seconds gives the fraction.
    state.GoToAndStop(0, "Shuffle", c.at / 2);
    Pose(0);
    EXPECT_EQ(skeleton.GetPose().drawOrder, c.order);
  }
}

TEST_F(AnimationStateTest, ClearingKeepsTheLastPoseUntilSetupPoseIsAsked) {
  state.SetAnimation(0, "Hold90", true);
  Run(0.1f);
  state.ClearTracks();
  // With no entry on any track, applying the state writes nothing to the bones.
  Run(0.1f);
  EXPECT_NEAR(ArmRotation(), kArmSetup + 90, 1e-3);
  skeleton.SetToSetupPose();
  // The angle is read from world values, which follow the setup pose only after this update.
  skeleton.UpdateWorldTransform();
  EXPECT_NEAR(ArmRotation(), kArmSetup, 1e-3);
}

TEST_F(AnimationStateTest, TimeScalesMultiply) {
  state.timeScale = 2;
  eng::TrackEntryPtr wave = state.SetAnimation(0, "Wave", true);
  wave->timeScale = 0.25f;
  Run(1);
  // One second at 2 × 0.25 moves the track by 0.5 s.
  EXPECT_NEAR(wave->trackTime, 0.5f, 1e-3);
}

TEST_F(AnimationStateTest, AnimationWithoutKeysCompletesOnce) {
  int completions = 0;
  // Looping is asked for on purpose: without keys there is no pass to repeat, and the completion
  // must not come again with every step.
  state.SetAnimation(0, "Empty", true)->onComplete = [&](eng::TrackEntry&) { ++completions; };
  Run(1);
  EXPECT_EQ(completions, 1);
}

TEST_F(AnimationStateTest, UnknownAnimationIsRefused) {
  eng::log::Capture capture;
  EXPECT_EQ(state.SetAnimation(0, "Dance", true), nullptr);
  EXPECT_TRUE(capture.Contains("skeleton \"fixture\" has no animation \"Dance\""));
  EXPECT_EQ(state.AddAnimation(0, "Dance", true, 0), nullptr);
  // Neither refused call may leave an entry behind, playing or queued.
  EXPECT_FALSE(state.HasEntries());
}

}  // namespace
