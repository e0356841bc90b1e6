/*
 * Plays the level as a chain of flags polled once a frame. Awake and Start gather the taps, the
 * parent's level controller and the cameras; Update then reads the taps, and the flags decide
 * which step may follow. Slower steps end in tween or animation callbacks that set the next flag
 * or show the next object. CoDau1 and CoDau2, reached in either order, together lead to Propose,
 * and the three IsFound flags together end the level. Callbacks hold Refs and test them first,
 * because the objects may be gone by the time they fire.
 */
#include "game/levels/special/special_03.h"

#include <algorithm>
#include <optional>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "engine/tween/tweens.h"
#include "game/levels/framework/level_script.h"
#include "game/levels/framework/target_controller.h"
#include "game/levels/special/special_level.h"

namespace game {

ENG_REGISTER_COMPONENT(GameController_LevelSpecial3);

void GameController_LevelSpecial3::Reflect(eng::Fields& f) {
  f("BoyAnim", BoyAnim)("Girl1Anim", Girl1Anim)("Girl2Anim", Girl2Anim)("Girl3Anim", Girl3Anim);
  f("RichManAnim", RichManAnim)("GymerAnim", GymerAnim)("CuaChinh", CuaChinh)("CuaSo", CuaSo);
  f("HoaCuoi", HoaCuoi)("KhanTrum", KhanTrum)("NhanCuoi", NhanCuoi)("FaceGirl", FaceGirl);
  f("e_get_1", e_get_1)("e_get_2", e_get_2)("e_get_3", e_get_3);
  f("target_img_1", target_img_1)("target_img_2", target_img_2)("target_img_3", target_img_3);
}

void GameController_LevelSpecial3::Awake() {
  if (eng::GameObject* parent = Object().Parent()) level.Reset(parent->GetComponent<SingleLevelController>());
  CuaChinh_tap.Reset(level_script::ComponentOf<Tap>(CuaChinh));
  CuaSo_tap.Reset(level_script::ComponentOf<Tap>(CuaSo));
  // These two are animation components, so the taps come from the objects they sit on. A null
  // animation leaves its tap null, to be caught by the check in Update.
  if (Girl3Anim) CoDau3_tap.Reset(Girl3Anim->Object().GetComponent<Tap>());
  if (RichManAnim) RichMan_tap.Reset(RichManAnim->Object().GetComponent<Tap>());
  HoaCuoi_tap.Reset(level_script::ComponentOf<Tap>(HoaCuoi));
  KhanTrum_tap.Reset(level_script::ComponentOf<Tap>(KhanTrum));
  NhanCuoi_tap.Reset(level_script::ComponentOf<Tap>(NhanCuoi));
  level_script::SetEnabled(false, CoDau3_tap);
}

void GameController_LevelSpecial3::Start() {
  cameras_.Take(GetEngine());
  gameCamera = cameras_.GameRef();
  UICamera = cameras_.InterfaceRef();
  if (TargetController* targets = TargetController::Instance())
    targets->ChangeObjectToFind_3(target_img_1, target_img_2, target_img_3);
}

void GameController_LevelSpecial3::Update() {
  // The steps below use these references untested, so the frame ends here unless Found accepts the
  // list. UICamera is not in it; MoveCamerasTo tests that one itself.
  if (!level_script::Found({{"BoyAnim", BoyAnim}, {"Girl1Anim", Girl1Anim}, {"Girl2Anim", Girl2Anim},
                            {"Girl3Anim", Girl3Anim}, {"RichManAnim", RichManAnim}, {"GymerAnim", GymerAnim},
                            {"CuaChinh", CuaChinh_tap}, {"CuaSo", CuaSo_tap}, {"HoaCuoi", HoaCuoi_tap},
                            {"KhanTrum", KhanTrum_tap}, {"NhanCuoi", NhanCuoi_tap}, {CoDau3_tap}, {RichMan_tap},
                            {"gameCamera", gameCamera}}))
    return;
  CheckMoCuaChinh();
  CheckMoCuaSo();
  MoveCamera();
  CheckWin();
  UpdateHint();
  // RichManTapped comes later in the frame, so his tap can lead to a proposal in the next frame at
  // the earliest.
  if (CoDau1 && CoDau2 && !daCauHon) Propose();
  if (daCauHon && CoDau3_tap->IsTap()) ThirdBrideTapped();
  if (RichMan_tap->IsTap() && !CoDau1) RichManTapped();
}

void GameController_LevelSpecial3::CheckMoCuaChinh() {
  if (!CuaChinh_tap->IsTap()) return;
  CuaChinh_tap->SetIsTap(false);
  CuaChinh->SetActive(false);
  GymerAnim->PlayAnim("Before", true);
  KhanTrum->SetActive(true);
  eng::Ref<GameController_LevelSpecial3> self(this);
  // The first end of her swoon: she walks off with him, and both are gone.
  Girl2Anim->PlayAnim("After1", false, false, 0, [self] {
    // CoDau2 doubles as a latch: should the callback fire again, nothing is repeated.
    if (!self || self->CoDau2) return;
    self->Girl2Anim->PlayAnim("After2", true);
    self->CoDau2 = true;
    self->Girl2Anim->Object().SetActive(false);
    self->GymerAnim->Object().SetActive(false);
  });
}

void GameController_LevelSpecial3::CheckMoCuaSo() {
  if (!CuaSo_tap->IsTap()) return;
  CuaSo_tap->SetIsTap(false);
  CuaSo->SetActive(false);
}

// A drag that begins on empty ground pans the garden with the finger, between the start and one
// screen width to the right.
void GameController_LevelSpecial3::MoveCamera() {
  if (!enableMoveCamera) return;
  const std::optional<eng::Vec2> to = cameras_.OneFingerPan(GetEngine().GetInput(), FingerCamera::PanFrom::EmptyGround);
  hit = static_cast<bool>(cameras_.Hit());
  if (!to) return;
  // An orthographic view is 2 * size high and that times the aspect wide. With size 5 and aspect
  // 0.5 the width is 5, so a pan to 6.2 stops at 5 and one to -1 stops at 0.
  maxPosX = 2 * gameCamera->Aspect() * gameCamera->orthographicSize;
  newPos = std::clamp(to->x, 0.0f, maxPosX);
  cameras_.MoveTo({newPos, gameCamera->GetTransform().Position().y});
}

// The taps are not cleared here; the flags given to FirstTime keep a find from being reported
// twice. As targets is tested last, a find is recorded even without a TargetController.
void GameController_LevelSpecial3::CheckWin() {
  TargetController* targets = TargetController::Instance();
  if (HoaCuoi_tap->IsTap() && level_script::FirstTime(HoaCuoiIsFound) && targets)
    targets->FoundTarget1(HoaCuoi.Get(), e_get_1.Get());
  // The flag is set on the tap, but FoundTarget2 waits for the 0.3 s turn to angle 0. The
  // TargetController is looked up afresh then, so no raw pointer is kept across the delay.
  if (KhanTrum_tap->IsTap() && level_script::FirstTime(KhanTrumIsFound)) {
    eng::Ref<GameController_LevelSpecial3> self(this);
    GetEngine().GetTweens().Rotate(KhanTrum.Get(), 0, kVeilStraightenTime).OnComplete([self] {
      if (!self || !self->KhanTrum) return;
      if (TargetController* t = TargetController::Instance()) t->FoundTarget2(self->KhanTrum.Get(), self->e_get_2.Get());
    });
  }
  if (NhanCuoi_tap->IsTap() && level_script::FirstTime(NhanCuoiIsFound) && targets)
    targets->FoundTarget3(NhanCuoi.Get(), e_get_3.Get());
  if (HoaCuoiIsFound && KhanTrumIsFound && NhanCuoiIsFound && level_script::FirstTime(isWin) && targets)
    targets->FinishLevel_3();
}

void GameController_LevelSpecial3::UpdateHint() {
  // The bouquet found: the main door is next (the veil lies in its doorway).
  if (HoaCuoiIsFound && !KhanTrumIsFound && level_script::FirstTime(hint1))
    special_level::ReOfferHint(level.Get(), HintType::Tap);
  if (!KhanTrumIsFound) return;
  if (HoaCuoiIsFound && !NhanCuoiIsFound && level_script::FirstTime(hint2)) {
    // The bouquet is shown after the rich man's tap and the veil after the door's, so with both
    // found the ring is what remains. The target is changed before the hint is offered again.
    if (level) level->DiemTap = FaceGirl;
    special_level::ReOfferHint(level.Get(), HintType::Tap);
  }
  // The ring found first: the rich man has been tapped already (the ring needs the first bride
  // gone) and the view no longer pans, so what is left is the bouquet on the ground.
  if (NhanCuoiIsFound && !HoaCuoiIsFound && level_script::FirstTime(hint3)) {
    if (level) level->DiemTap = HoaCuoi;
    special_level::ReOfferHint(level.Get(), HintType::Tap);
  }
}

void GameController_LevelSpecial3::Propose() {
  // Update tests this flag; without it the proposal would restart on the next frame.
  daCauHon = true;
  // Both animations get the same delay, so they start together. If the groom's yields no entry,
  // the bride's is not started and her tap stays disabled.
  if (auto entry = BoyAnim->PlayAnim("After1", false, false, kProposalDelay); !entry) return;
  eng::Ref<Tap> bride = CoDau3_tap;
  Girl3Anim->PlayAnim("After1", true, false, kProposalDelay, [bride] { if (bride) bride->SetEnabled(true); });
}

void GameController_LevelSpecial3::ThirdBrideTapped() {
  // daCauHon stays true, so a tap left set would bring Update back here on the next frame.
  CoDau3_tap->SetIsTap(false);
  CoDau3_tap->SetEnabled(false);
  Girl3Anim->PlayAnim("After2", true);
  eng::Ref<GameController_LevelSpecial3> self(this);
  BoyAnim->PlayAnim("After2", false, false, kProposalDelay, [self] {
    if (!self) return;
    self->NhanCuoi->SetActive(true);
    self->BoyAnim->PlayAnim("After3", false);
  });
}

void GameController_LevelSpecial3::RichManTapped() {
  // Set on the tap, whereas CoDau2 waits for an animation to end; the proposal can therefore begin
  // before the bouquet has appeared.
  CoDau1 = true;
  RichMan_tap->SetIsTap(false);
  eng::GameObject& man = RichManAnim->Object();
  const eng::Vec3 scale = man.GetTransform().LocalScale();
  GetEngine().GetTweens().Scale(&man, {-1, scale.y, scale.z}, kTurnTime);
  // Panning must stop before the glide back, or the finger and the tween would both be setting the
  // camera's position.
  enableMoveCamera = false;
  eng::Ref<GameController_LevelSpecial3> self(this);
  Girl1Anim->PlayAnim("After1", false, false, 0, [self] {
    if (!self) return;
    self->HoaCuoi->SetActive(true);
    self->Girl1Anim->PlayAnim("After2", true);
    self->MoveCamerasTo(0, kCameraBackTime);
  });
}

// Brings both cameras to one x so that they stay aligned, while each keeps its own y and z.
void GameController_LevelSpecial3::MoveCamerasTo(float x, float seconds) {
  eng::Tweens& tweens = GetEngine().GetTweens();
  for (const eng::Ref<eng::Camera>* camera : {&gameCamera, &UICamera}) {
    if (!*camera) continue;
    eng::GameObject& object = (*camera)->Object();
    const eng::Vec3 at = object.GetTransform().Position();
    tweens.Move(&object, {x, at.y, at.z}, seconds);
  }
}

void GameController_LevelSpecial3::OnDestroy() { cameras_.Restore(GetEngine()); }

}  // namespace game
