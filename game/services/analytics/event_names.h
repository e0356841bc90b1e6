#pragma once
// Every event the game reports to analytics and attribution, by name, with the names of their
// parameters and fixed values, and the parameter lists of the advertisement impressions.
// Dashboards and funnels are keyed on these texts, so each is spelled here once; callers build
// names with these functions and never write them out.
#include <string>

#include <fmt/format.h>

#include "game/services/analytics/analytics_reporter.h"

namespace game {

namespace event_name {

// A level number as names and parameters carry it: decimal with at least three digits,
// zero-padded (7 → "007", 1000 → "1000").
inline std::string Nnn(int level) { return fmt::format("{:03}", level); }

// ---- Analytics: levels ----------------------------------------------------------------------
inline constexpr char kLevelStart[] = "level_start";
// A main level's first win (every win of level 1), then its numbered twin.
inline constexpr char kLevelComplete[] = "level_complete";
inline std::string CompleteLevel(int level) { return "complete_level_" + Nnn(level); }
// Right after a level's first win.
inline std::string Checkpoint(int level) { return "checkpoint_" + Nnn(level); }
// A second after a loss, then its numbered twin.
inline constexpr char kLevelFail[] = "level_fail";
inline std::string FailLevel(int level) { return "fail_level_" + Nnn(level); }
// The player asked to skip the level (the video is being requested).
inline std::string SkipLevel(int level) { return "skip_level_" + Nnn(level); }
// The skip was granted; the number is the saved progress level.
inline std::string Skip(int level) { return "skip_" + Nnn(level); }
// The hint video granted its reward.
inline std::string HintLevel(int level) { return "hint_level_" + Nnn(level); }
// NAME + NNN: an unlock of any kind.
inline std::string Unlock(const std::string& name, int level) { return name + Nnn(level); }

// ---- Analytics: currency --------------------------------------------------------------------
inline constexpr char kEarnVirtualCurrency[] = "earn_virtual_currency";
inline constexpr char kSpendVirtualCurrency[] = "spend_virtual_currency";

// ---- Analytics: selectors and the special-level offer ---------------------------------------
// The player asked to unlock a main level in the level selector with a video.
inline std::string RewardUnlockLevel(int level) { return "reward_unlock_level_" + Nnn(level); }
inline constexpr char kSpecialLevelSelectorShow[] = "special_level_selector_show";
// The player asked to unlock a special level in the special selector, and its video's reward.
inline std::string SpecialLevelPlaySelector(int special) { return "special_level_play_selector_" + Nnn(special); }
inline std::string SpecialLevelRewardedSelector(int special) { return "special_level_rewarded_selector_" + Nnn(special); }
// The player asked to play the offered special level, and its video's reward.
inline std::string SpecialLevelPlay(int special) { return "special_level_play_" + Nnn(special); }
inline std::string SpecialLevelRewarded(int special) { return "special_level_rewarded_" + Nnn(special); }

// ---- Analytics: advertisements (parameter "placement" unless noted) -------------------------
inline constexpr char kAdInterLoad[] = "ad_inter_load";
inline constexpr char kAdInterFail[] = "ad_inter_fail";  // "placement" carries the error message
inline constexpr char kAdInterShow[] = "ad_inter_show";
inline constexpr char kAdInterClick[] = "ad_inter_click";
inline constexpr char kAdRewardFailed[] = "ad_reward_failed";  // "errormsg"
inline constexpr char kAdRewardShow[] = "ad_reward_show";
inline constexpr char kAdRewardClick[] = "ad_reward_click";
inline constexpr char kAdRewardComplete[] = "ad_reward_complete";
inline constexpr char kAdMrecLoad[] = "ad_mrec_load";
inline constexpr char kAdMrecShow[] = "ad_mrec_show";
// Revenue paid for an advertisement: both carry AdImpressionParams.
inline constexpr char kAdImpression[] = "ad_impression";
inline constexpr char kAdImpressionAbi[] = "ad_impression_abi";

// ---- Attribution ----------------------------------------------------------------------------
inline constexpr char kAfIntersTrickwell[] = "af_inters_trickwell";
inline constexpr char kAfIntersSuccessfullyLoaded[] = "af_inters_successfullyloaded";
inline constexpr char kAfIntersDisplayed[] = "af_inters_displayed";
inline constexpr char kAfRewardedTrickwell[] = "af_rewarded_trickwell";
inline constexpr char kAfRewardedSuccessfullyLoaded[] = "af_rewarded_successfullyloaded";
inline constexpr char kAfRewardedDisplayed[] = "af_rewarded_displayed";
inline constexpr char kAfMrecTrickwell[] = "af_mrec_trickwell";
inline constexpr char kAfMrecSuccessfullyLoaded[] = "af_mrec_successfullyloaded";
inline constexpr char kAfMrecDisplayed[] = "af_mrec_displayed";
// With every first win, and again with the plain level number on every tenth level.
inline constexpr char kLevelAchieved[] = "af_level_achieved";
inline std::string LevelAchievedMilestone(int level) { return kLevelAchieved + ("_" + std::to_string(level)); }
inline bool IsLevelAchievedMilestone(int level) { return level % 10 == 0; }

}  // namespace event_name

namespace event_param {
inline constexpr char kLevel[] = "level";
inline constexpr char kTimePlayed[] = "timeplayed";
inline constexpr char kFailCount[] = "failcount";
inline constexpr char kPlaytime[] = "playtime";
inline constexpr char kAttempts[] = "attempts";
inline constexpr char kVirtualCurrencyName[] = "virtual_currency_name";
inline constexpr char kValue[] = "value";
inline constexpr char kSource[] = "source";
inline constexpr char kItemName[] = "item_name";
inline constexpr char kUserInteract[] = "user_interact";
inline constexpr char kPlacement[] = "placement";
inline constexpr char kErrorMsg[] = "errormsg";
inline constexpr char kAdPlatform[] = "ad_platform";
inline constexpr char kAdSource[] = "ad_source";
inline constexpr char kAdUnitName[] = "ad_unit_name";
inline constexpr char kAdFormat[] = "ad_format";
inline constexpr char kCurrency[] = "currency";
inline constexpr char kCountry[] = "country";
inline constexpr char kAfLevel[] = "af_level";
inline constexpr char kAfCurrency[] = "af_currency";
}  // namespace event_param

// Fixed values sent with the events.
namespace event_value {
inline constexpr char kCash[] = "cash";
inline constexpr char kBonusCoinSource[] = "x5watchads";
inline constexpr char kUsd[] = "USD";
}  // namespace event_value

// What the mediation network says about an advertisement whose revenue was paid.
struct AdImpression {
  std::string placement;
  std::string networkName;
  std::string adUnitIdentifier;
  std::string adFormat;
  double revenue = 0;  // US dollars
};

// The seven parameters of "ad_impression" and "ad_impression_abi", in their order. AD_PLATFORM is
// the mediation product's short name, COUNTRY the two-letter code its configuration reports.
inline EventParams AdImpressionParams(const std::string& adPlatform, const AdImpression& ad, const std::string& country) {
  using namespace event_param;
  return {{kAdPlatform, adPlatform},         {kAdSource, ad.networkName},
          {kAdUnitName, ad.adUnitIdentifier}, {kAdFormat, ad.adFormat},
          {kCurrency, event_value::kUsd},     {kCountry, country},
          {kValue, ad.revenue}};
}

// Revenue as the attribution map carries it: plain decimal, never an exponent (0.00001, not 1e-05).
inline std::string RevenueText(double revenue) {
  std::string text = fmt::format("{:.12f}", revenue);
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text == "-0" ? "0" : text;
}

// The attribution revenue report of one impression. VENDOR is the mediation vendor's name in lower
// case, MEDIATION_NETWORK the attribution service's kind for that mediation product.
inline AdRevenueReport AdRevenueReportFor(const std::string& vendor, const std::string& mediationNetwork,
                                          const AdImpression& ad) {
  using namespace event_param;
  return {ad.networkName,
          mediationNetwork,
          ad.revenue,
          event_value::kUsd,
          {{kAdPlatform, vendor},
           {kAdSource, ad.networkName},
           {kAdUnitName, ad.adUnitIdentifier},
           {kAdFormat, ad.adFormat},
           {kPlacement, ad.placement},
           {kValue, RevenueText(ad.revenue)},
           {kCurrency, event_value::kUsd}}};
}

}  // namespace game
