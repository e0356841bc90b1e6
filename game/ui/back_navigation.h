#pragma once
// The back button (a phone's, or Escape on a desktop) closes the topmost panel of the stage's
// interface the way its own close does: the rating popup as a choice of fewer than four stars
// (without the thank-you line), the special-level offer as its skip once the skip control shows,
// then the settings panel, the shop, the special-level selector and the level selector, in the
// order they are drawn from the top. While the cover hides a transition, or the offer's skip has
// not come yet, the press does nothing. With none of them open the press is left to a level's
// own popup (LevelPopUp), which closes on it as on a press outside; with nothing open it does
// nothing. It answers before any component updates (a frame hook), after the platform's overlays
// (an advertisement, the help) have had their turn.
#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "game/ui/shop.h"
#include "game/ui/ui_settings.h"

namespace game {

class GameUIController;

class BackNavigation : public eng::Component, public eng::FrameHook {
  ENG_COMPONENT(BackNavigation)
 public:
  eng::Ref<UISettings> settings;
  eng::Ref<Shop> shop;

  void Reflect(eng::Fields& f) override;
  void Awake() override;
  void OnDestroy() override;
  void BeforeUpdate(eng::Engine& engine) override;

  // What one press of the back button does now; true when it closed something or was held back
  // by a panel that stays (the caller then takes the press).
  bool Answer();

 private:
  bool hooked_ = false;
};

}  // namespace game
