// CharAnimController: states by name and by random variant, triggers it remembers and clears, a
// paused pose, and the ragdoll it collects, lets fall and stands up again.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "game/shop/char_anim_controller.h"
#include "tests/engine/anim/anim_content.h"
#include "tests/game/support/game_test.h"

namespace {

using game::CharacterAnimationState;

// A runner with three run variants, one idle, a wave that its trigger starts, and a two-second
// reach whose arm angle tells the time in it. Two limbs with bodies make its ragdoll.
constexpr const char* kRunner = R"({
  "components": [
    {"type": "Animator", "controller": {
      "entry": "idle00",
      "clips": {"reach": {"tracks": {"Arm": {"rotation": [{"t": 0, "v": 0}, {"t": 2, "v": 90}]}}}},
      "states": {
        "idle00": {"clip": null, "transitions": [{"to": "wave", "trigger": "hello"}]},
        "run00": {"clip": null}, "run01": {"clip": null}, "run02": {"clip": null},
        "wave": {"clip": null}, "reach": {}
      }}},
    {"type": "CharAnimController", "anim": ".", "refresh": true,
     "characterAnims": [{"Name": "", "NumAnims": 1}, {"Name": "", "NumAnims": 3}]}
  ],
  "children": [
    {"name": "Arm"},
    {"name": "Hip", "rotation": 30, "components": [{"type": "Rigidbody"}, {"type": "BoxCollider"}]},
    {"name": "Leg", "position": [0, -1], "components": [{"type": "Rigidbody"}, {"type": "CircleCollider"}]}
  ]
})";

// Loads the runner into an engine of its own and keeps plain pointers into that scene, which are
// good only while content lives.
class CharAnimControllerTest : public testing_support::GameTest {
 protected:
  void SetUp() override {
    // The template has to be on disk before it is instantiated by its name, which is the file name
    // without the extension.
    content.Write("Runner.json", kRunner);
    runner = content.Engine()->Instantiate("Runner");
    controller = runner->GetComponent<game::CharAnimController>();
    animator = runner->GetComponent<eng::Animator>();
    // By the end of this frame the refresh asked for in the template has been carried out, and the
    // tests start from a ragdoll that is already switched off.
    content.Engine().Step();
  }
  void Run(double seconds) { content.Engine().RunFor(seconds); }
  // The name must belong to a child of the runner, because the result of Find is used without a
  // check.
  eng::Rigidbody* Body(const char* name) const { return runner->Find(name)->GetComponent<eng::Rigidbody>(); }
  eng::Collider* Shape(const char* name) const { return runner->Find(name)->GetComponent<eng::Collider>(); }

  anim_test::AnimContent content;
  eng::GameObject* runner = nullptr;
  game::CharAnimController* controller = nullptr;
  eng::Animator* animator = nullptr;
};

TEST_F(CharAnimControllerTest, EveryStateHasALabelledEntryAndKeepsItsVariantCount) {
  // The template lists two entries with blank names. The controller fills the list up to ten and
  // writes the labels, but keeps the numbers it was given, such as the 3 at index 1 for Run.
  ASSERT_EQ(controller->characterAnims.size(), 10u);
  EXPECT_EQ(controller->characterAnims[0].Name, "State Idle");
  EXPECT_EQ(controller->characterAnims[4].Name, "State IdleSad");
  EXPECT_EQ(controller->characterAnims[9].Name, "State Jump");
  EXPECT_EQ(controller->characterAnims[1].NumAnims, 3);
  EXPECT_EQ(controller->Animator(), animator);
}

// The number is padded to two digits, so 1 becomes "01" and 12 stays "12". A state of two words is
// joined without a separator: IdleSad gives "idlesad00". These names must match the states in the
// animator's data.
TEST_F(CharAnimControllerTest, VariantNamesAreTheLowerCaseStateAndTwoDigits) {
  EXPECT_EQ(game::CharAnimController::VariantName(CharacterAnimationState::Run, 1), "run01");
  EXPECT_EQ(game::CharAnimController::VariantName(CharacterAnimationState::IdleSad, 0), "idlesad00");
  EXPECT_EQ(game::CharAnimController::VariantName(CharacterAnimationState::Attack, 12), "attack12");
}

