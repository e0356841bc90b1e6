/*
 * Plays a test level in two stages: an optional piece is brought to its place, then one finishing
 * gesture passes the found object on. The stages share the tap component's enabled state, which is
 * off while a piece waits and on once it has snapped.
 */
#include "game/autoplay/probe_level.h"

#include "engine/fx/particle_system.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "game/levels/framework/double_tap.h"
#include "game/levels/framework/level_script.h"
#include "game/levels/framework/lifted_drags.h"
#include "game/levels/framework/tap.h"
#include "game/levels/framework/target_controller.h"

namespace game {

ENG_REGISTER_COMPONENT(ProbeLevel);

void ProbeLevel::Reflect(eng::Fields& f) {
  LevelScript::Reflect(f);
  f("piece", piece);
  f("place", place);
  f("snapDistance", snapDistance);
  f("tap", tap);
  f("doubleTap", doubleTap);
  f("found", found);
}

void ProbeLevel::Start() {
  LevelScript::Start();
  if (piece && tap) tap->SetEnabled(false);  // the finishing tap counts once the face is in place
}

bool ProbeLevel::Finished() const {
  // A tap component takes precedence over a double tap, and the piece itself is asked only when
  // neither is set.
  if (tap) return tap->IsTap();
  if (doubleTap) return doubleTap->DoubleTaps();
  return piece && piece->IsTapped();
}

void ProbeLevel::Update() {
  if (m_isWin) return;
  if (piece && !piece->Iscompleted()) {
    // A piece still being dragged does not snap, even within snapDistance; it has to be let go
    // first.
    if (!place || piece->IsDrag() || !TargetController::CheckDistance(&piece->Object(), place.Get(), snapDistance)) return;
    piece->GetTransform().SetPosition(place->GetTransform().Position());
    piece->SetIscompleted(true);
    piece->SetEnabled(false);
    if (tap) tap->SetEnabled(true);
    return;
  }
  if (Finished()) PassOnce(found.Get());
}

}  // namespace game
