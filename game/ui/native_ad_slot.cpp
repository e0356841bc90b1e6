/*
 * Switches a list position from its cover to a native advertisement. Awake sets the covered state,
 * and Fill copies in the advertisement's content before swapping the two views, so the view does
 * not appear with its old texts.
 */
#include "game/ui/native_ad_slot.h"

#include "engine/assets/asset_library.h"
#include "engine/core/engine.h"
#include "engine/render/sprite.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"

namespace game {

ENG_REGISTER_COMPONENT(NativeAdSlot);

void NativeAdSlot::Reflect(eng::Fields& f) {
  f("noAdCover", noAdCover);
  f("adView", adView);
  f("txtHeadline", txtHeadline);
  f("txtBody", txtBody);
  f("txtCallToAction", txtCallToAction);
  f("icon", icon);
}

void NativeAdSlot::Awake() {
  if (noAdCover) noAdCover->SetActive(true);
  if (adView) adView->SetActive(false);
}

void NativeAdSlot::Fill(const NativeAd& ad) {
  filled_ = true;
  if (txtHeadline) txtHeadline->text = ad.headline;
  if (txtBody) txtBody->text = ad.body;
  if (txtCallToAction) txtCallToAction->text = ad.callToAction;
  // An advertisement without an icon name leaves the image as it was. Name and asset are set
  // together so that they refer to the same sprite.
  if (icon && !ad.iconSprite.empty()) {
    icon->sprite.name = ad.iconSprite;
    icon->sprite.asset = GetEngine().GetAssets().Get<eng::Sprite>(ad.iconSprite);
  }
  if (noAdCover) noAdCover->SetActive(false);
  if (adView) adView->SetActive(true);
}

}  // namespace game
