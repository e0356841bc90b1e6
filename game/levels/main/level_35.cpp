/*
 * Polls the taps and the distance between the box halves each frame, and records three separate
 * finds that can come in any order. Joining the halves and waking the sleeper bring out two of the
 * targets, and tapping a target reports it to the TargetController in its own slot. The last check
 * in Update finishes the level in the same frame as the third find. HintUpdate runs first, so a
 * new hint follows a find one frame later.
 */
#include "game/levels/main/level_35.h"

#include "engine/core/game_object.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "game/levels/framework/hint_offer.h"
#include "game/levels/framework/target_controller.h"

namespace game {

ENG_REGISTER_COMPONENT(GameController_Lv35);

void GameController_Lv35::Reflect(eng::Fields& f) {
  // The base's single goal and found effect are not used: this level has three of each.
  f("NuaHopBapRang_1", NuaHopBapRang_1)("NuaHopBapRang_2", NuaHopBapRang_2)("HopBapRangDay", HopBapRangDay)(
      "NhanVatNgu", NhanVatNgu)("CocNuocDo", CocNuocDo)("CaiMu", CaiMu)("KhanMuiXoa", KhanMuiXoa)("DiemDich", DiemDich)(
      "sleeperAnim", sleeperAnim)("target_img_1", target_img_1)("target_img_2", target_img_2)("target_img_3", target_img_3)(
      "e_get_1", e_get_1)("e_get_2", e_get_2)("e_get_3", e_get_3);
}

void GameController_Lv35::Awake() {
  NhanVatNgu_tap.Reset(level_script::ComponentOf<Tap>(NhanVatNgu));
  HopBapRangDay_tap.Reset(level_script::ComponentOf<Tap>(HopBapRangDay));
  CocNuocDo_tap.Reset(level_script::ComponentOf<Tap>(CocNuocDo));
  KhanMuiXoa_tap.Reset(level_script::ComponentOf<Tap>(KhanMuiXoa));
  BapRang_1_dr.Reset(level_script::ComponentOf<Drags>(NuaHopBapRang_1));
  BapRang_2_dr.Reset(level_script::ComponentOf<Drags>(NuaHopBapRang_2));
}

void GameController_Lv35::Start() {
  level.Reset(hint_offer::LevelOf(*this));
  if (TargetController* targets = TargetController::Instance())
    targets->ChangeObjectToFind_3(target_img_1, target_img_2, target_img_3);
}

void GameController_Lv35::Update() {
  HintUpdate();
  // Both Drags are listed because JoinThePopcornBox uses them without a test of its own. The
  // sleeper is not listed, so its tap is tested where it is read.
  if (!level_script::Found({{"NuaHopBapRang_1", NuaHopBapRang_1}, {"NuaHopBapRang_2", NuaHopBapRang_2},
                            {"HopBapRangDay", HopBapRangDay}, {"CocNuocDo", CocNuocDo}, {"KhanMuiXoa", KhanMuiXoa},
                            {BapRang_1_dr}, {BapRang_2_dr}}))
    return;
  if (!isDisplayBapRang &&
      TargetController::CheckDistance(NuaHopBapRang_1.Get(), NuaHopBapRang_2.Get(), kJoinDistance))
    JoinThePopcornBox();
  if (NhanVatNgu_tap && NhanVatNgu_tap->IsTap() && level_script::FirstTime(isMadeCocNuoc)) {
    // The tap is cleared once it has been used; isMadeCocNuoc keeps a later tap from waking the
    // sleeper again.
    NhanVatNgu_tap->SetIsTap(false);
    WakeTheSleeper();
  }
  TargetController* targets = TargetController::Instance();
  if (HopBapRangDay_tap && HopBapRangDay_tap->IsTap() && level_script::FirstTime(BapRangIsFound) && targets)
    targets->FoundTarget1(HopBapRangDay.Get(), e_get_1.Get());
  if (CocNuocDo_tap && CocNuocDo_tap->IsTap() && level_script::FirstTime(CocNuocIsFound) && targets)
    targets->FoundTarget2(CocNuocDo.Get(), e_get_2.Get());
  if (KhanMuiXoa_tap && KhanMuiXoa_tap->IsTap() && level_script::FirstTime(CaiKhanIsFound) && targets)
    targets->FoundTarget3(KhanMuiXoa.Get(), e_get_3.Get());
  if (BapRangIsFound && CocNuocIsFound && CaiKhanIsFound && level_script::FirstTime(isWin) && targets) targets->FinishLevel_3();
}

// Each hint is offered at most once. Popcorn found first gives hint1, and the glass after it gives
// hint2, for the hat. If the glass comes first, nothing is offered until the popcorn is found;
// then hint1 is passed over and hint2 follows directly. The handkerchief found before the popcorn
// gives hint3, for the two halves.
void GameController_Lv35::HintUpdate() {
  if (!level) return;
  if (BapRangIsFound && !CocNuocIsFound && level_script::FirstTime(hint1)) hint_offer::OfferAgain(level.Get(), HintType::Tap);
  if (CocNuocIsFound && BapRangIsFound && !CaiKhanIsFound && level_script::FirstTime(hint2)) {
    // The two end points are set before the offer, so that the hint shown moves between this
    // step's objects.
    level->DiemDau = CaiMu;
    level->DiemDich = DiemDich;
    hint_offer::OfferAgain(level.Get(), HintType::MoveWithTwoPoints);
  }
  if (CaiKhanIsFound && !BapRangIsFound && level_script::FirstTime(hint3)) {
    level->DiemDau = NuaHopBapRang_1;
    level->DiemDich = NuaHopBapRang_2;
    hint_offer::OfferAgain(level.Get(), HintType::MoveWithTwoPoints);
  }
}

// The box is made whole where the half that is not held lies; with neither held, nothing happens.
void GameController_Lv35::JoinThePopcornBox() {
  eng::GameObject* stays = nullptr;
  if (BapRang_1_dr->IsDrag())
    stays = NuaHopBapRang_2.Get();
  else if (BapRang_2_dr->IsDrag())
    stays = NuaHopBapRang_1.Get();
  // The held half is checked before FirstTime, so halves that lie close together with neither held
  // leave the flag unset and can still be joined later.
  if (!stays || !level_script::FirstTime(isDisplayBapRang)) return;
  const eng::Vec3 at = stays->GetTransform().Position();
  // Only x and y come from the resting half; the box keeps its own z. With the half at (3, 1, 2)
  // and the box at z -1, the box goes to (3, 1, -1).
  HopBapRangDay->GetTransform().SetPosition({at.xy(), HopBapRangDay->GetTransform().Position().z});
  NuaHopBapRang_1->SetActive(false);
  NuaHopBapRang_2->SetActive(false);
  HopBapRangDay->SetActive(true);
}

void GameController_Lv35::WakeTheSleeper() { level_script::PlayThenShow(sleeperAnim, "After1", "After2", true, CocNuocDo); }

}  // namespace game
