/*
 * Turns a press on a control into a call on the stage flow, the interface controller, a settings
 * panel or the shop. Awake subscribes to the control on the same object, and Run picks the call
 * from the operation field. The targets are looked up at each press rather than kept, so they may
 * appear or go between presses.
 */
#include "game/ui/control_binding.h"

#include "engine/core/game_object.h"
#include "engine/scene/component_registry.h"
#include "game/core/stage_controller.h"
#include "game/ui/game_ui_controller.h"
#include "game/ui/shop_link.h"
#include "game/ui/ui_base_interactive.h"
#include "game/ui/ui_settings.h"

namespace game {

ENG_REGISTER_COMPONENT(ControlBinding);

void ControlBinding::Reflect(eng::Fields& f) {
  f("operation", operation);
  f("panel", panel);
}

void ControlBinding::Awake() {
  UIBaseInteractive* control = GetComponent<UIBaseInteractive>();
  // Without a control on the object nothing is subscribed, though Run can still be called
  // directly.
  if (!control) return;
  // The listener belongs to the control, so it holds a reference it can test instead of a bare
  // this.
  eng::Ref<ControlBinding> self(this);
  control->onPress.AddListener([self] {
    if (self) self->Run();
  });
}

void ControlBinding::Run() const {
  StageController* stage = StageController::Instance();
  GameUIController* screens = GameUIController::Instance();
  // Null when no panel is named or it carries no settings component; the three settings operations
  // then do nothing.
  UISettings* settings = panel ? panel->GetComponent<UISettings>() : nullptr;
  // Each case tests its own target, so a missing stage does not stop an interface or shop
  // operation.
  switch (operation) {
    case ControlOperation::None: break;
    case ControlOperation::StartGame: if (stage) stage->StartGame(); break;
    case ControlOperation::Next: if (stage) stage->Next(); break;
    case ControlOperation::Restart: if (stage) stage->Restart(); break;
    case ControlOperation::WatchAdsEarnX: if (stage) stage->WatchAdsEarnX(); break;
    case ControlOperation::WatchAdsSkipLevel: if (stage) stage->WatchAdsSkipLevel(); break;
    case ControlOperation::GetBackHome: if (stage) stage->GetBackHome(); break;
    case ControlOperation::GetBackToLevelSelector: if (stage) stage->GetBackToLevelSelector(); break;
    case ControlOperation::ShowLevelSpecialSelector: if (stage) stage->ShowLevelSpecialSelector(); break;
    case ControlOperation::WatchAdsShowHint: if (screens) screens->WatchAdsShowHint(); break;
    case ControlOperation::ToggleUI: if (screens) screens->ToggleUI(); break;
    case ControlOperation::HideLevelSelector: if (screens) screens->HideLevelSelector(); break;
    case ControlOperation::GetBackToGameScene:
      // The selector is reached through the interface controller, so both must be there.
      if (screens && screens->specialSelectorUI) screens->specialSelectorUI->GetBackToGameScene();
      break;
    case ControlOperation::ShowSettings: if (settings) settings->Show(); break;
    case ControlOperation::HideSettings: if (settings) settings->Hide(); break;
    case ControlOperation::ShowPrivacy: if (settings) settings->ShowPrivacy(); break;
    case ControlOperation::OpenShop: if (ShopLink* shop = ShopService::Get()) shop->OpenShop(); break;
  }
}

}  // namespace game
