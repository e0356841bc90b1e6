// Haptic requests: each kind reaches the platform as its own effect, none does while haptics are
// switched off, and a value outside the kinds does nothing.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/core/global_controller.h"
#include "game/presentation/haptic_controller.h"
#include "tests/game/support/game_test.h"

namespace {

// Writes into a list owned by the fixture, because the recorder itself is given away to the
// controller and the test keeps no pointer to it.
class RecordingHaptics : public eng::Haptics {
 public:
  explicit RecordingHaptics(std::vector<eng::HapticEffect>& played) : played_(played) {}
  void Play(eng::HapticEffect effect) override { played_.push_back(effect); }

 private:
  std::vector<eng::HapticEffect>& played_;
};

class HapticControllerTest : public testing_support::GameTest {
 protected:
  // The controller's platform side is static, so each test installs a recorder bound to its own
  // list before it starts.
  void SetUp() override { game::HapticController::SetHaptics(std::make_unique<RecordingHaptics>(played)); }
  std::vector<eng::HapticEffect> played;
};

TEST_F(HapticControllerTest, EachKindRequestsItsPlatformEffect) {
  using game::HapticType;
  using E = eng::HapticEffect;
  const std::vector<std::pair<HapticType, E>> cases = {
      {HapticType::Warning, E::NotificationWarning}, {HapticType::Failure, E::NotificationFailure},
      {HapticType::Success, E::NotificationSuccess}, {HapticType::Light, E::ImpactLight},
      {HapticType::Medium, E::ImpactMedium},         {HapticType::Heavy, E::ImpactHeavy},
      {HapticType::Default, E::Default},             {HapticType::Vibrate, E::Vibrate},
      {HapticType::Selection, E::SelectionChange},
  };
  // The list is emptied for each kind and compared as a whole, so a kind that plays a second
  // effect fails just like one that plays the wrong one.
  for (const auto& [type, effect] : cases) {
    played.clear();
    game::HapticController::TriggerHaptic(type);
    EXPECT_EQ(played, std::vector<E>{effect}) << static_cast<int>(type);
  }
}

TEST_F(HapticControllerTest, HapticsSwitchedOffReachNothingForAnyKind) {
  game::GlobalController::IsHapticOn = false;
  // The values 0 to 8 cover the nine kinds in the table above; a new kind needs this bound raised,
  // and the out-of-range values in the last test moved.
  for (int kind = 0; kind < 9; ++kind) game::HapticController::TriggerHaptic(static_cast<game::HapticType>(kind));
  EXPECT_TRUE(played.empty());

  // The setting is read at each request, not once.
  game::GlobalController::IsHapticOn = true;
  game::HapticController::TriggerHaptic(game::HapticType::Success);
  EXPECT_EQ(played.size(), 1u);
}

TEST_F(HapticControllerTest, AValueOutsideTheKindsDoesNothing) {
  // One value just below the range, the first one above it, and one far outside.
  for (int value : {-1, 9, 42}) game::HapticController::TriggerHaptic(static_cast<game::HapticType>(value));
  EXPECT_TRUE(played.empty());
}

}  // namespace
