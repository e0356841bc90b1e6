// The keyframe Animator: triggers, exit times, any-state transitions, Play at a fraction, speeds,
// pausing while disabled, and the tracks it drives (transform, colour, sprite, active); then
// controller files and inline controllers, with their errors.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/templates.h"
#include "tests/engine/anim/anim_content.h"
#include "tests/support/case_name.h"

namespace {

// A door that opens on "open" (over 1 s: it turns to 90°, rises by 2, shows the open sprite and
// lights up halfway), then stays open and red; from open it swings on "swing" once half a second
// has passed; "slam" shuts it from anywhere.
constexpr const char* kDoorController = R"({
  "entry": "Closed",
  "clips": {
    "Closed": {"tracks": {"Door": {"rotation": [{"v": 0}], "sprite": [{"v": "door_closed"}]},
                          "Door/Light": {"active": [{"v": false}]}}},
    "Opening": {"tracks": {
      "Door": {"rotation": [{"t": 0, "v": 0}, {"t": 1, "v": 90}],
               "sprite": [{"t": 0, "v": "door_closed"}, {"t": 0.5, "v": "door_open"}]},
      "Door/Light": {"active": [{"t": 0, "v": false}, {"t": 0.5, "v": true}]},
      ".": {"localPosition": [{"t": 0, "v": [0, 0]}, {"t": 1, "v": [0, 2]}]}}},
    "Open": {"length": 1, "tracks": {"Door": {"rotation": [{"v": 90}], "color": [{"v": "#FF0000"}]}}},
    "Swing": {"tracks": {"Door": {"rotation": [{"t": 0, "v": -10}, {"t": 0.5, "v": 10}, {"t": 1, "v": -10}]}}}
  },
  "states": {
    "Closed": {"transitions": [{"to": "Opening", "trigger": "open"}]},
    "Opening": {"transitions": [{"to": "Open", "exitTime": true}]},
    "Open": {"loop": true, "transitions": [{"to": "Swing", "trigger": "swing", "exitTime": 0.5}]},
    "Swing": {"loop": true, "speed": 2}
  },
  "anyState": [{"to": "Closed", "trigger": "slam"}]
})";

// "door" names the controller file that SetUp writes. The track path "." is the house itself, and
// "Door" and "Door/Light" are found through these children. The depth of 5 lets a test see that
// two-value position keys leave z alone.
constexpr const char* kHouse = R"({
  "position": [0, 0, 5],
  "components": [{"type": "Animator", "controller": "door"}],
  "children": [{"name": "Door", "components": [{"type": "SpriteRenderer"}], "children": [{"name": "Light"}]}]
})";

// Builds a fresh house for each test. Both files must be written before Instantiate, which needs
// the template and the controller it names; the one Step afterwards lets the animator start, so
// each test begins in Closed. The raw pointers refer to objects of the engine inside content and
// are valid no longer than it is.
class AnimatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    content.Write("assets/animators/door.json", kDoorController);
    content.Write("House.json", kHouse);
    house = content.Engine()->Instantiate("House");
    animator = house->GetComponent<eng::Animator>();
    door = house->Find("Door");
    light = house->Find("Door/Light");
    content.Engine().Step();
  }
  void Run(double seconds) { content.Engine().RunFor(seconds); }
  float DoorAngle() const { return door->GetTransform().LocalRotation(); }
  std::string DoorSprite() const { return door->GetComponent<eng::SpriteRenderer>()->sprite.name; }

  anim_test::AnimContent content;
  eng::GameObject* house = nullptr;
  eng::GameObject* door = nullptr;
  eng::GameObject* light = nullptr;
  eng::Animator* animator = nullptr;
};

// The entry state names no clip, so it plays the clip that shares its name. The keys of that clip
// leave out their time and hold from the start, which is why the sprite and the unlit light can be
// checked after a single step.
TEST_F(AnimatorTest, StartsInTheEntryStatePosed) {
  EXPECT_TRUE(animator->IsInState("Closed"));
  EXPECT_EQ(DoorSprite(), "door_closed");
  EXPECT_FALSE(light->ActiveSelf());
}

