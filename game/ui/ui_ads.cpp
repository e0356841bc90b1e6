/*
 * Switches a panel's alpha and input together, without a fade, and asks the global controller for
 * the advertisements that go with each state.
 */
#include "game/ui/ui_ads.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "game/core/global_controller.h"
#include "game/ui/layer_fades.h"
#include "game/ui/level_state.h"

namespace game {

ENG_REGISTER_COMPONENT(UIAds);

void UIAds::Reflect(eng::Fields& f) { f("canvas", canvas); }

void UIAds::Show() {
  // Returns before anything is touched, so both the panel and the advertisements stay as they
  // were.
  if (LevelIsOver()) return;
  if (canvas) layers::Set(*canvas, 1, true);
  if (GlobalController* global = GlobalController::Instance()) {
    global->ShowInterstitial();
    global->ShowMREC();
  }
}

void UIAds::Hide() {
  if (canvas) layers::Set(*canvas, 0, false);
  if (GlobalController* global = GlobalController::Instance()) global->ShowBanner();
}

}  // namespace game
