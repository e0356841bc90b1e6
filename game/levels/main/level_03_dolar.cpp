/*
 * Awake caches the sprite renderer of `dolar`, and a press raises its sorting order to 2; without
 * a renderer a press does nothing.
 */
#include "game/levels/main/level_03_dolar.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"

namespace game {

ENG_REGISTER_COMPONENT(Dolar);

void Dolar::Reflect(eng::Fields& f) { f("dolar", dolar); }

void Dolar::Awake() {
  if (dolar) Dolar_sr.Reset(dolar->GetComponent<eng::SpriteRenderer>());
}

void Dolar::OnPointerDown(const eng::PointerEvent&) {
  if (Dolar_sr) Dolar_sr->sortingOrder = kFrontOrder;
}

}  // namespace game
