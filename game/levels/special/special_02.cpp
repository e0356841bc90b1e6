/*
 * Runs a scene with two targets: one appears after two separate actions, the other can be tapped
 * once its cover has faded. A water toggle runs alongside and has no bearing on the win. Update
 * tests distances and taps each frame, while fade and animation callbacks set flags that a later
 * pass acts on. Those callbacks hold a Ref and check it, because the component or object may be
 * gone when they run.
 */
#include "game/levels/special/special_02.h"

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "engine/tween/tweens.h"
#include "game/levels/framework/level_script.h"
#include "game/levels/framework/target_controller.h"
#include "game/levels/special/special_level.h"

namespace game {

ENG_REGISTER_COMPONENT(GameControllerSpecial_Lv2);

namespace {

eng::Vec3 WithY(eng::Vec3 v, float y) { return {v.x, y, v.z}; }
eng::Vec3 WithX(eng::Vec3 v, float x) { return {x, v.y, v.z}; }

}  // namespace

void GameControllerSpecial_Lv2::Reflect(eng::Fields& f) {
  f("PoliceAnim", PoliceAnim)("BonRuaTay", BonRuaTay)("Nuoc", Nuoc)("XoNuoc", XoNuoc)("XoNuocDo", XoNuocDo);
  f("XaCay", XaCay)("XaCay_1", XaCay_1)("Dem", Dem)("TuNhan", TuNhan)("BoRau", BoRau)("BoRauPos", BoRauPos);
  f("CanhSatGia", CanhSatGia)("CanhSatBiTroi", CanhSatBiTroi)("HideAlpha", HideAlpha);
  f("target_img_1", target_img_1)("target_img_2", target_img_2)("e_get_1", e_get_1)("e_get_2", e_get_2);
}

void GameControllerSpecial_Lv2::Awake() {
  BonRuaTay_tap.Reset(level_script::ComponentOf<Tap>(BonRuaTay));
  TuNhan_tap.Reset(level_script::ComponentOf<Tap>(TuNhan));
  CanhSatBiTroi_tap.Reset(level_script::ComponentOf<Tap>(CanhSatBiTroi));
}

void GameControllerSpecial_Lv2::Start() {
  if (TargetController* targets = TargetController::Instance()) targets->ChangeObjectToFind_2(target_img_1, target_img_2);
  if (eng::GameObject* parent = Object().Parent()) level.Reset(parent->GetComponent<SingleLevelController>());
}

void GameControllerSpecial_Lv2::Update() {
  if (!level_script::Found({{"BonRuaTay", BonRuaTay_tap}, {"Nuoc", Nuoc}, {"XoNuoc", XoNuoc}, {"XoNuocDo", XoNuocDo},
                            {"XaCay", XaCay}, {"XaCay_1", XaCay_1}, {"Dem", Dem}, {"TuNhan", TuNhan_tap},
                            {"BoRau", BoRau}, {"BoRauPos", BoRauPos}, {"CanhSatGia", CanhSatGia},
                            {"CanhSatBiTroi", CanhSatBiTroi_tap}}))
    return;
  UpdateHint();
  DongMoVoiNuoc();
  TimTuNhan();
  TimCanhSat();
  CheckWinLevel();
}

void GameControllerSpecial_Lv2::UpdateHint() {
  // Hints run before the win step, so this one is offered in the frame after the prisoner is
  // found.
  if (tuNhanIsFound && level_script::FirstTime(hint1)) special_level::ReOfferHint(level.Get(), HintType::TapAndDrag);
}

void GameControllerSpecial_Lv2::DongMoVoiNuoc() {
  if (!BonRuaTay_tap->IsTap()) return;
  BonRuaTay_tap->SetIsTap(false);
  BonRuaTay_tap->SetEnabled(false);  // taps wait until the water has changed
  moVoiNuoc = !moVoiNuoc;
  // Running water opens downwards, then widens; stopping narrows it, then draws it up.
  eng::Ref<GameControllerSpecial_Lv2> self(this);
  // Shown before it grows; on the way out it is hidden only in WaterDone, after both tweens.
  if (moVoiNuoc) Nuoc->SetActive(true);
  const bool on = moVoiNuoc;
  const eng::Vec3 scale = Nuoc->GetTransform().LocalScale();
  GetEngine().GetTweens().Scale(Nuoc.Get(), on ? WithY(scale, 1) : WithX(scale, 0), kWaterStepTime).OnComplete([self, on] {
    if (!self || !self->Nuoc) return;
    // Read again here so that the second tween starts from the scale the first one left. Opening
    // reaches y 1, then x 1, 0.2 s in all.
    const eng::Vec3 now = self->Nuoc->GetTransform().LocalScale();
    self->GetEngine().GetTweens().Scale(self->Nuoc.Get(), on ? WithX(now, 1) : WithY(now, 0), kWaterStepTime).OnComplete([self] {
      if (self) self->WaterDone();
    });
  });
}

// The tap is off while the tweens run, so moVoiNuoc still holds the state they were started for.
void GameControllerSpecial_Lv2::WaterDone() {
  if (!moVoiNuoc && Nuoc) Nuoc->SetActive(false);
  if (BonRuaTay_tap) BonRuaTay_tap->SetEnabled(true);
}

void GameControllerSpecial_Lv2::TimTuNhan() {
  eng::Ref<GameControllerSpecial_Lv2> self(this);
  // Only x and y count, so a difference in depth does not pull the beard off. At 0.9 it stays, at
  // 1.0 it goes.
  const float beardOff = eng::Vec2::Distance(BoRau->GetTransform().Position().xy(), BoRauPos->GetTransform().Position().xy());
  if (beardOff >= kBeardPulledDistance && level_script::FirstTime(boRauDaGo)) {
    if (auto* drag = BoRau->GetComponent<Drag>()) drag->SetEnabled(false);
    special_level::FadeTo(BoRau.Get(), HideAlpha, kBeardFadeTime, [self] { if (self) self->boRauIsDone = true; });
  }
  if (TargetController::CheckDistance(XoNuoc.Get(), CanhSatGia.Get(), kThrowDistance) && !lanDaIsDone &&
      level_script::FirstTime(xoNuocDaDo)) {
    XoNuoc->SetActive(false);
    XoNuocDo->SetActive(true);
    special_level::FadeTo(XoNuocDo.Get(), HideAlpha, kSplashFadeTime);
    // At most kSplashParts children fade: with three children all three, with six the first four.
    for (int i = 0; i < kSplashParts && i < static_cast<int>(XoNuocDo->Children().size()); ++i)
      special_level::FadeTo(XoNuocDo->Children()[static_cast<size_t>(i)], HideAlpha, kSplashFadeTime);
    level_script::PlayThen(PoliceAnim.Get(), "After1", [self] { if (self) self->lanDaIsDone = true; });
  }
  // The two flags come from callbacks, in either order; whichever arrives last lets this run,
  // once.
  if (lanDaIsDone && boRauIsDone && level_script::FirstTime(tuNhanIsAppear)) {
    TuNhan->SetActive(true);
    if (PoliceAnim) PoliceAnim->PlayAnim("After2", false);
  }
}

void GameControllerSpecial_Lv2::TimCanhSat() {
  // FirstTime stands after the distance test, so the flag is used up only when the crowbar is near
  // enough.
  if (!TargetController::CheckDistance(XaCay.Get(), Dem.Get(), kLeverDistance) || !level_script::FirstTime(canhSatIsAppear)) return;
  XaCay->SetActive(false);
  XaCay_1->SetActive(true);
  special_level::FadeTo(XaCay_1.Get(), HideAlpha, kMattressFadeTime);
  eng::Ref<eng::GameObject> policeman = CanhSatBiTroi;
  // The collider is switched on at the end of the 1.5 s fade, not when the lever is applied.
  special_level::FadeTo(Dem.Get(), HideAlpha, kMattressFadeTime, [policeman] {
    if (auto* collider = level_script::ComponentOf<eng::Collider>(policeman)) collider->SetEnabled(true);
  });
}

void GameControllerSpecial_Lv2::CheckWinLevel() {
  TargetController* targets = TargetController::Instance();
  // A find is recorded even without a TargetController. The win test below reads the flags set
  // here, so the last find finishes the level in the same frame.
  if (TuNhan_tap->IsTap() && level_script::FirstTime(tuNhanIsFound) && targets) targets->FoundTarget1(TuNhan.Get(), e_get_1.Get());
  if (CanhSatBiTroi_tap->IsTap() && level_script::FirstTime(canhSatIsFound) && targets)
    targets->FoundTarget2(CanhSatBiTroi.Get(), e_get_2.Get());
  if (tuNhanIsFound && canhSatIsFound && level_script::FirstTime(isWin) && targets) targets->FinishLevel_2();
}

}  // namespace game
