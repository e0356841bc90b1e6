/*
 * Drives a chain of one-shot steps from Update, each started by a distance or a tap. Garlic
 * brought to the blender starts Blend, which recolours the smoothie and then lets the blender take
 * touches. The blender brought to the glass starts Pour, whose callbacks lead through the drinking
 * animation to BreakTheHeart, and a tap on the broken heart passes the level. The later steps run
 * from tween and animation callbacks, so these hold a Ref to the component and test it before use.
 */
#include "game/levels/main/level_34.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/renderable.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "engine/tween/tweens.h"
#include "game/levels/framework/hint_offer.h"
#include "game/levels/framework/target_controller.h"

namespace game {

ENG_REGISTER_COMPONENT(GameController_Lv34);

namespace {

// A colour tween of OBJECT's drawing to TO over SECONDS; THEN runs when it ends, or at once when
// there is nothing to tween.
void TintThen(eng::GameObject* object, eng::Color to, float seconds, std::function<void()> then = {}) {
  eng::Renderable* drawing = object ? object->GetComponent<eng::Renderable>() : nullptr;
  if (!drawing) {
    // With no drawing the fade is skipped but the callback still runs, so the steps chained after
    // it do not stall.
    if (then) then();
    return;
  }
  eng::TweenHandle tween = object->GetEngine().GetTweens().Tint(drawing, to, seconds);
  if (then) tween.OnComplete(std::move(then));
}

// Fades OBJECT to COLOUR over SECONDS, then hides it.
void FadeAway(const eng::Ref<eng::GameObject>& object, eng::Color colour, float seconds) {
  // The callback runs after this call has returned, so it captures its own Ref and not the
  // caller's reference.
  eng::Ref<eng::GameObject> target = object;
  TintThen(target.Get(), colour, seconds, [target] {
    if (target) target->SetActive(false);
  });
}

}  // namespace

void GameController_Lv34::Reflect(eng::Fields& f) {
  LevelScript::Reflect(f);
  f("target_img", target_spr)("CuToi", CuToi)("CaXay", CaXay)("CaXay_1", CaXay_1)("CaXayAnim", CaXayAnim)("CocNuoc", CocNuoc)(
      "NuocCam", NuocCam)("TraiTim", TraiTim)("NuocSinhTo", NuocSinhTo)("TraiTimVo", TraiTimVo)("NuocToiXay", NuocToiXay)(
      "HideAlpha", HideAlpha)("ShowAlpha", ShowAlpha)("DateAnim", DateAnim);
}

void GameController_Lv34::Awake() { TraiTimVo_tap.Reset(level_script::ComponentOf<Tap>(TraiTimVo)); }

void GameController_Lv34::Update() {
  // Once the garlic is in, the hint is offered again: the blender carried to the glass.
  if (daXayToi && level_script::FirstTime(daGoiY)) hint_offer::OfferAgain(hint_offer::LevelOf(*this), HintType::MoveWithTwoPoints);
  if (!level_script::Found({{"CuToi", CuToi}, {"CaXay", CaXay}, {"CaXay_1", CaXay_1}, {"CocNuoc", CocNuoc},
                            {"NuocCam", NuocCam}, {"TraiTim", TraiTim}, {"NuocSinhTo", NuocSinhTo}, {"TraiTimVo", TraiTimVo}}))
    return;
  // FirstTime stands last in both conditions because it uses up the flag: asked earlier, it would
  // mark the step done while the objects are still apart. The pour also needs daXayToi, so a
  // blender near the glass does nothing before the garlic is in.
  if (TargetController::CheckDistance(CuToi.Get(), CaXay.Get(), kBlendDistance) && level_script::FirstTime(daXayToi)) Blend();
  if (TargetController::CheckDistance(CaXay.Get(), CocNuoc.Get(), kPourDistance) && daXayToi && level_script::FirstTime(coNuocToi))
    Pour();
  if (TraiTimVo_tap && TraiTimVo_tap->IsTap()) PassOnce(TraiTimVo.Get());
}

void GameController_Lv34::Blend() {
  // Dragging ends before the fade starts, so the garlic cannot be carried about during the second
  // it takes to vanish.
  level_script::SetEnabled(false, eng::Ref<Drags>(level_script::ComponentOf<Drags>(CuToi)));
  DoiMauNuoc();
  FadeAway(CuToi, HideAlpha, kGarlicFadeTime);
}

void GameController_Lv34::DoiMauNuoc() {
  if (CaXayAnim) CaXayAnim->Play("CaXayRung");
  eng::Ref<GameController_Lv34> self(this);
  TintThen(NuocSinhTo.Get(), NuocToiXay, kBlendTime, [self] {
    if (!self) return;
    level_script::SetEnabled(false, self->CaXayAnim);
    level_script::SetColliders(self->CaXay.Get(), true);
  });
}

void GameController_Lv34::Pour() {
  CaXay->SetActive(false);
  CaXay_1->SetActive(true);
  TraiTimVo->SetActive(true);
  // TintThen colours a single drawing, so the stream gets a fade of its own, as long as its
  // parent's.
  if (!CaXay_1->Children().empty()) TintThen(CaXay_1->Children().front(), HideAlpha, kPourTime);
  FadeAway(CaXay_1, HideAlpha, kPourTime);
  eng::Ref<GameController_Lv34> self(this);
  TintThen(NuocCam.Get(), NuocToiXay, kPourTime, [self] {
    if (!self) return;
    if (self->CocNuoc) self->CocNuoc->SetActive(false);
    level_script::PlayThen(self->DateAnim.Get(), "After", [self] {
      if (self) self->BreakTheHeart();
    });
  });
}

void GameController_Lv34::BreakTheHeart() {
  FadeAway(TraiTim, HideAlpha, kHeartTime);
  eng::Ref<eng::GameObject> broken = TraiTimVo;
  TintThen(broken.Get(), ShowAlpha, kHeartTime, [broken] {
    if (broken) level_script::SetColliders(broken.Get(), true);
  });
}

}  // namespace game
