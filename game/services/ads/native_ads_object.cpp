/*
 * Fits one of a native advertisement's pictures into a screen's frame and fills in its headline
 * and network registrations. Parse settles the cover, leaves out pictures without a size, picks
 * one of the rest at random, sizes it through FitNativePicture and registers the objects. The
 * frame bg supplies the size to fit and, unless keepBgSize is set, takes the fitted size in
 * return.
 */
#include "game/services/ads/native_ads_object.h"

#include <algorithm>
#include <vector>

#include "engine/assets/asset_library.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/scene/component_registry.h"

namespace game {

ENG_REGISTER_COMPONENT(NativeAdsObject);

std::optional<eng::Vec2> FitNativePicture(Dimension fit, eng::Vec2 limit, eng::Vec2 bg, eng::Vec2 texture) {
  // Written as a negated comparison so that NaN is refused along with zero and negative sizes; the
  // ratio below needs both sides positive.
  if (!(texture.x > 0) || !(texture.y > 0)) return std::nullopt;
  const float r = texture.x / texture.y;
  const float W = std::max(bg.x, 0.0f);
  const float H = std::max(bg.y, 0.0f);
  float w = texture.x;
  float h = texture.y;
  switch (fit) {
    case Dimension::Width:
      w = W;
      h = W / r;
      // The limit caps the dimension that was derived, and the other is recomputed to keep the
      // ratio. A 600 by 1200 picture in a frame 300 wide becomes 300 by 600; a height limit of 400
      // turns that into 200 by 400.
      if (limit.y > 0 && h > limit.y) {
        h = limit.y;
        w = r * h;
      }
      break;
    case Dimension::Height:
      h = H;
      w = r * H;
      if (limit.x > 0 && w > limit.x) {
        w = limit.x;
        h = w / r;
      }
      break;
    case Dimension::Both:
      // The picture fits inside the frame, so a frame of no height leaves no room.
      if (H <= 0) {
        w = h = 0;
      } else if (r > W / H) {
        w = W;
        h = W / r;
      } else {
        h = H;
        w = r * H;
      }
      break;
  }
  return eng::Vec2{std::max(w, 0.0f), std::max(h, 0.0f)};
}

void NativeAdsObject::Reflect(eng::Fields& f) {
  f("fitBg", fitBg)("limitFitSize", limitFitSize)("keepBgSize", keepBgSize)("bg", bg)("image", image);
  f("adchoice", adchoice)("noAdCover", noAdCover)("txtHeadline", txtHeadline)("canvas", canvas);
  f("autoUseBgSize", autoUseBgSize);
}

void NativeAdsObject::Awake() {
  // The authoring switch: the limit becomes the frame's size as laid out, once.
  if (autoUseBgSize && bg) {
    // Copied before Parse can resize bg, so the limit reflects the authored layout.
    limitFitSize = bg->sizeDelta;
    autoUseBgSize = false;
  }
}

void NativeAdsObject::HideAd() {
  if (canvas) canvas->SetActive(false);
  else Object().SetActive(false);
}

void NativeAdsObject::Parse(NativeAd ad) {
  // Holds a share of the advertisement until the next Parse replaces it, keeping it alive while
  // its picture is on screen.
  ad_ = ad;
  if (noAdCover) {
    noAdCover->SetActive(!ad);
    if (!ad) {
      if (canvas) canvas->SetActive(false);
      return;
    }
  }
  if (!ad) return;
  const std::vector<eng::ads::NativeTexture> textures = ad->ImageTextures();
  for (size_t i = 0; i < textures.size(); ++i)
    eng::log::Info("Image {}: {} : {}", i, textures[i].width, textures[i].height);
  // A picture of no size cannot be fitted (or shown): only the others are candidates.
  std::vector<const eng::ads::NativeTexture*> usable;
  for (const auto& texture : textures)
    if (texture.width > 0 && texture.height > 0) usable.push_back(&texture);
  if (usable.empty() || !image) {
    HideAd();
    return;
  }
  if (canvas) canvas->SetActive(true);
  const eng::ads::NativeTexture& texture = *usable[GetEngine().GetRandom().Range(0, static_cast<int>(usable.size()))];
  const eng::Vec2 pixels{static_cast<float>(texture.width), static_cast<float>(texture.height)};
  const eng::Vec2 frame = bg ? bg->sizeDelta : eng::Vec2{0, 0};
  // The dereference relies on the filter above: only pictures with positive sizes reach it, so a
  // size is always returned.
  const eng::Vec2 size = *FitNativePicture(fitBg, limitFitSize, frame, pixels);
  eng::log::Info("ratio: {}", pixels.x / pixels.y);
  eng::log::Info("in-game image size: ({:.2f}, {:.2f})", size.x, size.y);
  image->sprite = {texture.sprite, GetEngine().GetAssets().Get<eng::Sprite>(texture.sprite)};
  // The picture's rectangle is where it takes presses.
  image->raycastTarget = true;
  // The margin is taken once from each dimension: a fitted 300 by 150 shows as 280 by 130, and
  // anything under 20 becomes 0 and not negative.
  const eng::Vec2 shown{std::max(size.x - kNativePictureMargin, 0.0f), std::max(size.y - kNativePictureMargin, 0.0f)};
  if (auto* rect = image->Object().GetComponent<eng::UIRect>()) rect->sizeDelta = shown;
  if (!keepBgSize && bg) bg->sizeDelta = size;
  if (txtHeadline) txtHeadline->text = ad->Headline();
  if (!ad->RegisterImageGameObject(&image->Object())) eng::log::Info("Native ad: the picture's object was not registered");
  if (!ad->RegisterAdChoicesLogoObject(adchoice.Get()))
    eng::log::Info("Native ad: the ad-choices object was not registered");
}

}  // namespace game
