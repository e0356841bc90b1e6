/*
 * Each frame compares the height the ad network reports with the last one, waits for it to settle,
 * then moves the room towards it.
 */
#include "game/ui/ad_view_room.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/ui_rect.h"
#include "game/services/ads/ad_networks.h"

namespace game {

ENG_REGISTER_COMPONENT(AdViewRoom);

void AdViewRoom::LateUpdate() {
  const eng::ads::MediationSdk* network = MediationSdkSlot::Get();
  const float wanted = network ? network->BottomViewHeight() : 0;
  const float dt = GetEngine().GetTime().unscaledDeltaTime;
  if (wanted != wanted_) {
    // A new height restarts the wait, also when it drops to 0.
    wanted_ = wanted;
    wantedFor_ = 0;
  } else {
    wantedFor_ += dt;
  }
  if (room_ == wanted_ || wantedFor_ < kSettle) return;
  const float step = kGlide * dt;
  // At 1/60 second a step is 40 units; the clamp stops the last one exactly at the target.
  Apply(room_ < wanted_ ? std::min(wanted_, room_ + step) : std::max(wanted_, room_ - step));
}

// A stretched rectangle: its bottom edge rises by ROOM, its top edge stays.
void AdViewRoom::Apply(float room) {
  room_ = room;
  if (auto* rect = GetComponent<eng::UIRect>()) {
    rect->anchoredPosition.y = room * 0.5f;
    rect->sizeDelta.y = -room;
  }
}

}  // namespace game
