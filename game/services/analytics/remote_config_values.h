#pragma once
// The remote-configuration keys the game reads, their defaults, and how a fetched value becomes
// the advertisement tuning: a value outside its sane range is refused with a log line, so a typo
// on the server cannot switch interstitials off for an hour or show one every frame.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "game/services/analytics/analytics_reporter.h"

namespace game {

class RemoteConfigService;

namespace remote_config {

inline constexpr char kInterAdsInterval[] = "inter_ads_interval";  // seconds between interstitials
inline constexpr char kCollapAdsLevels[] = "collap_ads_levels";    // levels between collapsible banners

// Registered at start-up, so every key reads as something even when no fetch ever succeeds.
std::map<std::string, std::int64_t> Defaults();

// The tuning the service's current values give, each checked against its sane range.
AdTuning ReadAdTuning(const RemoteConfigService& service);

// The server's values as remote_config.json holds them: an object of keys with integer values.
// Entries of another kind are left out and named in ERRORS; nothing when the text is not such an
// object at all.
std::optional<std::map<std::string, std::int64_t>> ParseServerValues(std::string_view json, std::string& errors);

}  // namespace remote_config
}  // namespace game
