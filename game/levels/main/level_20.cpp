/*
 * Measures how far the finger has moved from the press and takes each released pull off DoDai; the
 * drag that covers the rest swaps the wound paper for the pulled one and shows the core. Tapping
 * the core then passes the level with its parent.
 */
#include "game/levels/main/level_20.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"

namespace game {

ENG_REGISTER_COMPONENT(Toilet_Paper);

void Toilet_Paper::Reflect(eng::Fields& f) {
  LevelScript::Reflect(f);
  f("Paper", Paper)("Paper_1", Paper_1)("Loi_Vs", Loi_Vs)("DoDai", DoDai);
}

void Toilet_Paper::Awake() {
  Loi_Vs_tap.Reset(level_script::ComponentOf<Tap>(Loi_Vs));
  level_script::SetEnabled(false, Loi_Vs_tap);
}

float Toilet_Paper::Pulled(const eng::PointerEvent& e) const { return (e.worldPosition.xy() - StartPos.xy()).Length(); }

void Toilet_Paper::OnPointerDown(const eng::PointerEvent& e) { StartPos = e.worldPosition; }

void Toilet_Paper::OnPointerDrag(const eng::PointerEvent& e) {
  // With DoDai at 4, a released pull of 1.5 leaves 2.5, so the next drag unrolls 2.5 away from its
  // own press.
  if (Pulled(e) >= DoDai && level_script::FirstTime(m_isPulled)) Unroll();
}

// Every pull counts towards the length, so several short ones add up.
void Toilet_Paper::OnPointerUp(const eng::PointerEvent& e) { DoDai -= Pulled(e); }

void Toilet_Paper::Unroll() {
  if (Paper_1) Paper_1->SetActive(true);
  if (Loi_Vs) Loi_Vs->SetActive(true);
  if (Paper) Paper->SetActive(false);
  level_script::SetEnabled(true, Loi_Vs_tap);
  // Stops the roll's collider from taking further pulls now that the core is there to tap.
  if (auto* roll = GetComponent<eng::Collider>()) roll->SetEnabled(false);
}

void Toilet_Paper::Update() {
  if (Loi_Vs_tap && Loi_Vs_tap->IsTap()) PassOnce(Loi_Vs->Parent());
}

}  // namespace game
