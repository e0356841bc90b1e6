/*
 * Makes a sword tappable by turning the device. Update polls the acceleration and calls Draw once,
 * Draw slides the object upwards, and the end of that tween enables the Tap that Awake switched
 * off.
 */
#include "game/levels/main/level_15_sword.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "engine/tween/tweens.h"
#include "game/levels/framework/level_script.h"
#include "game/presentation/sound_effects.h"

namespace game {

ENG_REGISTER_COMPONENT(Sword);

void Sword::Reflect(eng::Fields& f) { f("e_get", e_get)("target_spr", target_spr)("drawSfx", drawSfx); }

void Sword::Awake() {
  Sword_tap.Reset(GetComponent<Tap>());
  level_script::SetEnabled(false, Sword_tap);
}

void Sword::Start() { level_script::ShowGoal(target_spr); }

void Sword::Update() {
  // A reading of 0.7 draws the sword, 0.6 does not. FirstTime is asked last, so frames below the
  // threshold do not use it up.
  if (GetEngine().GetInput().Acceleration().y > kUpsideDown && level_script::FirstTime(m_isCompleted)) Draw();
  if (m_isCompleted && Sword_tap && Sword_tap->IsTap()) level_script::PassOnce(m_isWin, &Object(), e_get);
}

void Sword::Draw() {
  if (SoundEffects* sfx = Sfx::Get(); sfx && !drawSfx.empty()) sfx->PlaySingle(drawSfx);
  const eng::Vec3 at = GetTransform().Position();
  eng::Ref<Sword> self(this);
  // Only y changes: from y = 1 the sword ends at 3.3.
  GetEngine().GetTweens().Move(&Object(), {at.x, at.y + kDrawHeight, at.z}, kDrawTime).OnComplete([self] {
    if (self) level_script::SetEnabled(true, self->Sword_tap);
  });
}

}  // namespace game
