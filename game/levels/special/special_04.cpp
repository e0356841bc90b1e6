/*
 * Watches the lamp and the sofa, which their own drag components move, and opens the level step by
 * step as they pass set positions. Setting the lamp enables the sofa's collider, moving the sofa
 * enables the purse's, and the fall of the right-hand curtain enables the burglar's. Update polls
 * transforms and taps each frame, and flags latched through FirstTime make the one-off steps run
 * once. The three finds, made in whatever order these gates allow, finish the level.
 */
#include "game/levels/special/special_04.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "engine/tween/tweens.h"
#include "game/levels/framework/level_script.h"
#include "game/levels/framework/target_controller.h"
#include "game/levels/special/special_level.h"

namespace game {

using special_level::SetColliderEnabled;

ENG_REGISTER_COMPONENT(GameControllerSpecial_Lv4);

void GameControllerSpecial_Lv4::Reflect(eng::Fields& f) {
  f("AngryAnim", AngryAnim)("DauChan", DauChan)("ManHinhTV", ManHinhTV)("DogAndCat", DogAndCat);
  f("CaiDen", CaiDen)("GheSofa", GheSofa)("RemCua_1", RemCua_1)("RemCua_2", RemCua_2);
  f("RemCuaRoi_1", RemCuaRoi_1)("RemCuaRoi_2", RemCuaRoi_2)("ViTien", ViTien)("TenTrom", TenTrom);
  f("e_get_1", e_get_1)("e_get_2", e_get_2)("e_get_3", e_get_3);
  f("target_img_1", target_img_1)("target_img_2", target_img_2)("target_img_3", target_img_3);
  f("SofaHintTo", SofaHintTo);
}

void GameControllerSpecial_Lv4::Awake() {
  if (eng::GameObject* parent = Object().Parent()) level.Reset(parent->GetComponent<SingleLevelController>());
  CaiDen_Collider.Reset(level_script::ComponentOf<eng::Collider>(CaiDen));
  GheSofa_Collider.Reset(level_script::ComponentOf<eng::Collider>(GheSofa));
  DauChan_tap.Reset(level_script::ComponentOf<Tap>(DauChan));
  DogAndCat_tap.Reset(level_script::ComponentOf<Tap>(DogAndCat));
  RemCua_1_tap.Reset(level_script::ComponentOf<Tap>(RemCua_1));
  RemCua_2_tap.Reset(level_script::ComponentOf<Tap>(RemCua_2));
  ViTien_tap.Reset(level_script::ComponentOf<Tap>(ViTien));
  TenTrom_tap.Reset(level_script::ComponentOf<Tap>(TenTrom));
  level_script::SetEnabled(false, GheSofa_Collider);  // the sofa cannot be moved yet
  // What lies under the sofa and behind the curtain waits for them to move.
  SetColliderEnabled(ViTien, false);
  SetColliderEnabled(TenTrom, false);
}

void GameControllerSpecial_Lv4::Start() {
  if (TargetController* targets = TargetController::Instance())
    targets->ChangeObjectToFind_3(target_img_1, target_img_2, target_img_3);
}

void GameControllerSpecial_Lv4::Update() {
  // DogAndCat_tap and AngryAnim are not in this list, so they are tested where they are used.
  if (!level_script::Found({{"CaiDen", CaiDen_Collider}, {"GheSofa", GheSofa_Collider}, {"DauChan", DauChan_tap},
                            {"RemCua_1", RemCua_1_tap}, {"RemCua_2", RemCua_2_tap}, {"RemCuaRoi_1", RemCuaRoi_1},
                            {"RemCuaRoi_2", RemCuaRoi_2}, {"ViTien", ViTien_tap}, {"TenTrom", TenTrom_tap}}))
    return;
  CheckLamp();
  CheckSofa();
  CheckWinLevel();
  DropCurtain(RemCua_1_tap, RemCua_1, RemCuaRoi_1, false);
  DropCurtain(RemCua_2_tap, RemCua_2, RemCuaRoi_2, true);
  if (DogAndCat_tap && DogAndCat_tap->IsTap()) PetsJump();
  UpdateHint();
}

// fmod keeps the sign, so the remainder lies between -360 and 360 and one correction is enough:
// 350 becomes -10 and -190 becomes 170. Without this a lamp turned slightly backwards could read
// as 350 and pass for set in CheckLamp.
float GameControllerSpecial_Lv4::LampAngle() const {
  float degrees = std::fmod(CaiDen->GetTransform().LocalRotation(), 360.0f);
  if (degrees > 180) degrees -= 360;
  if (degrees <= -180) degrees += 360;
  return degrees;
}

void GameControllerSpecial_Lv4::CheckLamp() {
  // The angle is tested first because FirstTime uses up the flag; the other way round, the first
  // frame would spend it with the lamp still unset.
  if (LampAngle() < kLampSetAt || !level_script::FirstTime(caiDenDaDung)) return;
  CaiDen_Collider->SetEnabled(false);
  // The finger may still be down at this point. RotateLamp ignores drags while disabled, so a lamp
  // caught at 16 degrees stays at the 20 set below.
  if (auto* lamp = CaiDen->GetComponent<RotateLamp>()) lamp->SetEnabled(false);
  CaiDen->GetTransform().SetLocalRotation(kLampSetAngle);
  GheSofa_Collider->SetEnabled(true);
}

void GameControllerSpecial_Lv4::CheckSofa() {
  eng::Transform& sofa = GheSofa->GetTransform();
  if (sofa.Position().x < kSofaMovedAt || !level_script::FirstTime(gheDaDiChuyen)) return;
  GheSofa_Collider->SetEnabled(false);
  // As with the lamp, the drag is switched off before the final position is set, so a finger still
  // held cannot pull the sofa back from x = 1.
  if (auto* slide = GheSofa->GetComponent<MoveSofa>()) slide->SetEnabled(false);
  sofa.SetPosition({kSofaRestX, sofa.Position().y, 0});
  if (AngryAnim) AngryAnim->PlayAnim("After", false);
  SetColliderEnabled(ViTien, true);
}

void GameControllerSpecial_Lv4::CheckWinLevel() {
  TargetController* targets = TargetController::Instance();
  if (DauChan_tap->IsTap() && level_script::FirstTime(dauChanIsFound) && targets)
    targets->FoundTarget1(DauChan.Get(), e_get_1.Get());
  // The purse and the burglar are gated by a flag here as well as by their colliders; the
  // footprint counts from the start.
  if (ViTien_tap->IsTap() && gheDaDiChuyen && level_script::FirstTime(viTienIsFound) && targets)
    targets->FoundTarget2(ViTien.Get(), e_get_2.Get());
  if (TenTrom_tap->IsTap() && tenTromIsShow && level_script::FirstTime(tenTromIsFound) && targets)
    targets->FoundTarget3(TenTrom.Get(), e_get_3.Get());
  if (dauChanIsFound && viTienIsFound && tenTromIsFound && level_script::FirstTime(isWin) && targets)
    targets->FinishLevel_3();
}

void GameControllerSpecial_Lv4::DropCurtain(const eng::Ref<Tap>& curtainTap, const eng::Ref<eng::GameObject>& curtain,
                                            const eng::Ref<eng::GameObject>& fallen, bool hidesBurglar) {
  // Both the tap flag and the component are switched off below, so a curtain falls once.
  if (!curtainTap->Enabled() || !curtainTap->IsTap()) return;
  curtainTap->SetIsTap(false);
  curtainTap->SetEnabled(false);
  fallen->SetActive(true);
  const eng::Vec3 scale = curtain->GetTransform().LocalScale();
  eng::Ref<GameControllerSpecial_Lv4> self(this);
  // A separate Ref lets the callback hide the curtain even if the controller has gone; the
  // burglar's part does need the controller.
  eng::Ref<eng::GameObject> hanging = curtain;
  // The curtain shrinks to zero height, and the burglar counts as shown when that ends, 0.2 s
  // after the tap.
  GetEngine().GetTweens().Scale(curtain.Get(), {scale.x, 0, scale.z}, kCurtainDropTime).OnComplete([self, hanging, hidesBurglar] {
    if (hanging) hanging->SetActive(false);
    if (!self || !hidesBurglar) return;
    self->tenTromIsShow = true;
    SetColliderEnabled(self->TenTrom, true);
  });
}

void GameControllerSpecial_Lv4::PetsJump() {
  DogAndCat_tap->SetIsTap(false);
  eng::Tweens& tweens = GetEngine().GetTweens();
  tweens.KillTweensOf(DogAndCat.Get(), true);  // a jump still going lands first
  // Read after the kill, so it is the resting place. Read 0.2 up in the middle of a jump, it would
  // become the new ground, and repeated taps would make the pets climb. The two yoyo loops go up
  // and back down, 0.12 s each way.
  const eng::Vec3 at = DogAndCat->GetTransform().Position();
  tweens.Move(DogAndCat.Get(), at + eng::Vec3{0, 0.4f, 0}, kPetsJumpTime).SetLoops(2, eng::LoopType::Yoyo);
}

// Runs last, so a lamp or sofa set in this frame gets its hint at once. A hint is skipped if the
// player has already done what it would show.
void GameControllerSpecial_Lv4::UpdateHint() {
  // The lamp set: the sofa is carried to the right.
  if (caiDenDaDung && !gheDaDiChuyen && level_script::FirstTime(hint1)) {
    if (level) {
      level->DiemDau = GheSofa;
      level->DiemDich = SofaHintTo;
    }
    special_level::ReOfferHint(level.Get(), HintType::MoveWithTwoPoints);
  }
  // The sofa moved: the burglar's curtain is tapped (DiemTap of the template).
  if (gheDaDiChuyen && !tenTromIsShow && level_script::FirstTime(hint2))
    special_level::ReOfferHint(level.Get(), HintType::Tap);
}

}  // namespace game
