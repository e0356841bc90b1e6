#pragma once
// What both special levels do the same way: offer the hint again for the next step, and fade an
// object's drawing with something to do once it has faded.
#include <functional>

#include "engine/core/math.h"
#include "game/levels/framework/hint_type.h"

namespace eng {
class GameObject;
}
namespace game {
class SingleLevelController;
}

namespace game::special_level {

// LEVEL's hint becomes TYPE (its anchors are the template's) and the hint control shows again.
void ReOfferHint(SingleLevelController* level, HintType type);

// Tints the drawing of OBJECT to COLOR over SECONDS; THEN runs when it is done (at once when
// there is no object or nothing drawn).
void FadeTo(eng::GameObject* object, eng::Color color, float seconds, std::function<void()> then = {});

}  // namespace game::special_level
