/*
 * Sets isTapped at a press and does not clear it on release, so Sale::Update can read it in a
 * later frame.
 */
#include "game/levels/main/level_23_donut.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"

namespace game {

ENG_REGISTER_COMPONENT(Donut);

void Donut::Reflect(eng::Fields& f) { f("isTapped", isTapped); }

void Donut::OnPointerDown(const eng::PointerEvent&) { isTapped = true; }

}  // namespace game
