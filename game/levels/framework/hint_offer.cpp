/*
 * Changes the level's hint type first and then asks the stage screens for the hint control, so the
 * control comes back with the new type already in place.
 */
#include "game/levels/framework/hint_offer.h"

#include "engine/core/game_object.h"
#include "game/core/stage_screens.h"
#include "game/levels/framework/single_level_controller.h"

namespace game::hint_offer {

SingleLevelController* LevelOf(const eng::Component& script) {
  // Only the direct parent is looked at, not ancestors further up.
  eng::GameObject* parent = script.Object().Parent();
  return parent ? parent->GetComponent<SingleLevelController>() : nullptr;
}

void ShowTheHintControlAgain() {
  if (StageScreens* screens = Screens::Get()) screens->ShowHintControl();
}

void OfferAgain(SingleLevelController* level, HintType type) {
  if (!level) return;
  level->hintType = type;
  ShowTheHintControlAgain();
}

}  // namespace game::hint_offer
