/*
 * Moves a field through its growth steps with flags that Update tests each frame. An item that is
 * held near Soil in its turn sets its flag, PutAway ends its hold and hides it, and Grow plays the
 * animations with the colliders off. Grow's callback shows the item again. When watering has ended
 * and the cloud is clear, Wait runs the last growth and shows the potato, whose tap wins.
 */
#include "game/levels/main/level_13.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "engine/tween/tweens.h"
#include "game/levels/framework/level_script.h"
#include "game/levels/framework/returning_drags.h"
#include "game/levels/framework/target_controller.h"

namespace game {

ENG_REGISTER_COMPONENT(GameManager_Lv13);

void GameManager_Lv13::Reflect(eng::Fields& f) {
  f("Sun", Sun)("Clound", Clound)("Soil", Soil)("SeedBag", SeedBag)("PhanBon", PhanBon)("WateringCan", WateringCan);
  f("Potato", Potato)("e_get", e_get)("target_spr", target_spr)("AnimSoil", AnimSoil);
}

void GameManager_Lv13::Awake() {
  // The qualifier is needed because the member Potato hides the type of the same name inside this
  // class.
  m_potato.Reset(level_script::ComponentOf<game::Potato>(Potato));
  // Home positions are read here, before play moves the items, because PutAway sends them back to
  // these points.
  if (SeedBag) SeedBagOriginalPos = SeedBag->GetTransform().Position();
  if (PhanBon) PhanBonOriginalPos = PhanBon->GetTransform().Position();
  if (WateringCan) WateringCanOriginalPos = WateringCan->GetTransform().Position();
}

void GameManager_Lv13::Start() { level_script::ShowGoal(target_spr); }

bool GameManager_Lv13::Brought(const eng::Ref<eng::GameObject>& item) const {
  const Drag2* drag = level_script::ComponentOf<Drag2>(item);
  return drag && drag->IsDrag() && !m_isWin && TargetController::CheckDistance(item, Soil, kBringDistance);
}

void GameManager_Lv13::Update() {
  if (!level_script::Found({Soil, SeedBag, PhanBon, WateringCan, Clound, Sun})) return;
  eng::Ref<GameManager_Lv13> self(this);
  if (Brought(WateringCan) && !m_isWatered && m_isSeeded && m_daBonPhan) {
    m_isWatered = true;
    PutAway(*WateringCan, WateringCanOriginalPos);
    Grow("After3", "Before4", [self] {
      if (!self) return;
      // m_isWatered is set when the watering starts, this flag only when its animation ends. The
      // cloud test needs this one, or After4 could be started while After3 still plays.
      self->m_tuoinuocxong = true;
      self->WateringCan->SetActive(true);
    });
  }
  if (Brought(SeedBag) && !m_isSeeded) {
    m_isSeeded = true;
    PutAway(*SeedBag, SeedBagOriginalPos);
    Grow("After1", "Before2", [self] {
      if (self) self->SeedBag->SetActive(true);
    });
  }
  if (Brought(PhanBon) && !m_daBonPhan && m_isSeeded) {
    m_daBonPhan = true;
    PutAway(*PhanBon, PhanBonOriginalPos);
    Grow("After2", "Before3", [self] {
      if (self) self->PhanBon->SetActive(true);
    });
  }
  // FirstTime stands last so that it is reached only when all the other conditions hold; asked
  // earlier, it would use up its single success too soon. With a clearance of 1, a cloud 0.8 from
  // the sun still blocks it and one at 1.2 does not.
  if (!m_isWin && m_daBonPhan && m_tuoinuocxong && m_isSeeded &&
      !TargetController::CheckDistance(Clound, Sun, kCloudClearance) && level_script::FirstTime(m_isClounded)) {
    SetCollidersEnabled(false);
    StartCoroutine(Wait());
  }
  if (m_potato && m_potato->IsTap() && !m_isWin) {
    m_potato->SetIsTap(false);
    level_script::PassOnce(m_isWin, Potato.Get(), e_get.Get());
    SetCollidersEnabled(false);
  }
}

// Hidden while the finger still holds it, the item would never hear its release: it would keep
// IsDrag and its press enlargement, and the finger would pick it up again when it is shown.
void GameManager_Lv13::PutAway(eng::GameObject& item, eng::Vec3 home) {
  if (Drag2* drag = item.GetComponent<Drag2>()) {
    drag->SetIsDrag(false);
    drag->SetEnabled(true);
  }
  // Running tweens are stopped before scale and position are written, since a live one would
  // overwrite them on its next step.
  item.GetEngine().GetTweens().KillTweensOf(&item);
  item.GetTransform().SetLocalScale({1, 1, 1});
  item.GetTransform().SetPosition(home);
  item.SetActive(false);
}

// Nothing else can be brought, nor the cloud moved, while the field is busy.
void GameManager_Lv13::SetCollidersEnabled(bool enabled) {
  // The potato is not in this list, so its own colliders are left as they are.
  for (const eng::Ref<eng::GameObject>& o : {Clound, WateringCan, SeedBag, PhanBon}) {
    if (!o) continue;
    for (eng::Collider* c : o->GetComponents<eng::Collider>()) c->SetEnabled(enabled);
  }
}

// The callback keeps step's successor, loop, as a bare pointer until the animation ends, so
// callers must pass text that lives that long, as string literals do.
void GameManager_Lv13::Grow(const char* step, const char* loop, std::function<void()> then) {
  SetCollidersEnabled(false);
  eng::Ref<GameManager_Lv13> self(this);
  level_script::PlayThen(AnimSoil.Get(), step, [self, loop, then = std::move(then)] {
    if (!self) return;
    if (self->AnimSoil) self->AnimSoil->PlayAnim(loop, true);
    self->SetCollidersEnabled(true);
    then();
  });
}

// The colliders that Update switched off stay off through this delay and the whole of After4.
eng::Co GameManager_Lv13::Wait() {
  co_await eng::Wait(kSunTime);
  eng::Ref<GameManager_Lv13> self(this);
  level_script::PlayThen(AnimSoil.Get(), "After4", [self] {
    if (!self) return;
    if (self->AnimSoil) self->AnimSoil->PlayAnim("After5", true);
    if (self->Potato) self->Potato->SetActive(true);
    self->SetCollidersEnabled(true);
  });
}

}  // namespace game
