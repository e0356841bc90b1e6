// Reading skeleton files: defaults, skins and their fallback, sprite resolution, and errors that
// name the file and the element.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/animation_assets.h"
#include "engine/anim/json_cursor.h"
#include "engine/anim/skeleton.h"
#include "engine/render/sprite.h"
#include "tests/engine/anim/skeleton_fixture.h"
#include "tests/support/test_engine.h"
#include "tests/support/case_name.h"

namespace {

using nlohmann::json;

// The scale key leaves out its time and its y, and the translate key leaves out x and y, so one
// small file covers the defaults of bones, slots and keys together.
TEST(SkeletonFormat, LeftOutValuesTakeTheirDefaults) {
  auto data = anim_test::LoadSkeleton(json::parse(R"({
    "bones": [{"name": "root"}, {"name": "tail"}],
    "slots": [{"name": "tail"}],
    "animations": {"Idle": {"bones": {"tail": {"scale": [{"x": 2}], "translate": [{"t": 0.5}]}}}}
  })"));
  EXPECT_EQ(data->bones[1].parent, 0);  // bones hang from the root unless told
  EXPECT_EQ(data->slots[0].bone, 0);
  // -1 stands for no attachment, as 0 is a valid index.
  EXPECT_EQ(data->slots[0].setup.attachment, -1);
  EXPECT_EQ(data->slots[0].setup.color, eng::Color::White());
  EXPECT_FLOAT_EQ(data->defaultMix, 0);
  const eng::Animation* idle = data->FindAnimation("Idle");
  ASSERT_NE(idle, nullptr);
  EXPECT_FLOAT_EQ(idle->duration, 0.5f);  // the last key
  // Applied to a setup pose at time 0: the scale key gives x its 2 and leaves y at 1, and the
  // translate key without values does not move the bone.
  eng::Pose pose = data->SetupPose();
  idle->Apply(pose, data->SetupPose(), 0);
  EXPECT_FLOAT_EQ(pose.bones[1].scaleX, 2);
  EXPECT_FLOAT_EQ(pose.bones[1].scaleY, 1);
  EXPECT_FLOAT_EQ(pose.bones[1].x, 0);
}

TEST(SkeletonFormat, SkinsFallBackToTheDefaultSkin) {
  auto data = anim_test::LoadSkeleton();
  eng::Skeleton skeleton(data);
  // Asks the skeleton anew on each call, so the same helper sees every change of skin; a slot with
  // no attachment gives an empty name.
  auto spriteOf = [&](const char* slot) {
    const eng::Attachment* a = skeleton.SlotAttachment(data->FindSlot(slot));
    return a ? a->spriteName : "";
  };
  EXPECT_EQ(spriteOf("body"), "spr_body");
  ASSERT_TRUE(skeleton.SetSkin("gold"));
  EXPECT_EQ(spriteOf("body"), "spr_body_gold");
  EXPECT_EQ(spriteOf("arm"), "spr_arm");  // gold has no arm
  // An unknown skin is refused by the return value, and the skin in use stays, which the next line
  // checks.
  EXPECT_FALSE(skeleton.SetSkin("silver"));
  EXPECT_EQ(skeleton.CurrentSkin().name, "gold");
  ASSERT_TRUE(skeleton.SetSkin("default"));
  EXPECT_EQ(spriteOf("body"), "spr_body");
}

// The lookup hands out one known object for "spr_arm" and a new one for every other name, so
// comparing pointers proves that the arm's attachment got the answer to its own name.
TEST(SkeletonFormat, SpritesResolveThroughTheLookup) {
  auto sprite = std::make_shared<eng::Sprite>();
  int asked = 0;
  auto data = anim_test::LoadSkeleton(anim_test::SkeletonJson(), [&](std::string_view name) {
    ++asked;
    return name == "spr_arm" ? sprite : std::make_shared<eng::Sprite>();
  });
  // Once for each attachment in the skins: body, arm, plain and happy in the default skin, and the
  // body in gold.
  EXPECT_EQ(asked, 5);
  EXPECT_EQ(data->defaultSkin.Find(data->FindSlot("arm"), data->FindAttachmentName("arm"))->sprite, sprite);
}

struct FormatCase {
  const char* name;
  const char* pointer;  // JSON pointer to change
  const char* value;    // its new value, as JSON
  const char* message;  // expected in the error, after the file name
};
void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.name; }

class SkeletonFormatErrors : public ::testing::TestWithParam<FormatCase> {};

// Each case starts from the valid fixture and changes one place in it, so the error can come from
// that change alone. The whole message is compared, so any change in the loader's wording must be
// made in the table too.
TEST_P(SkeletonFormatErrors, NameTheFileAndTheElement) {
  const FormatCase& c = GetParam();
  json doc = anim_test::SkeletonJson();
  // Indexing by a JSON pointer creates a member that is not there yet, which lets a case add a
  // misspelt key or a whole entry as well as replace a value.
  doc[json::json_pointer(c.pointer)] = json::parse(c.value);
  try {
    anim_test::LoadSkeleton(doc);
    FAIL() << "no error";
  } catch (const eng::AnimationFormatError& e) {
    EXPECT_EQ(std::string(e.what()), std::string("fixture.json: ") + c.message);
  }
}

