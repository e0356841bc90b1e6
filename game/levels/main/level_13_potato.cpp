/*
 * Registers Potato; its press handling is inline in the header.
 */
#include "game/levels/main/level_13_potato.h"

#include "engine/scene/component_registry.h"

namespace game {

ENG_REGISTER_COMPONENT(Potato);

}  // namespace game
