/*
 * Leads from a shake to two finds, with fades between the steps. The shake swaps BinhOxi for
 * BinhKhiDoc and fades the shards; the end of that fade makes the bottle's collider active, and
 * finding the bottle enables the girl's tap. Her taps are counted until her face changes, and one
 * more tap on the new face is the second find. Update polls these steps each frame, while fade
 * callbacks set the state that the later ones wait for.
 */
#include "game/levels/special/special_05.h"

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "game/levels/framework/level_script.h"
#include "game/levels/framework/target_controller.h"
#include "game/levels/special/special_level.h"

namespace game {

ENG_REGISTER_COMPONENT(GameControllerSpecial_Lv5);

void GameControllerSpecial_Lv5::Reflect(eng::Fields& f) {
  f("ManAnim", ManAnim)("BinhOxi", BinhOxi)("BinhKhiDoc", BinhKhiDoc)("CoGai", CoGai);
  f("ManhVo_1", ManhVo_1)("ManhVo_2", ManhVo_2)("ManhVo_3", ManhVo_3)("ManhVo_4", ManhVo_4);
  f("MatMetMoi", MatMetMoi)("MatVuiVe", MatVuiVe)("MatVuiVe_1", MatVuiVe_1)("HideAlpha", HideAlpha)("ShowAlpha", ShowAlpha);
  f("target_img_1", target_img_1)("target_img_2", target_img_2)("e_get_1", e_get_1)("e_get_2", e_get_2);
}

void GameControllerSpecial_Lv5::Awake() {
  BinhKhiDoc_tap.Reset(level_script::ComponentOf<Tap>(BinhKhiDoc));
  CoGai_tap.Reset(level_script::ComponentOf<Tap>(CoGai));
  level_script::SetEnabled(false, CoGai_tap);
}

void GameControllerSpecial_Lv5::Start() {
  if (TargetController* targets = TargetController::Instance()) targets->ChangeObjectToFind_2(target_img_1, target_img_2);
  if (eng::GameObject* parent = Object().Parent()) level.Reset(parent->GetComponent<SingleLevelController>());
}

void GameControllerSpecial_Lv5::Update() {
  if (!level_script::Found({{"BinhOxi", BinhOxi}, {"BinhKhiDoc", BinhKhiDoc_tap}, {"CoGai", CoGai_tap},
                            {"ManhVo_1", ManhVo_1}, {"ManhVo_2", ManhVo_2}, {"ManhVo_3", ManhVo_3}, {"ManhVo_4", ManhVo_4},
                            {"MatMetMoi", MatMetMoi}, {"MatVuiVe", MatVuiVe}, {"MatVuiVe_1", MatVuiVe_1}}))
    return;
  // Comes before CheckBottle, so the hint is offered again in the frame after the bottle is found.
  UpdateHint();
  CheckShake();
  CheckBottle();
  CheckGirl();
  CheckWinLevel();
}

void GameControllerSpecial_Lv5::UpdateHint() {
  if (binhKhiDocIsFound && level_script::FirstTime(hint1)) special_level::ReOfferHint(level.Get(), HintType::Tap);
}

void GameControllerSpecial_Lv5::CheckShake() {
  // The flag is tested first, so shaking is no longer looked at once the bottle has been swapped.
  if (binhKhiDocIsShow || !special_level::Shaken(GetEngine().GetInput())) return;
  binhKhiDocIsShow = true;
  BinhKhiDoc->SetActive(true);
  BinhOxi->SetActive(false);
  Fade();
}

void GameControllerSpecial_Lv5::Fade() {
  for (const eng::Ref<eng::GameObject>* shard : {&ManhVo_1, &ManhVo_2, &ManhVo_3}) special_level::FadeTo(shard->Get(), HideAlpha, kShardsFadeTime);
  eng::Ref<GameControllerSpecial_Lv5> self(this);
  // The four fades start together and last equally long, so the callback on the last one serves
  // for the whole shell.
  special_level::FadeTo(ManhVo_4.Get(), HideAlpha, kShardsFadeTime, [self] {
    if (!self) return;
    for (const eng::Ref<eng::GameObject>* shard : {&self->ManhVo_1, &self->ManhVo_2, &self->ManhVo_3, &self->ManhVo_4})
      if (*shard) (*shard)->SetActive(false);
    if (auto* collider = level_script::ComponentOf<eng::Collider>(self->BinhKhiDoc)) collider->SetEnabled(true);
  });
}

void GameControllerSpecial_Lv5::CheckBottle() {
  if (!BinhKhiDoc_tap->IsTap() || !level_script::FirstTime(binhKhiDocIsFound)) return;
  if (TargetController* targets = TargetController::Instance()) targets->FoundTarget1(BinhKhiDoc.Get(), e_get_1.Get());
  CoGai_tap->SetEnabled(true);
}

void GameControllerSpecial_Lv5::CheckGirl() {
  if (binhKhiDocIsFound && !matVuiVeIsShow && CoGai_tap->IsTap()) {
    // Without this, one tap would be counted again in each frame and reach four by itself. The
    // first three taps bring the count to 3; the fourth makes it 4 and starts the change of face.
    CoGai_tap->SetIsTap(false);
    if (++tapCount >= kTapsToWake) {
      CoGai_tap->SetEnabled(false);  // taps wait until her face has changed
      // The callback needs just the tired face, so it holds a Ref to that and works without the
      // controller.
      eng::Ref<eng::GameObject> tired = MatMetMoi;
      special_level::FadeTo(MatMetMoi.Get(), HideAlpha, kFaceChangeTime, [tired] { if (tired) tired->SetActive(false); });
      MatVuiVe->SetActive(true);
      eng::Ref<GameControllerSpecial_Lv5> self(this);
      special_level::FadeTo(MatVuiVe.Get(), ShowAlpha, kFaceChangeTime, [self] { if (self) self->HappyFaceShown(); });
    }
  }
  // matVuiVeIsShow separates the two uses of her tap: the block above is closed once it is set,
  // and this one opens.
  if (matVuiVeIsShow && CoGai_tap->IsTap() && level_script::FirstTime(matVuiVeIsFound)) {
    CoGai_tap->SetIsTap(false);
    if (TargetController* targets = TargetController::Instance()) targets->FoundTarget2(MatVuiVe.Get(), e_get_2.Get());
  }
}

// Called when the happy face has faded in. It enables the tap that CheckGirl switched off and sets
// the flag that makes the next tap count as the find.
void GameControllerSpecial_Lv5::HappyFaceShown() {
  if (ManAnim) ManAnim->PlayAnim("After", false);
  CoGai_tap->SetEnabled(true);
  matVuiVeIsShow = true;
  MatVuiVe_1->SetActive(true);
}

// Runs after both finds are checked, so the level finishes in the same frame as the second one.
void GameControllerSpecial_Lv5::CheckWinLevel() {
  TargetController* targets = TargetController::Instance();
  if (binhKhiDocIsFound && matVuiVeIsFound && level_script::FirstTime(isWin) && targets) targets->FinishLevel_2();
}

}  // namespace game