TEST_F(CharAnimControllerTest, RunPicksOneOfItsVariantsAtRandomEachCall) {
  std::set<std::string> seen;
  // With three equally likely variants, the chance that 60 draws miss one of them is below one in
  // ten billion, so the test can demand all three without a fixed seed.
  for (int i = 0; i < 60; ++i) {
    controller->PlayAnim(CharacterAnimationState::Run, 1.5f);
    seen.insert(controller->CurrentAnim);
    // No frame is stepped in between: the animator must be in the chosen state as soon as PlayAnim
    // returns.
    ASSERT_TRUE(animator->IsInState(controller->CurrentAnim)) << controller->CurrentAnim;
  }
  EXPECT_EQ(seen, (std::set<std::string>{"run00", "run01", "run02"}));
  EXPECT_FLOAT_EQ(animator->speed, 1.5f);
}

TEST_F(CharAnimControllerTest, StatesWithOneOrNoVariantPlayVariantZero) {
  controller->PlayAnim(CharacterAnimationState::Idle);
  EXPECT_EQ(controller->CurrentAnim, "idle00");
  // A count of zero must still give a playable name, so it is handled like a count of one and not
  // used as the range of a random pick.
  controller->characterAnims[0].NumAnims = 0;
  controller->PlayAnim(CharacterAnimationState::Idle);
  EXPECT_EQ(controller->CurrentAnim, "idle00");
}

TEST_F(CharAnimControllerTest, PlayingByNameStartsAtTheFractionAndEnablesTheAnimator) {
  animator->SetEnabled(false);
  // The arguments are the speed and then the starting fraction. Half of the two-second reach is 1
  // s, where the arm stands at 45 degrees, and the pose is already there before any frame has run.
  controller->PlayAnim("reach", 2, 0.5f);
  EXPECT_TRUE(animator->Enabled());
  EXPECT_TRUE(animator->IsInState("reach"));
  EXPECT_NEAR(runner->Find("Arm")->GetTransform().LocalRotation(), 45, 1e-3);
  EXPECT_FLOAT_EQ(animator->speed, 2);
}

TEST_F(CharAnimControllerTest, PauseShowsTheStateAtATimeAndHoldsIt) {
  // A quarter of two seconds is 0.5 s, which puts the arm at 22.5 degrees. The second that follows
  // would carry it to 67.5 if the speed were not zero.
  controller->PauseAnimAt("reach", 0.25f);
  Run(1);
  EXPECT_FLOAT_EQ(animator->speed, 0);
  EXPECT_NEAR(runner->Find("Arm")->GetTransform().LocalRotation(), 22.5f, 1e-3);
}

TEST_F(CharAnimControllerTest, TriggerIsRememberedOnceAndClearedByTheNextPlay) {
  controller->TriggerAnim("hello", 0.5f);
  EXPECT_EQ(controller->CurrentTrigger, "hello");
  // Read before a frame runs, while the trigger is still waiting for a transition to use it up.
  EXPECT_TRUE(animator->IsTriggerSet("hello"));
  EXPECT_FLOAT_EQ(animator->speed, 0.5f);

  controller->PlayAnim("run01");
  EXPECT_FALSE(animator->IsTriggerSet("hello")) << "the pending trigger would otherwise fire later";
  // Goes back to the one state that listens for "hello". Had run01 not cleared the trigger, the
  // runner would slip into the wave during the next 0.2 s.
  controller->PlayAnim("idle00");
  Run(0.2);
  EXPECT_TRUE(animator->IsInState("idle00"));

  // The counterpart to the check above: the transition does work, so staying idle was due to the
  // cleared trigger.
  controller->TriggerAnim("hello");
  Run(0.1);
  EXPECT_TRUE(animator->IsInState("wave"));
}

