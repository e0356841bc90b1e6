/*
 * Registers the grapes' component and adds their pressed flag to LiftedDrag's reflected fields.
 */
#include "game/levels/main/level_06_grape.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"

namespace game {

ENG_REGISTER_COMPONENT(Grape);

void Grape::Reflect(eng::Fields& f) {
  LiftedDrag::Reflect(f);
  f("isActived", isActived);
}

}  // namespace game