// Half a second without a trigger shows that time alone does not open the door. One step after
// SetTrigger the transition has been taken and the trigger cleared, so it cannot fire a second
// time.
TEST_F(AnimatorTest, TriggerFiresItsTransitionAndIsUsedUp) {
  Run(0.5);
  EXPECT_TRUE(animator->IsInState("Closed"));
  animator->SetTrigger("open");
  content.Engine().Step();
  EXPECT_TRUE(animator->IsInState("Opening"));
  EXPECT_FALSE(animator->IsTriggerSet("open"));
}

TEST_F(AnimatorTest, ResetTriggerWithdrawsIt) {
  animator->SetTrigger("open");
  // Withdrawn before any step has run, so the animator never gets to see the trigger.
  animator->ResetTrigger("open");
  content.Engine().Step();
  EXPECT_TRUE(animator->IsInState("Closed"));
}

TEST_F(AnimatorTest, ExitTimeMovesOnAtTheEndOfTheClipCarryingTheRest) {
  animator->Play("Opening");
  Run(0.9);
  EXPECT_TRUE(animator->IsInState("Opening"));
  // 0.9 s and 0.2 s make 1.1 s. Opening lasts 1 s, so the 0.1 s left over is carried into Open,
  // which is also 1 s long and so stands at the fraction 0.1.
  Run(0.2);
  EXPECT_TRUE(animator->IsInState("Open"));
  // The tolerance is one step of 1/60 s, since the engine moves in whole steps, plus a little for
  // rounding.
  EXPECT_NEAR(animator->NormalizedTime(), 0.1, 1.0 / 60 + 1e-4);
  EXPECT_FLOAT_EQ(DoorAngle(), 90);
  EXPECT_EQ(door->GetComponent<eng::Renderable>()->color, (eng::Color{1, 0, 0, 1}));
}

TEST_F(AnimatorTest, TriggerWithExitTimeWaitsForBoth) {
  animator->SetTrigger("swing");  // not used by Closed or Opening: it waits, still set
  animator->Play("Open");
  // The exit time of 0.5 is half of Open's 1 s clip: at 0.4 s the trigger is set but the time has
  // not come, and at 0.6 s both conditions hold.
  Run(0.4);
  EXPECT_TRUE(animator->IsInState("Open"));
  EXPECT_TRUE(animator->IsTriggerSet("swing"));
  Run(0.2);
  EXPECT_TRUE(animator->IsInState("Swing"));
}

// The list includes Closed, the transition's own target. Starting at 0.25 puts the door at 22.5°
// in Opening and at 90° in Open, so for those two the angle shows that Closed's pose was really
// applied and not just the state changed.
TEST_F(AnimatorTest, AnyStateTransitionsApplyFromEveryState) {
  for (const char* from : {"Opening", "Open", "Swing", "Closed"}) {
    SCOPED_TRACE(from);
    animator->Play(from, 0.25f);
    animator->SetTrigger("slam");
    content.Engine().Step();
    EXPECT_TRUE(animator->IsInState("Closed"));
    EXPECT_FLOAT_EQ(DoorAngle(), 0);
  }
}

// No step runs between Play and the checks, so Play itself must set the pose. Half of the 1 s clip
// gives 90° × 0.5 = 45° and a rise of 2 × 0.5 = 1.
TEST_F(AnimatorTest, PlayJumpsToTheFractionAndPosesAtOnce) {
  animator->Play("Opening", 0.5f);
  EXPECT_TRUE(animator->IsInState("Opening"));
  EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0.5f);
  EXPECT_FLOAT_EQ(DoorAngle(), 45);
  const eng::Vec3 position = house->GetTransform().LocalPosition();
  EXPECT_FLOAT_EQ(position.y, 1);
  EXPECT_FLOAT_EQ(position.z, 5);  // two-value keys keep the object's depth
}

