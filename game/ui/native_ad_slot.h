#pragma once
// A native advertisement's place in a selector's list: a no-advertisement cover until an
// advertisement fills it, then the advertisement's headline, text, call to action and icon.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/services/ads/native_ads.h"

namespace game {

class NativeAdSlot : public eng::Component {
  ENG_COMPONENT(NativeAdSlot)
 public:
  eng::Ref<eng::GameObject> noAdCover;
  eng::Ref<eng::GameObject> adView;
  eng::Ref<eng::Label> txtHeadline;
  eng::Ref<eng::Label> txtBody;
  eng::Ref<eng::Label> txtCallToAction;
  eng::Ref<eng::Image> icon;

  void Reflect(eng::Fields& f) override;
  void Awake() override;

  bool IsFilled() const { return filled_; }
  void Fill(const NativeAd& ad);

 private:
  bool filled_ = false;
};

}  // namespace game
