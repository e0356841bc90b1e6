// How a native advertisement's picture is fitted into its frame (width, height or both, the size
// limit, pictures of no size) and drawn: the cover, the 20-unit margin, the frame resized or kept,
// the headline and the registrations with the network.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/platform/ads/local_direct_ads.h"
#include "game/services/ads/native_ads_object.h"
#include "tests/game/support/game_test.h"
#include "tests/support/test_engine.h"

namespace {

using game::Dimension;
using game::FitNativePicture;

// One fitting case. A limit of 0 means no limit. Fitting by width checks the limit's y, the
// resulting height, and fitting by height checks its x, the resulting width.
struct FitCase {
  const char* name;
  Dimension fit;
  eng::Vec2 limit;
  eng::Vec2 frame;
  eng::Vec2 texture;
  eng::Vec2 expected;
};

void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }

class NativeFitTest : public ::testing::TestWithParam<FitCase> {};

// Both compares proportions: 1.914 is wider than the frame's 600 / 400 = 1.5, so the width 600
// rules and the height is 600 / 1.914 = 313.5. Fitting by width ignores the frame's height, and
// when 313.5 exceeds a limit of 250 the height becomes 250 and the width 478.5.
TEST_P(NativeFitTest, FitsThePicture) {
  const FitCase& c = GetParam();
  const std::optional<eng::Vec2> size = FitNativePicture(c.fit, c.limit, c.frame, c.texture);
  ASSERT_TRUE(size);
  // The expected sizes are rounded, for example 765.6 for 765.55, hence the tolerance of 0.1.
  EXPECT_NEAR(size->x, c.expected.x, 0.1f);
  EXPECT_NEAR(size->y, c.expected.y, 0.1f);
}

// r = 1200 / 627 ≈ 1.914.
INSTANTIATE_TEST_SUITE_P(Cases, NativeFitTest, ::testing::Values(
    FitCase{"BothWiderThanTheFrameTakesItsWidth", Dimension::Both, {0, 0}, {600, 400}, {1200, 627}, {600, 313.5f}},
    FitCase{"BothTallerThanTheFrameTakesItsHeight", Dimension::Both, {0, 0}, {600, 400}, {627, 1200}, {209.0f, 400}},
    FitCase{"WidthOverTheHeightLimitTakesTheLimit", Dimension::Width, {0, 250}, {600, 400}, {1200, 627}, {478.5f, 250}},
    FitCase{"WidthWithinItsLimit", Dimension::Width, {0, 400}, {600, 400}, {1200, 627}, {600, 313.5f}},
    FitCase{"WidthWithoutLimit", Dimension::Width, {0, 0}, {600, 100}, {1200, 627}, {600, 313.5f}},
    FitCase{"HeightOverTheWidthLimitTakesTheLimit", Dimension::Height, {500, 0}, {600, 400}, {1200, 627}, {500, 261.25f}},
    FitCase{"HeightWithoutLimit", Dimension::Height, {0, 0}, {600, 400}, {1200, 627}, {765.6f, 400}},
    FitCase{"AnyOtherValueKeepsThePicturesOwnSize", static_cast<Dimension>(7), {0, 0}, {600, 400}, {1200, 627}, {1200, 627}},
    // A frame of no size (or a negative one, mid-layout) gives a picture of no size, never a negative one.
    FitCase{"BothInAFrameOfNoHeight", Dimension::Both, {0, 0}, {600, 0}, {1200, 627}, {0, 0}},
    FitCase{"BothInANegativeFrame", Dimension::Both, {0, 0}, {-600, -400}, {1200, 627}, {0, 0}},
    FitCase{"HeightInANegativeFrame", Dimension::Height, {0, 0}, {600, -50}, {1200, 627}, {0, 0}}),
    [](const ::testing::TestParamInfo<FitCase>& fitCase) { return std::string(fitCase.param.name); });

// Without a positive width and height there is no proportion to keep, so the result is empty, not
// a zero size. That differs from a frame of no size, which does give a size of zero.
TEST(NativeFit, APictureOfNoSizeIsNotFitted) {
  for (eng::Vec2 texture : {eng::Vec2{1200, 0}, eng::Vec2{0, 627}, eng::Vec2{0, 0}, eng::Vec2{-5, 10}})
    for (Dimension fit : {Dimension::Width, Dimension::Height, Dimension::Both})
      EXPECT_FALSE(FitNativePicture(fit, {0, 0}, {600, 400}, texture)) << texture.x << " x " << texture.y;
}

// Builds the smallest slot Parse can fill: a 600 by 400 frame holding the picture and the
// ad-choices object, with headline, canvas and cover beside it under one root. Tests change single
// references to reach the other paths.
class NativeAdsObjectTest : public testing_support::GameTest {
 protected:
  NativeAdsObjectTest() {
    root = engine->CreateObject("Slot");
    object = root->AddComponent<game::NativeAdsObject>();
    eng::GameObject* frame = engine->CreateObject("Frame", root);
    object->bg = eng::Ref<eng::UIRect>(frame->AddComponent<eng::UIRect>());
    object->bg->sizeDelta = {600, 400};
    eng::GameObject* picture = engine->CreateObject("Picture", frame);
    pictureRect = picture->AddComponent<eng::UIRect>();
    object->image = eng::Ref<eng::Image>(picture->AddComponent<eng::Image>());
    object->adchoice = eng::Ref<eng::GameObject>(engine->CreateObject("AdChoices", frame));
    eng::GameObject* headline = engine->CreateObject("Headline", root);
    object->txtHeadline = eng::Ref<eng::Label>(headline->AddComponent<eng::Label>());
    canvas = engine->CreateObject("Ad", root);
    object->canvas = eng::Ref<eng::GameObject>(canvas);
    cover = engine->CreateObject("Cover", root);
    object->noAdCover = eng::Ref<eng::GameObject>(cover);
  }
  // The ad is shared, so a test can keep its own pointer and ask afterwards which objects were
  // registered with it.
  static std::shared_ptr<eng::ads::HouseNativeAd> Ad(std::vector<eng::ads::NativeTexture> textures) {
    return std::make_shared<eng::ads::HouseNativeAd>("蛋糕店", std::move(textures));
  }

