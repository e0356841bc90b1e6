#pragma once
// A level of several steps offers its hint again when the player reaches the next step: the
// level root's hint becomes that step's (its type, and the anchors the level has moved) and the
// in-game bar shows the hint control again, which showing the last hint hid. The next hint bought
// shows the step the level has come to.
#include "engine/core/component.h"
#include "game/levels/framework/hint_type.h"

namespace game {

class SingleLevelController;

namespace hint_offer {

// The level's hint: the SingleLevelController on the parent of SCRIPT's object (a level script's
// node is a child of the level root); nullptr without one.
SingleLevelController* LevelOf(const eng::Component& script);

// The hint control is shown again (once the stage has an interface).
void ShowTheHintControlAgain();

// LEVEL's hint becomes TYPE, with the anchors the caller has set, and is offered again. Nothing
// without a level.
void OfferAgain(SingleLevelController* level, HintType type);

}  // namespace hint_offer
}  // namespace game
