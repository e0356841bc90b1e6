/*
 * Answers a back press by closing the first open panel in a fixed order. The component registers
 * itself as a frame hook, and BeforeUpdate asks Answer what the press does. A true result takes
 * the press from the input; a false one leaves it for others to read.
 */
#include "game/ui/back_navigation.h"

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "game/ui/game_ui_controller.h"

namespace game {

ENG_REGISTER_COMPONENT(BackNavigation);

namespace {

// Being active is not enough: a screen whose canvas group lets presses through counts as closed,
// so it does not swallow the back press.
bool TakesInput(const SelectorScreen* screen) {
  return screen && screen->Object().ActiveInHierarchy() && screen->canvasGroup && screen->canvasGroup->blocksRaycasts;
}

}  // namespace

void BackNavigation::Reflect(eng::Fields& f) {
  f("settings", settings);
  f("shop", shop);
}

void BackNavigation::Awake() {
  GetEngine().AddFrameHook(this);
  hooked_ = true;
}

void BackNavigation::OnDestroy() {
  // The engine holds a plain pointer to this hook, so it must be withdrawn before the component is
  // gone.
  if (hooked_) GetEngine().RemoveFrameHook(this);
  hooked_ = false;
}

void BackNavigation::BeforeUpdate(eng::Engine& engine) {
  eng::Input& input = engine.GetInput();
  if (input.BackRequested() && Answer()) input.TakeBack();
}

bool BackNavigation::Answer() {
  GameUIController* ui = GameUIController::Instance();
  if (!ui) return false;
  // A transition under way: a press on any close control would land on the cover too.
  if (ui->cover && ui->cover->Object().ActiveInHierarchy() && ui->cover->raycastTarget) return true;
  if (UIRateUs* rate = ui->rateUI.Get(); rate && rate->IsShown()) {
    rate->Dismiss();
    return true;
  }
  if (UISpecialLevelOffer* offer = ui->specialOfferUI.Get(); offer && offer->IsShown()) {
    // Without a visible skip control the offer stays, yet the press is still taken, so the panels
    // below do not react to it.
    if (offer->btnSkip && offer->btnSkip->Object().ActiveInHierarchy()) offer->Skip();
    return true;
  }
  if (UISettings* panel = settings.Get(); panel && panel->IsShown()) {
    panel->Hide();
    return true;
  }
  if (Shop* screen = shop.Get(); screen && screen->IsShown()) {
    screen->Hide();
    return true;
  }
  if (LevelSpecialSelectorUI* special = ui->specialSelectorUI.Get(); TakesInput(special)) {
    special->GetBackToGameScene();
    return true;
  }
  if (TakesInput(ui->levelSelectorUI.Get())) {
    ui->HideLevelSelector();
    return true;
  }
  return false;
}

}  // namespace game