// These tracks hold a value until their next key, here at 0.5, and do not blend. The last case
// jumps back from 0.75 to 0.1, so it also checks that the earlier values return. The asset check
// makes sure that the sprite was resolved and not merely named.
TEST_F(AnimatorTest, SpriteAndActiveTracksSwitchAtTheirKeys) {
  struct Case { float at; const char* sprite; bool lit; };
  for (Case c : {Case{0.25f, "door_closed", false}, Case{0.75f, "door_open", true}, Case{0.1f, "door_closed", false}}) {
    SCOPED_TRACE(c.at);
    animator->Play("Opening", c.at);
    EXPECT_EQ(DoorSprite(), c.sprite);
    EXPECT_NE(door->GetComponent<eng::SpriteRenderer>()->sprite.asset, nullptr);
    EXPECT_EQ(light->ActiveSelf(), c.lit);
  }
}

TEST_F(AnimatorTest, SpeedsMultiply) {
  animator->speed = 0.5f;
  animator->Play("Swing");
  // The two speeds multiply to 1, so 0.5 s reaches the middle of the 1 s clip, where the key puts
  // the door at 10°.
  Run(0.5);  // state speed 2 × animator speed 0.5
  EXPECT_NEAR(animator->NormalizedTime(), 0.5, 1e-3);
  EXPECT_NEAR(DoorAngle(), 10, 0.1);
}

TEST_F(AnimatorTest, DisablingPausesAndReenablingResumesWhereItWas) {
  // Each row turns the animator off and on in its own way, through the component or through its
  // object; Play at the top of the loop puts both rows at the same starting point.
  struct Case {
    const char* name;
    void (*set)(eng::Animator&, bool);
  };
  const Case cases[] = {
      {"component", [](eng::Animator& a, bool on) { a.SetEnabled(on); }},
      {"object", [](eng::Animator& a, bool on) { a.Object().SetActive(on); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    animator->Play("Swing", 0.25f);
    c.set(*animator, false);
    Run(1);
    c.set(*animator, true);
    EXPECT_TRUE(animator->IsInState("Swing"));
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0.25f);
    content.Engine().Step();
    // One step of 1/60 s at the state's speed of 2 adds 2/60, which shows that playback goes on
    // from 0.25 and does not make up for the second it was off.
    EXPECT_NEAR(animator->NormalizedTime(), 0.25f + 2.0f / 60, 1e-4);
  }
}

TEST_F(AnimatorTest, UnknownStateIsRefusedAndLogged) {
  // The capture must exist before the call whose message it is to catch. The refused Play leaves
  // the current state as it was.
  eng::log::Capture capture;
  animator->Play("Ajar");
  EXPECT_TRUE(animator->IsInState("Closed"));
  EXPECT_TRUE(capture.Contains("House: Animator controller \"door\" has no state \"Ajar\""));
}

TEST_F(AnimatorTest, MissingTargetIsLoggedAndSkipped) {
  // The shed uses the same controller but has no children, so the tracks for "Door" and
  // "Door/Light" find no target, while those for "." still move the shed itself: 2 × 0.5 = 1.
  content.Write("Shed.json", R"({"components": [{"type": "Animator", "controller": "door"}]})");
  eng::log::Capture capture;
  eng::GameObject* shed = content.Engine()->Instantiate("Shed");
  content.Engine().Step();
  EXPECT_TRUE(capture.Contains("Shed: Animator clip \"Closed\" animates \"Door\", which is not there"));
  shed->GetComponent<eng::Animator>()->Play("Opening", 0.5f);
  EXPECT_FLOAT_EQ(shed->GetTransform().LocalPosition().y, 1);  // the tracks that have targets still run
}

TEST_F(AnimatorTest, InlineControllerInATemplate) {
  content.Write("Lamp.json", R"({
    "components": [{"type": "Animator", "controller": {
      "states": {"Blink": {"loop": true}},
      "clips": {"Blink": {"tracks": {".": {"scale": [{"t": 0, "v": 1}, {"t": 1, "v": 3}]}}}}}}]
  })");
  eng::GameObject* lamp = content.Engine()->Instantiate("Lamp");
  content.Engine().RunFor(0.5);
  EXPECT_TRUE(lamp->GetComponent<eng::Animator>()->IsInState("Blink"));  // the only state needs no "entry"
  // Halfway from 1 to 3 the scale is 2. One step changes it by 2/60, about 0.033, so the tolerance
  // of 0.05 allows for being a step off.
  EXPECT_NEAR(lamp->GetTransform().LocalScale().x, 2, 0.05);
  // A scale key with a single number leaves z alone.
  EXPECT_FLOAT_EQ(lamp->GetTransform().LocalScale().z, 1);
}

