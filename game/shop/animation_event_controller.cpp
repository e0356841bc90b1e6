/*
 * Registers the event relay so that scene templates can use it as a component.
 */
#include "game/shop/animation_event_controller.h"

#include "engine/scene/component_registry.h"

namespace game {

ENG_REGISTER_COMPONENT(AnimationEventController);

}  // namespace game
