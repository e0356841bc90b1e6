#pragma once
// Binds a control of a screen to the operation it stands for: a press on the control (its
// UIButton or toggle, on the same object) runs the operation of the stage flow, the interface
// controller or a panel. Screens say in their templates which control does what.
#include <array>
#include <string_view>

#include "engine/core/component.h"
#include "engine/scene/fields.h"

namespace game {

enum class ControlOperation {
  None,
  // The stage flow.
  StartGame, Next, Restart, WatchAdsEarnX, WatchAdsSkipLevel, GetBackHome, GetBackToLevelSelector,
  ShowLevelSpecialSelector,
  // The interface controller.
  WatchAdsShowHint, ToggleUI, HideLevelSelector,
  // The special-level selector's way back.
  GetBackToGameScene,
  // The settings panel named by `panel`.
  ShowSettings, HideSettings, ShowPrivacy,
  // The shop, when there is one.
  OpenShop,
};

class ControlBinding : public eng::Component {
  ENG_COMPONENT(ControlBinding)
 public:
  ControlOperation operation = ControlOperation::None;
  eng::Ref<eng::GameObject> panel;

  void Reflect(eng::Fields& f) override;
  void Awake() override;

  // What a press does.
  void Run() const;
};

}  // namespace game

template <>
struct eng::EnumNames<game::ControlOperation> {
  static constexpr std::array<std::string_view, 17> names = {
      "None",
      "StartGame", "Next", "Restart", "WatchAdsEarnX", "WatchAdsSkipLevel", "GetBackHome", "GetBackToLevelSelector",
      "ShowLevelSpecialSelector",
      "WatchAdsShowHint", "ToggleUI", "HideLevelSelector",
      "GetBackToGameScene",
      "ShowSettings", "HideSettings", "ShowPrivacy",
      "OpenShop",
  };
};