  testing_support::TestEngine engine;
  eng::log::Capture lines;
  eng::GameObject* root = nullptr;
  game::NativeAdsObject* object = nullptr;
  eng::UIRect* pictureRect = nullptr;
  eng::GameObject* canvas = nullptr;
  eng::GameObject* cover = nullptr;
};

TEST_F(NativeAdsObjectTest, ThePictureKeepsAMarginAndTheFrameTakesTheFittedSize) {
  // 1200 by 627 fits the frame as 600 by 313.5. The frame takes that size, and the picture is 20
  // less in each direction, 580 by 293.5.
  auto ad = Ad({{"ad_native_cake", 1200, 627}});
  object->Parse(ad);
  EXPECT_FALSE(cover->ActiveSelf());
  EXPECT_TRUE(canvas->ActiveSelf());
  EXPECT_NEAR(pictureRect->sizeDelta.x, 580, 0.1f);
  EXPECT_NEAR(pictureRect->sizeDelta.y, 293.5f, 0.1f);
  EXPECT_NEAR(object->bg->sizeDelta.x, 600, 0.1f);
  EXPECT_NEAR(object->bg->sizeDelta.y, 313.5f, 0.1f);
  EXPECT_EQ(object->image->sprite.name, "ad_native_cake");
  EXPECT_TRUE(object->image->raycastTarget) << "the picture takes presses over its whole size";
  EXPECT_EQ(object->txtHeadline->text, "蛋糕店");
  // The ad must know the very objects on screen: the one that carries the image and the one for ad
  // choices.
  EXPECT_EQ(ad->ImageObject(), &object->image->Object());
  EXPECT_EQ(ad->AdChoicesObject(), object->adchoice.Get());
  EXPECT_TRUE(lines.Contains("Image 0: 1200 : 627"));
  EXPECT_TRUE(lines.Contains("in-game image size: (600.00, 313.50)"));
}

TEST_F(NativeAdsObjectTest, KeepBgSizeLeavesTheFrameAlone) {
  object->keepBgSize = true;
  object->Parse(Ad({{"ad_native_cake", 1200, 627}}));
  // The picture is fitted and given its margin as before; only the write to the frame is left out.
  EXPECT_NEAR(pictureRect->sizeDelta.y, 293.5f, 0.1f);
  EXPECT_EQ(object->bg->sizeDelta, (eng::Vec2{600, 400}));
}

TEST_F(NativeAdsObjectTest, NoAdvertisementShowsTheCover) {
  // A real ad comes first, so that the cover and the canvas have to change back and do not merely
  // keep their initial state.
  object->Parse(Ad({{"ad_native_cake", 1200, 627}}));
  object->Parse(nullptr);
  EXPECT_TRUE(cover->ActiveSelf());
  EXPECT_FALSE(canvas->ActiveSelf());
  EXPECT_FALSE(object->HasAd());
}

TEST_F(NativeAdsObjectTest, APictureOfNoSizeIsSkippedAndNothingIsNegative) {
  // The 800 by 800 picture is limited by the frame's height to 400 by 400, and the margin leaves
  // 380.
  object->Parse(Ad({{"broken", 1200, 0}, {"ad_native_chest", 800, 800}}));
  EXPECT_EQ(object->image->sprite.name, "ad_native_chest") << "only the picture that has a size is a candidate";
  EXPECT_NEAR(pictureRect->sizeDelta.x, 380, 0.1f);
  // In a 10 by 10 frame the picture fits as 10 by about 5.2. Taking 20 off would give a negative
  // size, so the result is held at 0.
  object->bg->sizeDelta = {10, 10};
  object->Parse(Ad({{"ad_native_cake", 1200, 627}}));
  EXPECT_GE(pictureRect->sizeDelta.x, 0);
  EXPECT_GE(pictureRect->sizeDelta.y, 0) << "a frame smaller than the margin gives an empty picture";
}

TEST_F(NativeAdsObjectTest, AnAdvertisementWithoutAUsablePictureIsHidden) {
  object->Parse(Ad({{"broken", 0, 0}}));
  EXPECT_FALSE(canvas->ActiveSelf());
  EXPECT_TRUE(root->ActiveSelf()) << "the canvas is hidden, not the slot";
  // The canvas reference is optional. When it is empty, hiding falls back to the object that
  // carries the component.
  object->canvas = eng::Ref<eng::GameObject>();
  object->Parse(Ad({}));
  EXPECT_FALSE(root->ActiveSelf()) << "without a canvas the object itself goes";
}

TEST_F(NativeAdsObjectTest, ARefusedRegistrationIsLogged) {
  // The two registrations are independent: an empty ad-choices reference is logged, and the
  // picture is still registered.
  object->adchoice = eng::Ref<eng::GameObject>();
  object->Parse(Ad({{"ad_native_cake", 1200, 627}}));
  EXPECT_TRUE(lines.Contains("the ad-choices object was not registered"));
  EXPECT_FALSE(lines.Contains("the picture's object was not registered"));
}

}  // namespace
