/*
 * Moves a chain of flags forward as objects are brought together, beside doors that open on taps.
 * The leg near the dog or his bowl sets ShitIsDone, and the end of the eating animation sets
 * BaiShitIsShowed. Only then can the glass near BaiShit set chiecNhanIsShowed and bring in the
 * ring, whose tap passes the level.
 */
#include "game/levels/main/level_33.h"

#include "engine/core/game_object.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "game/levels/framework/hint_offer.h"
#include "game/levels/framework/target_controller.h"

namespace game {

ENG_REGISTER_COMPONENT(GameController_Lv33);

namespace {
void SetActive(const eng::Ref<eng::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}
}  // namespace

void GameController_Lv33::Reflect(eng::Fields& f) {
  LevelScript::Reflect(f);
  f("target_img", target_spr)("TuLanh", TuLanh)("CuaTuLanh_1", CuaTuLanh_1)("CuaTuLanh_2", CuaTuLanh_2)("LoNuong", LoNuong)(
      "CuaLoNuong_1", CuaLoNuong_1)("CuaLoNuong_2", CuaLoNuong_2)("TuBep", TuBep)("CuaTuBep_1", CuaTuBep_1)(
      "CuaTuBep_2", CuaTuBep_2)("TuTrai", TuTrai)("CuaTuTrai", CuaTuTrai)("DuiGa", DuiGa)("ChuCho", ChuCho)(
      "BatCuaCho", BatCuaCho)("DogAnim", DogAnim)("BaiShit", BaiShit)("CocNuoc", CocNuoc)("NhanKimCuong", NhanKimCuong);
}

void GameController_Lv33::Awake() {
  TuLanh_tap.Reset(level_script::ComponentOf<Tap>(TuLanh));
  LoNuong_tap.Reset(level_script::ComponentOf<Tap>(LoNuong));
  TuBep_tap.Reset(level_script::ComponentOf<Tap>(TuBep));
  TuTrai_tap.Reset(level_script::ComponentOf<Tap>(TuTrai));
  NhanKimCuong_tap.Reset(level_script::ComponentOf<Tap>(NhanKimCuong));
}

void GameController_Lv33::Start() {
  LevelScript::Start();
  level.Reset(hint_offer::LevelOf(*this));
}

void GameController_Lv33::Update() {
  UpdateHint();
  if (TuLanh_tap && TuLanh_tap->IsTap()) {
    DongMoTuLanh();
    TuLanh_tap->SetIsTap(false);
    TuLanh_tap->SetEnabled(false);  // the fridge opens once and stays open
  }
  // The tap has to be cleared along with the toggle, or the door would flip on each Update.
  if (LoNuong_tap && LoNuong_tap->IsTap()) {
    DongMoLoNuong();
    LoNuong_tap->SetIsTap(false);
  }
  if (TuBep_tap && TuBep_tap->IsTap()) {
    DongMoTuBep();
    TuBep_tap->SetIsTap(false);
  }
  if (TuTrai_tap && TuTrai_tap->IsTap()) {
    TuTrai_tap->SetIsTap(false);
    DongMoTuTrai();
  }
  if (!level_script::Found({{"DuiGa", DuiGa}, {"ChuCho", ChuCho}, {"BatCuaCho", BatCuaCho}, {"BaiShit", BaiShit},
                            {"CocNuoc", CocNuoc}, {"NhanKimCuong", NhanKimCuong}}))
    return;
  // FirstTime stands last so that ShitIsDone is spent only when the leg is near. The bowl test
  // shares the flag, so a leg within 1.5 of both feeds him once.
  if (TargetController::CheckDistance(DuiGa.Get(), ChuCho.Get(), kFeedDistance) && level_script::FirstTime(ShitIsDone)) Feed();
  if (TargetController::CheckDistance(DuiGa.Get(), BatCuaCho.Get(), kFeedDistance) && level_script::FirstTime(ShitIsDone))
    Feed();
  // BaiShitIsShowed is tested before FirstTime, so a glass brought too early, even while he is
  // still eating, does not use up the pour.
  if (TargetController::CheckDistance(CocNuoc.Get(), BaiShit.Get(), kPourDistance) && BaiShitIsShowed &&
      level_script::FirstTime(chiecNhanIsShowed))
    Pour();
  if (NhanKimCuong_tap && NhanKimCuong_tap->IsTap()) PassOnce(NhanKimCuong.Get());
}

// Once the droppings are there, the hint is offered again: the glass poured over them.
void GameController_Lv33::UpdateHint() {
  // BaiShitIsShowed is tested first, or hint1 would be spent on the first Update and the new hint
  // never offered.
  if (BaiShitIsShowed && level_script::FirstTime(hint1)) hint_offer::OfferAgain(level.Get(), HintType::MoveWithTwoPoints);
}

void GameController_Lv33::DongMoTuLanh() {
  MoTuLanh = !MoTuLanh;
  // The leg follows the door, so shutting and opening again would bring it back after it was
  // eaten; Update prevents that by turning the tap off after the first opening.
  SetActive(DuiGa, MoTuLanh);
  SetActive(CuaTuLanh_1, !MoTuLanh);
  SetActive(CuaTuLanh_2, MoTuLanh);
}

void GameController_Lv33::DongMoLoNuong() {
  MoLoNuong = !MoLoNuong;
  SetActive(CuaLoNuong_1, !MoLoNuong);
  SetActive(CuaLoNuong_2, MoLoNuong);
}

void GameController_Lv33::DongMoTuBep() {
  MoTuBep = !MoTuBep;
  SetActive(CuaTuBep_1, !MoTuBep);
  SetActive(CuaTuBep_2, MoTuBep);
}

void GameController_Lv33::DongMoTuTrai() {
  MoTuTrai = !MoTuTrai;
  // This cupboard has no shut-door object, so only the open door is shown or hidden.
  SetActive(CuaTuTrai, MoTuTrai);
}

void GameController_Lv33::Feed() {
  // The leg goes at once, while BaiShitIsShowed waits for the animation to end.
  DuiGa->SetActive(false);
  eng::Ref<GameController_Lv33> self(this);
  level_script::PlayThen(DogAnim.Get(), "After1", [self] {
    if (self) self->BaiShitIsShowed = true;
  });
}

void GameController_Lv33::Pour() {
  CocNuoc->SetActive(false);
  level_script::PlayThenShow(DogAnim, "After2", "After3", true, NhanKimCuong);
}

}  // namespace game
