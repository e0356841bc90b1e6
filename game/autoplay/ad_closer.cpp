#include "game/autoplay/ad_closer.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/platform/ads/local_ad_network.h"
#include "engine/ui/ui_element.h"
#include "game/services/ads/ad_networks.h"

namespace game::autoplay {

bool AdCloser::Busy(eng::Engine& engine) {
  auto* network = dynamic_cast<eng::ads::LocalAdNetwork*>(MediationSdkSlot::Get());
  if (!network) return false;
  if (pressing_) {
    // A tap: the finger went down last frame and lifts now, over the control.
    fingers_->Up(kFinger);
    pressing_ = false;
    return true;
  }
  const eng::ads::AdOverlay* overlay = nullptr;
  std::string control;
  if (const eng::ads::AdOverlay* dialog = network->ConsentDialog()) {
    overlay = dialog;
    control = "Panel/Agree";
  } else if (const auto state = network->Fullscreen()) {
    if (!state->closeVisible || !state->countdownDone) return true;
    overlay = network->FullscreenOverlay();
    control = "Close";
    ++closed_;
  } else if (network->Direct().BannerExpanded()) {
    // The collapsible banner's large look covers the bottom of the screen: collapse it.
    overlay = network->Direct().BannerOnScreen();
    control = "Frame/Collapse";
  } else {
    return false;
  }
  const eng::GameObject* target = overlay->Find(control);
  const auto* element = target ? target->GetComponent<eng::UIElement>() : nullptr;
  if (!element) return true;
  if (!fingers_) fingers_ = std::make_unique<Fingers>(engine, nullptr);
  fingers_->Down(kFinger, element->ScreenCenter());
  pressing_ = true;
  return true;
}

}  // namespace game::autoplay
