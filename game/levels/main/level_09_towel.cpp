/*
 * Swaps the folded picture for the loose copy on press and back on release. isDrag is true from
 * one to the other, and the level reads it through IsDrag to tell a carried towel from an idle
 * one.
 */
#include "game/levels/main/level_09_towel.h"

#include "engine/core/game_object.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"

namespace game {

ENG_REGISTER_COMPONENT(Towel);

void Towel::Reflect(eng::Fields& f) { f("Towel_1", Towel_1)("isDrag", isDrag); }

void Towel::Awake() {
  towel_spr.Reset(GetComponent<eng::SpriteRenderer>());
  // Taken before any drag moves the copy, because OnPointerUp puts it back here.
  if (Towel_1) Towel_1_Point = Towel_1->GetTransform().Position();
}

void Towel::OnPointerDown(const eng::PointerEvent&) {
  if (towel_spr) towel_spr->SetEnabled(false);
  if (Towel_1) Towel_1->SetActive(true);
  isDrag = true;
}

void Towel::OnPointerDrag(const eng::PointerEvent& e) {
  if (Towel_1) Towel_1->GetTransform().SetPosition({e.worldPosition.x, e.worldPosition.y, 0});
}

void Towel::OnPointerUp(const eng::PointerEvent&) {
  if (towel_spr) towel_spr->SetEnabled(true);
  if (Towel_1) {
    Towel_1->SetActive(false);
    Towel_1->GetTransform().SetPosition(Towel_1_Point);
  }
  isDrag = false;
}

}  // namespace game
