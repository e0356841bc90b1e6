#pragma once
// A panel shown with advertisements: opening it asks for an interstitial and the rectangle, and
// closing it brings the banner back. It stays shut once the level is over.
#include "engine/core/component.h"
#include "engine/ui/canvas_group.h"

namespace game {

class UIAds : public eng::Component {
  ENG_COMPONENT(UIAds)
 public:
  eng::Ref<eng::CanvasGroup> canvas;

  void Reflect(eng::Fields& f) override;

  void Show();
  void Hide();
};

}  // namespace game
