#pragma once
// Native advertisements as the selectors' slots take them: the network that serves them hands
// over one loaded advertisement of a slot at a time (native_slot in ad_placements.h). A slot that
// finds none keeps its no-advertisement cover and asks again on later frames.
#include <optional>
#include <string>

#include "game/core/instance_slot.h"

namespace game {

struct NativeAd {
  std::string headline;
  std::string body;
  std::string callToAction;
  std::string advertiser;
  std::string iconSprite;  // a sprite name; empty for none
};

class NativeAdFeed {
 public:
  virtual ~NativeAdFeed() = default;
  // A loaded advertisement for SLOT, handed over once; nothing while none has arrived.
  virtual std::optional<NativeAd> TakeNative(const std::string& slot) = 0;
};
using NativeAds = InstanceSlot<NativeAdFeed>;

}  // namespace game