TEST_F(CharAnimControllerTest, RefreshCollectsTheRagdollAndSwitchesItOff) {
  EXPECT_FALSE(controller->refresh);
  ASSERT_EQ(controller->ragdollColliders.size(), 2u);
  ASSERT_EQ(controller->ragdollRigids.size(), 2u);
  // Switched off means two things together: the shapes are triggers and so push nothing, and the
  // bodies are kinematic and so do not fall.
  EXPECT_TRUE(Shape("Hip")->isTrigger);
  EXPECT_TRUE(Shape("Leg")->isTrigger);
  EXPECT_EQ(Body("Leg")->bodyType, eng::BodyType::Kinematic);
  const float y = runner->Find("Leg")->GetTransform().Position().y;
  Run(0.5);
  EXPECT_FLOAT_EQ(runner->Find("Leg")->GetTransform().Position().y, y) << "a switched-off ragdoll hangs still";
}

TEST_F(CharAnimControllerTest, DisablingTheAnimatorDropsTheRagdollAndPlayingStandsItUp) {
  // Names the body that is turned upright later. The template tilts the hip by 30 degrees, so the
  // correction can be seen.
  controller->rootRigid = Body("Hip");
  // Called without an argument it also lets the ragdoll go: shapes become solid and bodies
  // dynamic, the reverse of what the refresh set up.
  controller->DisableAnimator();
  EXPECT_FALSE(animator->Enabled());
  EXPECT_FALSE(Shape("Leg")->isTrigger);
  EXPECT_EQ(Body("Leg")->bodyType, eng::BodyType::Dynamic);
  const float y = runner->Find("Leg")->GetTransform().Position().y;
  Run(0.5);
  EXPECT_LT(runner->Find("Leg")->GetTransform().Position().y, y - 0.5f) << "it falls";

  // One call brings the animator back, switches the ragdoll off again and takes the hip from its
  // tilt to 0.
  controller->PlayAnim(CharacterAnimationState::Idle, 1, 0, 0, true);
  EXPECT_TRUE(animator->Enabled());
  EXPECT_TRUE(Shape("Hip")->isTrigger);
  EXPECT_EQ(Body("Hip")->bodyType, eng::BodyType::Kinematic);
  // The speed gathered in the fall must be gone, or it would be left over in a body that is meant
  // to stand.
  EXPECT_EQ(Body("Leg")->velocity, (eng::Vec2{0, 0}));
  EXPECT_FLOAT_EQ(runner->Find("Hip")->GetTransform().LocalRotation(), 0) << "stood upright";

  // The animator stops but the ragdoll stays off, so the runner keeps its shape instead of
  // collapsing.
  controller->DisableAnimator(false);
  EXPECT_FALSE(animator->Enabled());
  EXPECT_TRUE(Shape("Hip")->isTrigger) << "asked to keep the ragdoll off";
}

using CharAnimControllerBareTest = testing_support::GameTest;

// Each call must return early when there is no animator. The names staying empty shows that they
// are recorded only when something can be played, so a caller never reads a state that was not
// entered.
TEST_F(CharAnimControllerBareTest, WithoutAnAnimatorNothingHappens) {
  anim_test::AnimContent content;
  auto* controller = content.Engine()->CreateObject("Nobody")->AddComponent<game::CharAnimController>();
  controller->PlayAnim(CharacterAnimationState::Run);
  controller->PlayAnim("run00");
  controller->TriggerAnim("hello");
  controller->PauseAnimAt("run00", 0.5f);
  controller->DisableAnimator();
  EXPECT_EQ(controller->CurrentAnim, "");
  EXPECT_EQ(controller->CurrentTrigger, "");
}

}  // namespace
