#pragma once
// What the special levels do the same way: offer the hint again for the next step, fade an
// object's drawing with something to do once it has faded, switch a collider, and feel the phone
// shaken.
#include <functional>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "game/levels/framework/hint_type.h"

namespace eng {
class Input;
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

// Switches the collider of OBJECT on or off; nothing without either.
void SetColliderEnabled(const eng::Ref<eng::GameObject>& object, bool enabled);

inline constexpr float kShakeG = 2.0f;  // an acceleration longer than this is a shake

// The phone is shaken this frame: its acceleration is longer than kShakeG, or the secondary
// mouse button has just gone down.
bool Shaken(const eng::Input& input);

}  // namespace game::special_level
