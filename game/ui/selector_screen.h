#pragma once
// What the two level selectors share: a fading screen whose panel zooms in, a scroll list laid
// out as a grid of entries with native advertisement slots among them, each entry's picture (with
// a fallback for a level that has none), and the slots filled one a frame as advertisements
// arrive. Slots stay in the list with their no-advertisement cover until one comes.
#include <string>
#include <vector>

#include "engine/assets/asset_library.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite.h"
#include "engine/scene/fields.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/scroll_rect.h"
#include "game/services/ads/native_ads_object.h"

namespace game {

class SelectorScreen : public eng::Component {
 public:
  static constexpr float kFadeIn = 0.1f;
  static constexpr float kZoomFrom = 0.7f;
  static constexpr float kZoom = 0.2f;

  eng::Ref<eng::CanvasGroup> canvasGroup;
  eng::Ref<eng::GameObject> content;  // the panel that zooms in
  eng::Ref<eng::GridLayout> grid;     // the list's entries and slots, in order
  eng::Ref<eng::ScrollRect> scroll;
  std::vector<eng::AssetRef<eng::Sprite>> levelAvatars;  // index = level - 1
  eng::AssetRef<eng::Sprite> fallbackAvatar;
  eng::TemplateRef levelItemPrefab;
  eng::TemplateRef nativeAdsObjectPrefab;
  int nativeAppearanceRate = 1;

  std::vector<eng::Ref<NativeAdsObject>> listNativeAdsObject;
  int nativeLoadedCount = 0;

  void Reflect(eng::Fields& f) override;
  void Update() override;

  // The picture of entry INDEX: the catalogue's when given, else levelAvatars', else the fallback.
  const eng::AssetRef<eng::Sprite>& AvatarFor(int index, const eng::AssetRef<eng::Sprite>* own = nullptr) const;
  // Where entry OBJECT stands in the grid (entries and slots counted), or -1.
  int CellOf(const eng::GameObject& object) const;

 protected:
  // The native slot name the list's advertisements come under.
  virtual const char* NativeSlot() const = 0;
  // Destroys every entry and slot.
  void ClearGrid();
  eng::GameObject* AddEntry();
  // A slot after the entry just added when INDEX is a multiple of the appearance rate, filled at
  // once when an advertisement is ready (else showing its cover).
  void AddNativeSlotAfter(int index);
  // The screen fades in and takes input while its panel zooms in.
  void ZoomIn();
  void SetInput(bool input);
};

}  // namespace game
