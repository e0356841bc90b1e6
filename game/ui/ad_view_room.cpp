#include "game/ui/ad_view_room.h"

#include "engine/core/game_object.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/ui_rect.h"
#include "game/services/ads/ad_networks.h"

namespace game {

ENG_REGISTER_COMPONENT(AdViewRoom);

void AdViewRoom::Update() {
  const eng::ads::MediationSdk* network = MediationSdkSlot::Get();
  const float room = network ? network->BottomViewHeight() : 0;
  if (room == room_) return;
  room_ = room;
  // A stretched rectangle: its bottom edge rises by ROOM, its top edge stays.
  if (auto* rect = GetComponent<eng::UIRect>()) {
    rect->anchoredPosition.y = room * 0.5f;
    rect->sizeDelta.y = -room;
  }
}

}  // namespace game