// One faulty controller, written as JSON, and the text its error must hold right after "inline
// controller: ".
struct ControllerCase {
  const char* name;
  const char* controller;
  const char* message;
};
// GoogleTest finds this by its name and signature and prints the case's name in place of the raw
// bytes of the struct.
void PrintTo(const ControllerCase& c, std::ostream* os) { *os << c.name; }

class AnimatorControllerErrors : public ::testing::TestWithParam<ControllerCase> {};

TEST_P(AnimatorControllerErrors, FailTheTemplateNamingTheElement) {
  anim_test::AnimContent content;
  // The controller is pasted into the template as JSON, so each case must be a complete object.
  content.Write("Bad.json", std::string(R"({"components": [{"type": "Animator", "controller": )") +
                                GetParam().controller + "}]}");
  try {
    content.Engine()->Instantiate("Bad");
    // Reached when Instantiate accepts the faulty controller. An exception of another type is not
    // caught here and fails the test as well.
    FAIL() << "no error";
  } catch (const eng::TemplateError& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find("Bad.json"), std::string::npos) << message;
    EXPECT_NE(message.find(std::string("inline controller: ") + GetParam().message), std::string::npos) << message;
  }
}

// The rows of dots in some messages come from the track path ".": "tracks", a separator and the
// path give "tracks..", and a further separator before the property gives "tracks...position". The
// last argument turns the case name into the test's name, so names must be unique and made of
// characters GoogleTest accepts.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnimatorControllerErrors,
    ::testing::Values(
        ControllerCase{"UnknownTarget", R"({"states": {"A": {"transitions": [{"to": "B", "trigger": "go"}]}}})",
                       "states.A.transitions[0].to: no state \"B\""},
        ControllerCase{"TransitionWithoutCondition", R"({"states": {"A": {"transitions": [{"to": "A"}]}}})",
                       "states.A.transitions[0]: a transition needs a trigger, an exit time or both"},
        ControllerCase{"UnknownClip", R"({"states": {"A": {"clip": "Spin"}}})", "states.A.clip: no clip \"Spin\""},
        ControllerCase{"NoEntry", R"({"states": {"A": {}, "B": {}}})", "name the \"entry\" state: there is more than one"},
        ControllerCase{"UnknownProperty", R"({"states": {"A": {}}, "clips": {"A": {"tracks": {".": {"colour": []}}}}})",
                       "clips.A.tracks..: unknown key \"colour\""},
        ControllerCase{"MixedDepth", R"({"states": {"A": {}}, "clips": {"A": {"tracks": {".": {"position": [{"v": [0, 0]}, {"t": 1, "v": [0, 0, 1]}]}}}}})",
                       "clips.A.tracks...position[1].v: every key of a track writes z, or none does"},
        ControllerCase{"UnknownSprite", R"({"states": {"A": {}}, "clips": {"A": {"tracks": {".": {"sprite": [{"v": "door_ajar"}]}}}}})",
                       "clips.A.tracks...sprite[0].v: unknown sprite \"door_ajar\""}),
    [](const ::testing::TestParamInfo<ControllerCase>& param) { return std::string(param.param.name); });

// No file for "garage" is written to this folder, so the name cannot be resolved. Just the type of
// the error is checked here, not its text.
TEST(AnimatorControllerFile, UnknownControllerFailsTheTemplate) {
  anim_test::AnimContent content;
  content.Write("Bad.json", R"({"components": [{"type": "Animator", "controller": "garage"}]})");
  EXPECT_THROW(content.Engine()->Instantiate("Bad"), eng::TemplateError);
}

}  // namespace
