/*
 * Runs the tutorial as a chain of one-way flags checked in Update: dragging the star ends the
 * first repeating hint, letting it go starts the second, and dragging the face ends that one.
 * Bringing the face near its place fixes it to the star and swaps the moving hand for a pressing
 * one, after which a tap passes the level. Update relies on the drag components looked up in
 * Awake.
 */
#include "game/levels/main/level_01.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/colliders.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "engine/tween/tweens.h"
#include "game/levels/framework/hand.h"
#include "game/levels/framework/level_script.h"
#include "game/levels/framework/target_controller.h"
#include "game/ui/game_ui_controller.h"

namespace game {

ENG_REGISTER_COMPONENT(GameManager_Lv1);

namespace {
constexpr const char* kStep1 = "HintStep1";
constexpr const char* kStep2 = "HintStep2";
}  // namespace

void GameManager_Lv1::Reflect(eng::Fields& f) {
  LevelScript::Reflect(f);
  f("Pos", Pos)("Smile", Smile)("Star", Star)("DiemDich", DiemDich);
}

void GameManager_Lv1::Awake() {
  m_dr.Reset(level_script::ComponentOf<Face>(Smile));
  Star_dr.Reset(level_script::ComponentOf<Drag>(Star));
}

void GameManager_Lv1::Start() {
  LevelScript::Start();
  // The tutorial shows its own hand, so there is no hint to buy.
  if (GameUIController* ui = GameUIController::Instance(); ui && ui->inGameBar) ui->inGameBar->HideHintControl();
  InvokeRepeating(kStep1, [this] { HintStep1(); }, 0, kHintPeriod);
}

void GameManager_Lv1::HintStep1() {
  if (Star && DiemDich) ShowHandMove(*Star, DiemDich->GetTransform().Position());
}

void GameManager_Lv1::HintStep2() {
  if (Smile && Star) ShowHandMove(*Smile, Star->GetTransform().Position());
}

void GameManager_Lv1::ShowHandMove(const eng::GameObject& from, eng::Vec3 to) {
  // The old hand goes before the checks below, so when no template or parent is found none stays
  // on screen and the reference is left empty.
  if (hand) GetEngine().Destroy(hand.Get());
  hand.Reset();
  const Hand* templates = Hand::Instance();
  eng::GameObject* parent = Object().Parent();
  if (!templates || !parent) return;
  hand.Reset(templates->Place(templates->hand, *parent, from.GetTransform().Position()));
  // The move takes 1.5 s, as long as the repeat period, so a hand reaches its goal about when the
  // next pass replaces it.
  if (hand) GetEngine().GetTweens().Move(hand.Get(), to, kHintMoveTime);
}

void GameManager_Lv1::HideHand() {
  if (hand) hand->SetActive(false);
}

void GameManager_Lv1::Update() {
  if (!level_script::Found({{"Pos", Pos}, {"Smile tranform", Smile}, {m_dr}, {Star_dr}})) return;

  if (Star_dr->IsDrag() && !hintStep1IsDone) {
    hintStep1IsDone = true;
    HideHand();
    CancelInvoke(kStep1);
  }
  // Step 2 waits until the star has been dragged and let go. hintingStep2 keeps later frames from
  // scheduling the repeat again.
  if (!Star_dr->IsDrag() && hintStep1IsDone && !hintingStep2) {
    hintingStep2 = true;
    InvokeRepeating(kStep2, [this] { HintStep2(); }, 0, kHintPeriod);
  }
  if (m_dr->IsDrag() && hintingStep2 && !stopHintStep2) {
    stopHintStep2 = true;
    CancelInvoke(kStep2);
    HideHand();
  }
  // With a snap distance of 0.5, a face 0.3 off in both x and y (about 0.42) snaps, while one 0.4
  // off in both (about 0.57) does not.
  if (TargetController::CheckDistance(Smile, Pos, kSnapDistance) && !m_dr->Iscompleted() && m_dr->IsActived() &&
      Star_dr->IsActive())
    PlaceFace();
  if (m_dr->IsTapped() && level_script::FirstTime(m_isWin)) {
    HideHand();
    level_script::Pass(Star, e_get);
  }
}

void GameManager_Lv1::PlaceFace() {
  Smile->GetTransform().SetPosition(Pos->GetTransform().Position());
  GetEngine().GetTweens().Scale(Smile, {1, 1, 1}, 0.1f);
  Smile->SetParent(Star);
  if (auto* circle = Smile->GetComponent<eng::CircleCollider>()) circle->radius = kPlacedTapRadius;
  level_script::SetEnabled(false, m_dr, Star_dr);
  m_dr->SetIscompleted(true);
  // Without this a later pass of step 2 would destroy the pressing hand made below and show the
  // moving one again.
  CancelInvoke(kStep2);
  if (hand) GetEngine().Destroy(hand.Get());
  hand.Reset();
  // Now a pressing hand on the star asks for the tap.
  if (const Hand* templates = Hand::Instance(); templates && Star->Parent())
    hand.Reset(templates->Place(templates->handPress, *Star->Parent(), Star->GetTransform().Position()));
}

}  // namespace game
