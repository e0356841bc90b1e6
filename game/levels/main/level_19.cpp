/*
 * Runs the scene as steps guarded by flags that Update checks each frame. Weights pulled far
 * enough and released fall away; once all three are off and none is held, m_changed frees the
 * dumbbell's drag. Releasing the dumbbell far enough to the side sets m_isfind, drops it and
 * starts the mole's animations, at whose end the mole can be tapped.
 */
#include "game/levels/main/level_19.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "game/levels/framework/level_script.h"
#include "game/levels/framework/press_feedback.h"
#include "game/presentation/haptic_controller.h"

namespace game {

ENG_REGISTER_COMPONENT(GameManager_Lv19);

namespace {
// The dropped dumbbell falls behind the scenery: its bar and the two collars that are its first
// children.
constexpr int kDroppedOrder = -2;
constexpr int kDroppedPartsOrder = -1;

// A body that stops dead: Box2D keeps a kinematic body's velocity, so it is zeroed as well.
void Stop(eng::Rigidbody& body) {
  body.SetBodyType(eng::BodyType::Kinematic);
  body.velocity = {};
  body.angularVelocity = 0;
}
}  // namespace

void GameManager_Lv19::Reflect(eng::Fields& f) {
  f("Soil", Soil)("Mole", Mole)("Dumbbell", Dumbbell)("Ta", Ta)("Zezo_1", Zezo_1)("Zezo_2", Zezo_2)("Zezo_3", Zezo_3);
  f("e_get", e_get)("target_spr", target_spr)("AnimMole", AnimMole);
}

void GameManager_Lv19::Awake() {
  using level_script::ComponentOf;
  Dumb_Drag.Reset(ComponentOf<Drag>(Dumbbell));
  Zezo_1_Drag.Reset(ComponentOf<Drag>(Zezo_1));
  Zezo_2_Drag.Reset(ComponentOf<Drag>(Zezo_2));
  Zezo_3_Drag.Reset(ComponentOf<Drag>(Zezo_3));
  Dumb_Tap.Reset(ComponentOf<DoubleTap>(Dumbbell));
  zezo1_rigid.Reset(ComponentOf<eng::Rigidbody>(Zezo_1));
  zezo2_rigid.Reset(ComponentOf<eng::Rigidbody>(Zezo_2));
  zezo3_rigid.Reset(ComponentOf<eng::Rigidbody>(Zezo_3));
  dumb_rigid.Reset(ComponentOf<eng::Rigidbody>(Dumbbell));
  shaking.Reset(ComponentOf<eng::Animator>(Ta));
  Mole_tap.Reset(ComponentOf<Tap>(Mole));
  level_script::SetEnabled(false, Mole_tap);
}

void GameManager_Lv19::Start() {
  level_script::SetEnabled(false, Dumb_Drag);
  level_script::ShowGoal(target_spr);
}

// Bundles each weight with its drag, body and rest height, so Update treats the three alike. The
// entries point at this component's own fields and must not outlive it.
std::array<GameManager_Lv19::Weight, 3> GameManager_Lv19::Weights() {
  return {Weight{&Zezo_1, &Zezo_1_Drag, &zezo1_rigid, kWeightRest}, Weight{&Zezo_2, &Zezo_2_Drag, &zezo2_rigid, kWeightRest},
          Weight{&Zezo_3, &Zezo_3_Drag, &zezo3_rigid, kLastWeightRest}};
}

bool GameManager_Lv19::IsOff(const eng::Ref<eng::GameObject>& weight) const {
  return eng::PlanarDistance(weight->GetTransform().Position(), Dumbbell->GetTransform().Position()) >= kWeightOff;
}

bool GameManager_Lv19::DumbbellIsOffTheHill() const {
  if (!Dumbbell || !Soil) return false;
  // Only x counts, so lifting the dumbbell straight up is not enough: with the hill at x = 1 it
  // has to reach -1.5 or 3.5.
  return std::abs(Dumbbell->GetTransform().Position().x - Soil->GetTransform().Position().x) >= kDumbbellOff;
}

void GameManager_Lv19::Update() {
  if (!level_script::Found({{"Soil", Soil}, {"Mole", Mole}, {"Dumbbell", Dumbbell}, {"Zezo_1", Zezo_1}, {"Zezo_2", Zezo_2},
                            {"Zezo_3", Zezo_3}, {Dumb_Drag}, {Dumb_Tap}, {Zezo_1_Drag}, {Zezo_2_Drag}, {Zezo_3_Drag},
                            {zezo1_rigid}, {zezo2_rigid}, {zezo3_rigid}, {dumb_rigid}, {Mole_tap}}))
    return;

  // m_isPlaying falls back with the double tap, so each new one rattles once and not on every
  // frame.
  if (!Dumb_Tap->DoubleTaps()) {
    m_isPlaying = false;
    if (shaking && shaking->Enabled() && !shaking->IsInState("Idle")) shaking->Play("Idle");
  } else if (level_script::FirstTime(m_isPlaying)) {
    Rattle();
  }

  bool allOff = true, anyHeld = false;
  for (const Weight& w : Weights()) {
    allOff = allOff && IsOff(*w.object);
    anyHeld = anyHeld || (*w.drag)->IsDrag();
  }
  if (allOff && !anyHeld && level_script::FirstTime(m_changed)) {
    Dumb_Drag->SetEnabled(true);
    level_script::SetEnabled(false, shaking);
  }
  // Runs again each frame for a released weight, which is how LetFall notices that it has reached
  // its rest height.
  for (const Weight& w : Weights())
    if (IsOff(*w.object) && !(*w.drag)->IsDrag()) LetFall(w);

  if (DumbbellIsOffTheHill() && !Dumb_Drag->IsDrag() && level_script::FirstTime(m_isfind)) Drop();
  if (Mole_tap->IsTap()) level_script::PassOnce(m_isWin, Mole, e_get);
  // Ends the dumbbell's fall at the hill's height; m_isfind keeps this from acting on it before
  // the drop.
  if (m_isfind && Dumbbell->GetTransform().Position().y < Soil->GetTransform().Position().y) Stop(*dumb_rigid);
}

void GameManager_Lv19::Rattle() {
  HapticController::TriggerHaptic(HapticType::Failure);
  if (shaking && shaking->Enabled()) shaking->Play("RungLac");
}

void GameManager_Lv19::LetFall(const Weight& weight) {
  eng::GameObject& object = **weight.object;
  eng::Rigidbody& body = **weight.body;
  body.SetBodyType(eng::BodyType::Dynamic);
  // Out of the dumbbell's children, so dragging the bare dumbbell later does not pull the fallen
  // weight along.
  if (object.Parent() == Dumbbell.Get()) object.SetParent(Dumbbell->Parent());
  (*weight.drag)->SetEnabled(false);
  // A weight past its rest height is made dynamic above and kinematic here in the same call, so it
  // stays put. With restBelow at -3, a weight at -2.9 keeps falling and one at -3.1 stops.
  if (object.GetTransform().Position().y < weight.restBelow) Stop(body);
}

void GameManager_Lv19::Drop() {
  Dumb_Drag->SetEnabled(false);
  dumb_rigid->SetBodyType(eng::BodyType::Dynamic);
  press_feedback::SetSortingOrder(*Dumbbell, kDroppedOrder);
  for (int i = 0; i < 2 && i < static_cast<int>(Dumbbell->Children().size()); ++i)
    press_feedback::SetSortingOrder(*Dumbbell->Children()[i], kDroppedPartsOrder);
  eng::Ref<GameManager_Lv19> self(this);
  // The mole is shown and its tap enabled only after both clips; each callback checks self, as the
  // component may be gone by then.
  level_script::PlayThen(AnimMole.Get(), "After1", [self] {
    if (!self) return;
    level_script::PlayThen(self->AnimMole.Get(), "After2", [self] {
      if (!self) return;
      if (self->AnimMole) self->AnimMole->PlayAnim("Before", false);
      if (self->Mole) self->Mole->SetActive(true);
      level_script::SetEnabled(true, self->Mole_tap);
    });
  });
}

}  // namespace game
