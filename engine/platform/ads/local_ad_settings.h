#pragma once
// How our local advertisement network behaves: whether loads fill, how long they take, how long
// a full-screen advertisement counts down, where the player is and where the network keeps its
// own files. Settings of the platform layer, not of the game.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace eng::ads {

enum class AdsMode {
  On,     // every load fills and every display shows
  Flaky,  // about half the loads fail and some displays fail
  Fail,   // every load fails
  Off,    // no network at all
};

// "on", "flaky", "fail" or "off"; nothing for any other text.
std::optional<AdsMode> ParseAdsMode(std::string_view text);

struct LocalAdSettings {
  AdsMode mode = AdsMode::On;
  float countdownSeconds = 5;  // of a full-screen advertisement, on the real frame clock
  float loadSeconds = 1;       // a load's answer comes this long after it was asked for
  std::string region;          // two letters; the country the network reports
  std::filesystem::path dataDir;  // where the consent answer is kept; empty: never kept
  std::uint64_t seed = 1;         // of the flaky mode's fills (apart from the game's random numbers)
};

}  // namespace eng::ads
