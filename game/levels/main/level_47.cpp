/*
 * Runs a level with two finds, each reached through its own chain of input. Update polls
 * everything once a frame: the tilt of the phone plays the woman's animation and then shows the
 * first target, while taps on the bushes bring out two draggable objects, one of which, carried
 * close to Point, leads to the second target. Flags on the component make each of these events
 * happen once, and the level finishes when both targets have been tapped.
 */
#include "game/levels/main/level_47.h"

#include <utility>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/renderable.h"
#include "engine/input/input.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "game/levels/framework/hint_offer.h"
#include "game/levels/framework/target_controller.h"

namespace game {

ENG_REGISTER_COMPONENT(GameController_Lv47);

void GameController_Lv47::Reflect(eng::Fields& f) {
  // The base's single goal and found effect are not used: this level has two of each.
  f("WomenAnim", WomenAnim)("DogAnim", DogAnim)("BuiCoTrai", BuiCoTrai)("BuiCoTraiTe", BuiCoTraiTe)("BuiCoGiua", BuiCoGiua)(
      "BuiCoGiuaTe", BuiCoGiuaTe)("CotNuoc", CotNuoc)("CaiXeng", CaiXeng)("QuanHoa", QuanHoa)("ConChoDangDiTieu",
                                                                                              ConChoDangDiTieu)(
      "Point", Point)("target_img_1", target_img_1)("target_img_2", target_img_2)("e_get_1", e_get_1)("e_get_2", e_get_2);
}

void GameController_Lv47::Awake() {
  BuiCoTrai_tap.Reset(level_script::ComponentOf<Tap>(BuiCoTrai));
  BuiCoGiua_tap.Reset(level_script::ComponentOf<Tap>(BuiCoGiua));
  QuanHoa_tap.Reset(level_script::ComponentOf<Tap>(QuanHoa));
  ConChoDangDiTieu_tap.Reset(level_script::ComponentOf<Tap>(ConChoDangDiTieu));
  CotNuoc_dr.Reset(level_script::ComponentOf<Drag>(CotNuoc));
  CaiXeng_dr.Reset(level_script::ComponentOf<Drag>(CaiXeng));
}

void GameController_Lv47::Start() {
  if (TargetController* targets = TargetController::Instance()) targets->ChangeObjectToFind_2(target_img_1, target_img_2);
  level.Reset(hint_offer::LevelOf(*this));
}

void GameController_Lv47::Update() {
  UpdateHint();
  if (!level_script::Found({{"BuiCoTrai", BuiCoTrai}, {"BuiCoGiua", BuiCoGiua}, {"CotNuoc", CotNuoc}, {"CaiXeng", CaiXeng},
                            {"QuanHoa", QuanHoa}, {"ConChoDangDiTieu", ConChoDangDiTieu}, {"Point", Point}}))
    return;
  // The tilt is tested before FirstTime, so only a frame that passes it takes the flag: a y of 0.6
  // does nothing, 0.7 starts the animation, and turning the phone over again does not restart it.
  if (GetEngine().GetInput().Acceleration().y > kUpsideDown && level_script::FirstTime(quanHoaIsShowed)) {
    eng::Ref<eng::GameObject> shorts = QuanHoa;
    level_script::PlayThen(WomenAnim.Get(), "After", [shorts] {
      if (shorts) shorts->SetActive(true);
    });
  }
  // ActiveSelf makes this a one-time step: the bush hides itself here, so a tap still reported on
  // later frames changes nothing.
  if (BuiCoTrai_tap && BuiCoTrai_tap->IsTap() && BuiCoTrai->ActiveSelf()) {
    CotNuoc->SetActive(true);
    if (BuiCoTraiTe) BuiCoTraiTe->SetActive(true);
    BuiCoTrai->SetActive(false);
  }
  if (BuiCoGiua_tap && BuiCoGiua_tap->IsTap() && BuiCoGiua->ActiveSelf()) {
    CaiXeng->SetActive(true);
    BuiCoGiua->SetActive(false);
    if (BuiCoGiuaTe) BuiCoGiuaTe->SetActive(true);
  }
  // Found has already vouched for both objects but not for their Drag components, so only those
  // are tested.
  for (auto [object, drag] : {std::pair{CotNuoc.Get(), CotNuoc_dr.Get()}, std::pair{CaiXeng.Get(), CaiXeng_dr.Get()}})
    if (drag && drag->IsActive())
      if (auto* r = object->GetComponent<eng::Renderable>()) r->sortingOrder = kHeldOrder;
  if (!conChoIsShowed && TargetController::CheckDistance(CotNuoc.Get(), Point.Get(), kHydrantReach) && level_script::FirstTime(conChoIsShowed))
    SetTheHydrantDown();
  TargetController* targets = TargetController::Instance();
  if (QuanHoa_tap && QuanHoa_tap->IsTap() && level_script::FirstTime(quanHoaIsFound) && targets)
    targets->FoundTarget1(QuanHoa.Get(), e_get_1.Get());
  if (ConChoDangDiTieu_tap && ConChoDangDiTieu_tap->IsTap() && level_script::FirstTime(conChoIsFound) && targets)
    targets->FoundTarget2(ConChoDangDiTieu.Get(), e_get_2.Get());
  if (quanHoaIsFound && conChoIsFound && level_script::FirstTime(isWin) && targets) targets->FinishLevel_2();
}

void GameController_Lv47::UpdateHint() {
  // The level is tested before FirstTime, so hint1 is not spent while there is nothing to offer
  // the hint on.
  if (quanHoaIsFound && level && level_script::FirstTime(hint1)) hint_offer::OfferAgain(level.Get(), HintType::TapAndDrag);
}

// The hydrant snaps onto its place at once, even while it is still held, and stays there.
void GameController_Lv47::SetTheHydrantDown() {
  // Only x and y come from Point; the hydrant keeps its own depth. With Point at (3, 1, 0) and the
  // hydrant at z -2, it lands at (3, 1, -2).
  const float z = CotNuoc->GetTransform().Position().z;
  CotNuoc->GetTransform().SetPosition({Point->GetTransform().Position().xy(), z});
  level_script::SetEnabled(false, CotNuoc_dr);
  level_script::SetColliders(CotNuoc.Get(), false);
  eng::Ref<GameController_Lv47> self(this);
  level_script::PlayThen(DogAnim.Get(), "Before_Dog", [self] {
    if (!self) return;
    if (self->ConChoDangDiTieu) self->ConChoDangDiTieu->SetActive(true);
    if (self->DogAnim) self->DogAnim->PlayAnim("After_Dog", false);
  });
}

}  // namespace game
