/*
 * Supplies the list building, advertisement filling and opening animation that the concrete
 * selectors call from their own SetUp and Show. Entries and advertisement slots are children of
 * one grid, so their order of creation is their order in the list. A slot that gets no
 * advertisement when it is created is tried again from Update.
 */
#include "game/ui/selector_screen.h"

#include "engine/core/engine.h"
#include "engine/tween/tweens.h"
#include "game/services/ads/native_ads.h"
#include "game/ui/layer_fades.h"

namespace game {

void SelectorScreen::Reflect(eng::Fields& f) {
  f("canvasGroup", canvasGroup);
  f("content", content);
  f("grid", grid);
  f("scroll", scroll);
  f("levelAvatars", levelAvatars);
  f("fallbackAvatar", fallbackAvatar);
  f("levelItemPrefab", levelItemPrefab);
  f("nativeAdsObjectPrefab", nativeAdsObjectPrefab);
  f("nativeAppearanceRate", nativeAppearanceRate);
}

void SelectorScreen::Update() {
  // One slot a frame, in list order, as the network hands advertisements over.
  NativeAdFeed* feed = NativeAds::Get();
  if (!feed || !feed->HasNativeAd(NativeSlot())) return;
  for (const eng::Ref<NativeAdsObject>& slot : listNativeAdsObject) {
    if (!slot || slot->HasAd()) continue;
    feed->ParseNativeAdToSlot(NativeSlot(), *slot);
    if (slot->HasAd()) ++nativeLoadedCount;
    // Ends the frame's work at the first empty slot even if parsing did not fill it; that slot is
    // tried again next frame, before the later ones.
    return;
  }
}

// The result is a reference to the caller's own picture or to a member, so it is valid only as
// long as that object is.
const eng::AssetRef<eng::Sprite>& SelectorScreen::AvatarFor(int index, const eng::AssetRef<eng::Sprite>* own) const {
  if (own && *own) return *own;
  if (index >= 0 && index < static_cast<int>(levelAvatars.size()) && levelAvatars[index]) return levelAvatars[index];
  return fallbackAvatar;
}

int SelectorScreen::CellOf(const eng::GameObject& object) const {
  if (!grid) return -1;
  int cell = 0;
  for (const eng::GameObject* child : grid->Object().Children()) {
    // Hidden children take no cell, and destroyed ones may still be listed for a while after
    // ClearGrid. With an entry, a slot and an entry, the second entry is cell 2.
    if (!child->ActiveSelf() || child->IsDestroyed()) continue;
    if (child == &object) return cell;
    ++cell;
  }
  return -1;
}

void SelectorScreen::ClearGrid() {
  // The refs and the count go together with the objects, so Update does not work on slots of the
  // old list.
  listNativeAdsObject.clear();
  nativeLoadedCount = 0;
  if (!grid) return;
  for (eng::GameObject* child : grid->Object().Children()) GetEngine().Destroy(child);
}

eng::GameObject* SelectorScreen::AddEntry() {
  if (!grid || levelItemPrefab.empty()) return nullptr;
  return GetEngine().Instantiate(levelItemPrefab.path, &grid->Object());
}

void SelectorScreen::AddNativeSlotAfter(int index) {
  // With a rate of 3, indices 0, 3 and 6 get a slot. The rate is tested before the remainder is
  // taken, so a rate of 0 turns slots off instead of dividing by zero.
  if (!grid || nativeAdsObjectPrefab.empty() || nativeAppearanceRate <= 0 || index % nativeAppearanceRate != 0) return;
  eng::GameObject* object = GetEngine().Instantiate(nativeAdsObjectPrefab.path, &grid->Object());
  NativeAdsObject* slot = object ? object->GetComponent<NativeAdsObject>() : nullptr;
  if (!slot) return;
  listNativeAdsObject.emplace_back(slot);
  if (NativeAdFeed* feed = NativeAds::Get()) {
    feed->ParseNativeAdToSlot(NativeSlot(), *slot);
    if (slot->HasAd()) ++nativeLoadedCount;
  } else {
    slot->Parse(nullptr);
  }
}

void SelectorScreen::ZoomIn() {
  if (canvasGroup) {
    // Starts from fully transparent, so a reopened screen fades in again instead of appearing at
    // its last alpha.
    canvasGroup->SetAlpha(0);
    layers::Fade(*canvasGroup, 1, kFadeIn);
  }
  if (content) {
    content->GetTransform().SetLocalScale({kZoomFrom, kZoomFrom, 1});
    GetEngine().GetTweens().Scale(content.Get(), {1, 1, 1}, kZoom);
  }
  SetInput(true);
}

void SelectorScreen::SetInput(bool input) {
  if (canvasGroup) layers::SetInput(*canvasGroup, input);
}

}  // namespace game
