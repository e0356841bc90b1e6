/*
 * Runs a scene in which three targets can be found in any order: one inside a pop-up, one behind a
 * surface to be wiped, one uncovered by shaking the device. Update turns tap flags and drag state
 * into progress flags each frame. Hints come first, so they react to a find one frame later, and
 * the win test follows the steps that uncover the targets. While the pop-up is open the scene's
 * colliders are off, and the progress flags decide which of them come back.
 */
#include "game/levels/special/special_01.h"

#include "engine/core/camera.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "game/levels/framework/level_script.h"
#include "game/levels/framework/target_controller.h"
#include "game/levels/special/special_level.h"
#include "game/presentation/camera_controller.h"

namespace game {

using special_level::SetColliderEnabled;

ENG_REGISTER_COMPONENT(GameControllerSpecial_Lv1);

void GameControllerSpecial_Lv1::Reflect(eng::Fields& f) {
  f("PoliceAnim", PoliceAnim)("Camera", Camera)("PopUp", PopUp)("NutPlay", NutPlay)("MatGuongMo", MatGuongMo);
  f("TamVai", TamVai)("KhanTay", KhanTay)("ChauCay1", ChauCay1)("ChauCay2", ChauCay2)("ChauCayDuoiDat", ChauCayDuoiDat);
  f("ChauCayAnim", ChauCayAnim)("LaTrenCay", LaTrenCay)("LaRoi", LaRoi)("BucTranh", BucTranh)("BucTranhHungThu", BucTranhHungThu);
  f("HideAlpha", HideAlpha)("ShowAlpha", ShowAlpha);
  f("target_img_1", target_img_1)("target_img_2", target_img_2)("target_img_3", target_img_3);
  f("e_get_1", e_get_1)("e_get_2", e_get_2)("e_get_3", e_get_3);
}

void GameControllerSpecial_Lv1::Awake() {
  Camera_tap.Reset(level_script::ComponentOf<Tap>(Camera));
  ChauCayDuoiDat_tap.Reset(level_script::ComponentOf<Tap>(ChauCayDuoiDat));
  NutPlay_tap.Reset(level_script::ComponentOf<Tap>(NutPlay));
  TamVai_tap.Reset(level_script::ComponentOf<Tap>(TamVai));
  BucTranhHungThu_tap.Reset(level_script::ComponentOf<Tap>(BucTranhHungThu));
  KhanTay_dr.Reset(level_script::ComponentOf<DragKhanTay>(KhanTay));
}

void GameControllerSpecial_Lv1::Start() {
  if (TargetController* targets = TargetController::Instance())
    targets->ChangeObjectToFind_3(target_img_1, target_img_2, target_img_3);
  if (eng::GameObject* parent = Object().Parent()) level.Reset(parent->GetComponent<SingleLevelController>());
}

void GameControllerSpecial_Lv1::Update() {
  // PoliceAnim, ChauCayAnim, LaTrenCay and LaRoi are not required here, because they are tested
  // for null where they are used.
  if (!level_script::Found({{"Camera", Camera_tap}, {"PopUp", PopUp}, {"NutPlay", NutPlay_tap}, {"MatGuongMo", MatGuongMo},
                            {"TamVai", TamVai_tap}, {"KhanTay", KhanTay_dr}, {"ChauCayDuoiDat", ChauCayDuoiDat_tap},
                            {"BucTranh", BucTranh}, {"BucTranhHungThu", BucTranhHungThu_tap}}))
    return;
  UpdateHint();
  MoPopUp();
  if (moPopUp) DongPopUp();
  ClearMirror();
  DropPicture();
  CheckWinLevel();
  RungChauCay();
}

// Each hint is offered at most once, and the last two wait for tamVaiIsFound. Finding NutPlay,
// then TamVai, offers MoveAndMove and then Icon_Shake; leaving NutPlay to the end offers only
// TapAndMove.
void GameControllerSpecial_Lv1::UpdateHint() {
  if (nutPlayIsFound && !tamVaiIsFound && level_script::FirstTime(hint1))
    special_level::ReOfferHint(level.Get(), HintType::MoveAndMove);
  if (!tamVaiIsFound) return;
  if (nutPlayIsFound && !bucTranhIsFound && level_script::FirstTime(hint2))
    special_level::ReOfferHint(level.Get(), HintType::Icon_Shake);
  // The camera's play button is still to find: its hint taps the camera, then the button.
  if (bucTranhIsFound && !nutPlayIsFound && level_script::FirstTime(hint3))
    special_level::ReOfferHint(level.Get(), HintType::TapAndMove);
}

void GameControllerSpecial_Lv1::MoPopUp() {
  if (!Camera_tap->IsTap() || moPopUp) return;
  moPopUp = true;
  // Cleared so that the same tap does not open the pop-up again once it has been closed.
  Camera_tap->SetIsTap(false);
  PopUp->SetActive(true);
  DisableColliderWhenClosePopUp();
}

// Called when the pop-up opens, despite the name, so that a press meant for it does not land on
// the scene behind.
void GameControllerSpecial_Lv1::DisableColliderWhenClosePopUp() {
  for (const eng::Ref<eng::GameObject>* o : {&Camera, &ChauCay1, &ChauCay2, &ChauCayDuoiDat, &TamVai, &KhanTay, &BucTranhHungThu})
    SetColliderEnabled(*o, false);
}

// Restores only what the player may use by now: ChauCayDuoiDat stays off once shaken, and TamVai
// and BucTranhHungThu stay off until uncovered, so closing the pop-up cannot make a hidden target
// tappable.
void GameControllerSpecial_Lv1::EnableColliderWhenClosePopUp() {
  for (const eng::Ref<eng::GameObject>* o : {&Camera, &ChauCay1, &ChauCay2, &KhanTay}) SetColliderEnabled(*o, true);
  if (!chauCayDaRung) SetColliderEnabled(ChauCayDuoiDat, true);
  if (tamVaiIsShow) SetColliderEnabled(TamVai, true);
  if (bucTranhIsShow) SetColliderEnabled(BucTranhHungThu, true);
}

void GameControllerSpecial_Lv1::DongPopUp() {
  eng::Input& input = GetEngine().GetInput();
  // The back button that no panel of the interface answered closes it as a press outside does.
  if (input.TakeBack()) {
    ClosePopUp();
    return;
  }
  const bool touchBegan = input.TouchCount() > 0 && input.GetTouch(0).phase == eng::TouchPhase::Began;
  const bool clicked = input.GetMouseButtonDown(eng::Input::kPrimaryButton);
  const eng::Camera* camera = nullptr;
  // The camera controller's camera is preferred and the engine's main one is the fallback. With
  // neither, a press cannot be placed in the world and is ignored.
  if (CameraController* cameras = CameraController::Instance()) camera = cameras->GameCamera.Get();
  if (!camera) camera = GetEngine().MainCamera();
  if (!camera) return;
  auto pressedOutside = [&](eng::Vec2 screen) {
    // A press on empty space counts as outside, and so does one on a collider without the PopUp
    // tag. A collider added to the pop-up therefore needs the tag, or pressing it closes the
    // pop-up.
    const eng::Collider* hit = GetEngine().GetPhysics().OverlapPoint(camera->ScreenToWorld(screen));
    return !hit || hit->Tag() != kPopUpTag;
  };
  if ((touchBegan && pressedOutside(input.GetTouch(0).position)) || (clicked && pressedOutside(input.MousePosition())))
    ClosePopUp();
}

void GameControllerSpecial_Lv1::ClosePopUp() {
  PopUp->SetActive(false);
  moPopUp = false;
  EnableColliderWhenClosePopUp();
}

void GameControllerSpecial_Lv1::ClearMirror() {
  const bool held = KhanTay_dr->IsDrag();
  // The surface is enabled only while the cloth is held. Clearing waits for the release and needs
  // strictly more than the limit: 0.40 is not enough, 0.41 is.
  MatGuongMo->SetEnabled(held);
  if (held || MatGuongMo->ErasedFraction() <= kMirrorClearedAt || tamVaiIsShow) return;
  tamVaiIsShow = true;
  MatGuongMo->Object().SetActive(false);
  SetColliderEnabled(TamVai, true);
}

void GameControllerSpecial_Lv1::DropPicture() {
  if (bucTranhIsShow || !special_level::Shaken(GetEngine().GetInput())) return;
  bucTranhIsShow = true;
  // Gravity starts the fall, and WakeUp makes a sleeping body respond to it. The target behind
  // becomes tappable even if BucTranh has no Rigidbody.
  if (auto* body = BucTranh->GetComponent<eng::Rigidbody>()) {
    body->gravityScale = 1;
    body->WakeUp();
  }
  SetColliderEnabled(BucTranhHungThu, true);
}

void GameControllerSpecial_Lv1::CheckWinLevel() {
  TargetController* targets = TargetController::Instance();
  // FirstTime stands after the tap test because it sets the flag. Further down targets is tested
  // last, so a find counts towards the win even without a TargetController.
  if (NutPlay_tap->IsTap() && level_script::FirstTime(nutPlayIsFound)) {
    ClosePopUp();
    if (targets) targets->FoundTarget1(NutPlay.Get(), e_get_1.Get());
  }
  if (TamVai_tap->IsTap() && level_script::FirstTime(tamVaiIsFound) && targets) targets->FoundTarget2(TamVai.Get(), e_get_2.Get());
  if (BucTranhHungThu_tap->IsTap() && level_script::FirstTime(bucTranhIsFound) && targets)
    targets->FoundTarget3(BucTranhHungThu.Get(), e_get_3.Get());
  if (nutPlayIsFound && tamVaiIsFound && bucTranhIsFound && level_script::FirstTime(isWin)) {
    if (PoliceAnim) PoliceAnim->PlayAnim("After", false);
    if (targets) targets->FinishLevel_3();
  }
}

void GameControllerSpecial_Lv1::RungChauCay() {
  if (!ChauCayDuoiDat_tap->IsTap()) return;
  ChauCayDuoiDat_tap->SetIsTap(false);
  chauCayDaRung = true;
  SetColliderEnabled(ChauCayDuoiDat, false);
  if (ChauCayAnim) ChauCayAnim->Play("RungLac");
  // The ref is checked when the delay ends, since this component may be gone by then.
  eng::Ref<GameControllerSpecial_Lv1> self(this);
  Invoke("StopAnim", [self] { if (self) self->StopAnim(); }, kLeavesDelay);
}

void GameControllerSpecial_Lv1::StopAnim() {
  if (ChauCayAnim) ChauCayAnim->Play("Idle");
  if (LaTrenCay) {
    eng::Ref<eng::GameObject> leaves = LaTrenCay;
    special_level::FadeTo(LaTrenCay.Get(), HideAlpha, kLeavesFadeTime, [leaves] { if (leaves) leaves->SetActive(false); });
  }
  if (LaRoi) {
    LaRoi->SetActive(true);
    special_level::FadeTo(LaRoi.Get(), ShowAlpha, kLeavesFadeTime);
  }
}

}  // namespace game
