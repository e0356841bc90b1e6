/*
 * Turns an advertisement format into its fixed report name; a value outside the enum gives an
 * empty one.
 */
#include "engine/platform/ads/ad_types.h"

namespace eng::ads {

std::string_view AdFormatName(AdFormat format) {
  switch (format) {
    case AdFormat::Interstitial: return "INTER";
    case AdFormat::Rewarded: return "REWARDED";
    case AdFormat::Banner: return "BANNER";
    case AdFormat::MRec: return "MREC";
    case AdFormat::AppOpen: return "APPOPEN";
  }
  return "";
}

}  // namespace eng::ads