// Numbers in brackets count from 0, and the name in parentheses is that of the bone or slot.
// Several cases lean on values in the fixture: KeysOutOfOrder moves Curve's third key from 2 s to
// 0.5 s, behind the one at 1 s; DurationTooShort gives Wave 0.5 s although its last key is at 1 s;
// DrawOrderTwice puts "arm" in front in a key that already sends it to the back. Changing the
// fixture can therefore change what these cases test.
INSTANTIATE_TEST_SUITE_P(
    Cases, SkeletonFormatErrors,
    ::testing::Values(
        FormatCase{"UnknownParent", "/bones/2/parent", R"("hip")", "bones[2] (arm).parent: no bone \"hip\" before this one"},
        FormatCase{"RootWithParent", "/bones/0/parent", R"("body")", "bones[0] (root).parent: the first bone is the root and has no parent"},
        FormatCase{"MisspeltKey", "/bones/1/rotaton", "5", "bones[1] (body): unknown key \"rotaton\" (known keys: name, parent, x, y, rotation, scaleX, scaleY, length)"},
        FormatCase{"NotANumber", "/bones/1/x", R"("left")", "bones[1] (body).x: expected a number, found \"left\""},
        FormatCase{"DuplicateBone", "/bones/2/name", R"("body")", "bones[2] (body): a second bone named \"body\""},
        FormatCase{"SlotOnUnknownBone", "/slots/1/bone", R"("leg")", "slots[1] (arm).bone: no bone \"leg\""},
        FormatCase{"SkinForUnknownSlot", "/skins/gold/hat", R"({"hat": "spr_hat"})", "skins.gold.hat: no slot \"hat\""},
        FormatCase{"SetupAttachmentNoSkinHas", "/slots/2/attachment", R"("grumpy")", "slots[2] (face).attachment: no skin gives slot \"face\" an attachment \"grumpy\""},
        FormatCase{"BadColour", "/slots/0/color", R"("#12")", "slots[0] (body).color: expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", found \"#12\""},
        FormatCase{"AnimatesUnknownBone", "/animations/Wave/bones/tail", R"({"rotate": [{"a": 1}]})", "animations.Wave.bones.tail: no bone \"tail\""},
        FormatCase{"KeysOutOfOrder", "/animations/Curve/bones/arm/rotate/2/t", "0.5", "animations.Curve.bones.arm.rotate[2].t: keys must be in time order (the key before is at 1.000000 s)"},
        FormatCase{"UnknownCurve", "/animations/Curve/bones/arm/rotate/0/curve", R"("bouncy")", "animations.Curve.bones.arm.rotate[0].curve: unknown curve \"bouncy\" (known: stepped, linear, inQuad, outQuad, inOutQuad, inCubic, outCubic, inOutCubic, inSine, outSine, inOutSine, inBack, outBack, inOutBack, or [c1x, c1y, c2x, c2y])"},
        FormatCase{"BezierRunningBackwards", "/animations/Curve/bones/arm/rotate/0/curve", "[1.5, 0, 0.5, 1]", "animations.Curve.bones.arm.rotate[0].curve: the control points' x must lie within 0..1"},
        FormatCase{"SwitchToUnknownAttachment", "/animations/Smile/slots/face/attachment/0/name", R"("grin")", "animations.Smile.slots.face.attachment[0].name: no skin gives slot \"face\" an attachment \"grin\""},
        FormatCase{"DrawOrderTwice", "/animations/Shuffle/drawOrder/0/front", R"(["arm"])", "animations.Shuffle.drawOrder[0].front[0]: slot \"arm\" is listed twice"},
        FormatCase{"DurationTooShort", "/animations/Wave/duration", "0.5", "animations.Wave.duration: is shorter than the last key (1.000000 s)"},
        FormatCase{"EmptyTimeline", "/animations/Wave/bones/arm/rotate", "[]", "animations.Wave.bones.arm.rotate: has no keys"}),
    [](const ::testing::TestParamInfo<FormatCase>& param) { return std::string(param.param.name); });

// Reads a real file from the test data folder, since the error must come up while the text is
// being parsed. The loader has to pass the JSON library's complaint on as its own error type, with
// the path added and the "number overflow" text kept.
TEST(SkeletonFiles, ANumberNoDoubleHoldsIsAFormatErrorNamingTheFile) {
  testing_support::TestEngine engine(TRICKSTER_TEST_DATA_DIR "/anim");
  eng::InstallAnimationAssets(*engine);
  try {
    engine->GetAssets().Get<eng::SkeletonData>("huge");
    FAIL() << "no error";
  } catch (const eng::AnimationFormatError& e) {
    EXPECT_NE(std::string(e.what()).find("assets/skeletons/huge.json: "), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("number overflow"), std::string::npos) << e.what();
  }
}

// Without a lookup the fixture loads with its sprite names unresolved, as other tests here do.
// Once a lookup is given, a null answer for a name is an error that points to the skin, slot and
// attachment using it.
TEST(SkeletonFormat, UnknownSpriteIsAnErrorWhenSpritesAreKnown) {
  try {
    anim_test::LoadSkeleton(anim_test::SkeletonJson(), [](std::string_view name) {
      return name == "spr_happy" ? nullptr : std::make_shared<eng::Sprite>();
    });
    FAIL() << "no error";
  } catch (const eng::AnimationFormatError& e) {
    EXPECT_STREQ(e.what(), "fixture.json: skins.default.face.happy: unknown sprite \"spr_happy\"");
  }
}

}  // namespace
