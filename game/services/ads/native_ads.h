#pragma once
// Native advertisements as the screens' slots take them: the network that serves them keeps one
// loaded advertisement per slot name (native_slot in ad_placements.h) and hands it to one
// NativeAdsObject, which draws it; a slot with none shows its no-advertisement cover.
#include <memory>
#include <string>

#include "engine/platform/ads/direct_sdk.h"
#include "game/core/instance_slot.h"

namespace game {

class NativeAdsObject;

using NativeAd = std::shared_ptr<eng::ads::DirectNativeAd>;

class NativeAdFeed {
 public:
  virtual ~NativeAdFeed() = default;
  // Whether an advertisement has arrived for SLOT and waits for a screen.
  virtual bool HasNativeAd(const std::string& slot) const = 0;
  // Draws SLOT's advertisement in OBJECT, or the no-advertisement state when none has arrived;
  // an advertisement handed over leaves the slot, and the next one is asked for.
  virtual void ParseNativeAdToSlot(const std::string& slot, NativeAdsObject& object) = 0;
};
using NativeAds = InstanceSlot<NativeAdFeed>;

}  // namespace game
