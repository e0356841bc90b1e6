// The haptics service: every effect has a rumble, values outside the nine are ignored, and a
// machine without a rumble device gets a log line in place of the feedback.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/log.h"
#include "engine/platform/haptics.h"

namespace {

constexpr int kEffectCount = 9;

TEST(HapticsTest, EveryEffectHasItsOwnNameAndAShortRumble) {
  std::set<std::string> names;
  for (int i = 0; i < kEffectCount; ++i) {
    const auto effect = static_cast<eng::HapticEffect>(i);
    const auto rumble = eng::RumbleFor(effect);
    ASSERT_TRUE(rumble.has_value()) << i;
    EXPECT_GT(rumble->milliseconds, 0) << i;
    EXPECT_LE(rumble->milliseconds, 500) << i;  // feedback, never a buzz that outlasts the tap
    EXPECT_GT(std::max(rumble->lowFrequency, rumble->highFrequency), 0) << i;
    EXPECT_LE(std::max(rumble->lowFrequency, rumble->highFrequency), 1) << i;
    names.insert(std::string(eng::HapticEffectName(effect)));
  }
  EXPECT_EQ(names.size(), static_cast<size_t>(kEffectCount));
  EXPECT_FALSE(names.contains(""));
}

TEST(HapticsTest, ValuesOutsideTheEffectsHaveNoRumbleAndAreIgnored) {
  eng::log::Capture log;
  eng::SdlHaptics haptics;
  for (int value : {-1, kEffectCount, 1000}) {
    const auto effect = static_cast<eng::HapticEffect>(value);
    EXPECT_FALSE(eng::RumbleFor(effect).has_value()) << value;
    EXPECT_TRUE(eng::HapticEffectName(effect).empty()) << value;
    haptics.Play(effect);
  }
  EXPECT_FALSE(log.Contains("Haptic feedback:"));
}

TEST(HapticsTest, WithoutADeviceARequestIsWrittenToTheLog) {
  eng::SdlHaptics haptics;
  if (haptics.HasDevice()) GTEST_SKIP() << "this machine has a rumble device";
  eng::log::Capture log;
  haptics.Play(eng::HapticEffect::NotificationSuccess);
  haptics.Play(eng::HapticEffect::ImpactMedium);
  EXPECT_TRUE(log.Contains("Haptic feedback: success"));
  EXPECT_TRUE(log.Contains("Haptic feedback: medium impact"));
}

}  // namespace
