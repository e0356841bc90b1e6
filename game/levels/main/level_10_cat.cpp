#include "game/levels/main/level_10_cat.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/scene/component_registry.h"
#include "game/levels/main/level_10_kim_ngan.h"
#include "game/presentation/haptic_controller.h"

namespace game {

ENG_REGISTER_COMPONENT(Cat);

void Cat::Start() {
  animCat.Reset(GetComponent<SkeletonAnimController>());
  kn.Reset(GetEngine().FindObjectOfType<KimNgan>());
}

void Cat::OnPointerDown(const eng::PointerEvent&) { timeStart = GetEngine().GetTime().time; }

void Cat::OnPointerUp(const eng::PointerEvent&) {
  if (GetEngine().GetTime().time - timeStart > kMaxTapTime || !isActived) return;
  HapticController::TriggerHaptic(HapticType::Vibrate);
  isTapped = true;
}

// A tap whose release comes after the clock was turned back is dropped: its start would replace
// the turning back before the pot shows, and the level could not be won.
void Cat::Update() {
  if (!isTapped) return;
  isTapped = false;
  if (!kn || kn->IsWin() || !kn->isDraging) return;
  React();
}

void Cat::React() {
  isActived = false;
  if (!animCat) {
    isActived = true;
    return;
  }
  eng::Ref<Cat> self(this);
  animCat->PlayAnim("Before2", false, false, 0, [self] {
    if (!self) return;
    if (self->animCat) self->animCat->PlayAnim("Before1", true);
    self->isActived = true;
  });
}

}  // namespace game
