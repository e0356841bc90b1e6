/*
 * Joins two carried pieces to their places by distance checks made every frame, then reports taps
 * on the two found objects. Awake fetches the Tap and Drag components and switches both taps off;
 * JoinPair switches them on again as the pairs meet. Each step is guarded by its own flag, because
 * Update keeps running after the step is done.
 */
#include "game/levels/main/level_21.h"

#include "engine/core/game_object.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "game/levels/framework/target_controller.h"
#include "game/ui/game_ui_controller.h"

namespace game {

ENG_REGISTER_COMPONENT(GameManager_Lv21);

namespace {
float Distance3(const eng::GameObject& a, const eng::GameObject& b) {
  return (a.GetTransform().Position() - b.GetTransform().Position()).Length();
}
}  // namespace

void GameManager_Lv21::Reflect(eng::Fields& f) {
  LevelScript::Reflect(f);
  f("KeoDeo", KeoDeo)("TrungOp", TrungOp)("KeoDeo_1", KeoDeo_1)("TrungOp_1", TrungOp_1)("Socola", Socola)("Thit", Thit)(
      "e_get_1", e_get_1)("target1_Img", target1_Img)("target2_Img", target2_Img);
}

void GameManager_Lv21::Awake() {
  Socola_tap.Reset(level_script::ComponentOf<Tap>(Socola));
  Thit_tap.Reset(level_script::ComponentOf<Tap>(Thit));
  Socola_dr.Reset(level_script::ComponentOf<Drag>(Socola));
  Thit_dr.Reset(level_script::ComponentOf<Drag>(Thit));
  level_script::SetEnabled(false, Socola_tap, Thit_tap);
}

void GameManager_Lv21::Start() {
  if (TargetController* targets = TargetController::Instance()) targets->ChangeObjectToFind_2(target1_Img, target2_Img);
}

// Both cross distances must be at least 3.0, measured in three dimensions, so a difference in
// depth counts too. With KeoDeo_1 only 1.4 from KeoDeo the pair still does not join while
// TrungOp_1 is 2.9 from KeoDeo.
bool GameManager_Lv21::Apart() const {
  return Distance3(*TrungOp_1, *KeoDeo) >= kApartDistance && Distance3(*KeoDeo_1, *TrungOp) >= kApartDistance;
}

void GameManager_Lv21::Update() {
  if (!level_script::Found({{KeoDeo}, {TrungOp}, {KeoDeo_1}, {TrungOp_1}, {Socola}, {Thit}, {Socola_dr}, {Thit_dr},
                            {Socola_tap}, {Thit_tap}}))
    return;
  // FirstTime stands last in the condition: it may use up the flag only once the other tests hold,
  // or the pair could not join later.
  if (Distance3(*KeoDeo_1, *KeoDeo) <= kJoinDistance && Socola_dr->IsActive() && Apart() && !m_isWin &&
      level_script::FirstTime(combined_keo_deo))
    JoinPair(*Socola, *KeoDeo, *KeoDeo_1, Socola_dr.Get(), Socola_tap.Get());
  if (Distance3(*TrungOp_1, *TrungOp) <= kJoinDistance && Thit_dr->IsActive() && Apart() &&
      level_script::FirstTime(combined_trung_op))
    JoinPair(*Thit, *TrungOp, *TrungOp_1, Thit_dr.Get(), Thit_tap.Get());
  if (m_isWin) return;

  TargetController* targets = TargetController::Instance();
  if (Socola_tap->IsTap() && level_script::FirstTime(isfoundSoc) && targets) targets->FoundTarget1(Socola.Get(), e_get.Get());
  if (Thit_tap->IsTap() && level_script::FirstTime(isfoundThit) && targets) targets->FoundTarget2(Thit.Get(), e_get_1.Get());
  if (Socola_tap->IsTap() && Thit_tap->IsTap() && level_script::FirstTime(m_isWin)) {
    if (GameUIController* ui = GameUIController::Instance()) ui->HideButtonInGameUI();
    if (targets) targets->FinishLevel_2();
  }
}

void GameManager_Lv21::JoinPair(eng::GameObject& found, eng::GameObject& place, eng::GameObject& piece, Drag* drag,
                                Tap* tap) {
  tap->SetEnabled(true);
  level_script::SetTapArea(found, kJoinedTapSize);
  // The hidden place keeps taking part in Apart, so from here on the other pair is measured
  // against the spot where this one joined.
  place.GetTransform().SetPosition(piece.GetTransform().Position());
  piece.SetActive(true);
  place.SetActive(false);
  drag->SetEnabled(false);
  CountPair();
}

void GameManager_Lv21::CountPair() {
  // The first join leaves process at 1 and returns; the second makes it 2 and sets up both taps
  // again.
  if (++process < 2) return;
  level_script::SetEnabled(true, Socola_tap, Thit_tap);
  level_script::SetTapArea(*Socola, kJoinedTapSize);
  level_script::SetTapArea(*Thit, kJoinedTapSize);
}

}  // namespace game
