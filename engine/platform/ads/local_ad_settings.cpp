/*
 * Turns a mode's exact lower-case text into its enum value; "On" or an empty text gives nothing.
 */
#include "engine/platform/ads/local_ad_settings.h"

namespace eng::ads {

std::optional<AdsMode> ParseAdsMode(std::string_view text) {
  if (text == "on") return AdsMode::On;
  if (text == "flaky") return AdsMode::Flaky;
  if (text == "fail") return AdsMode::Fail;
  if (text == "off") return AdsMode::Off;
  return std::nullopt;
}

}  // namespace eng::ads
