/*
 * Runs a level in which one object is dragged to within reach of another, fades out and makes way
 * for a star that is tapped to pass. Awake looks up the drag and tap components, Start plays the
 * opening animation, and Update polls both components each frame. The drop leads to SleepGoesOut,
 * whose fade leads to WakeUp. The flags isShowStar and isWon keep each stage from starting twice.
 */
#include "game/levels/main/level_38.h"

#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/renderable.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "engine/tween/tweens.h"
#include "game/levels/framework/target_controller.h"

namespace game {

ENG_REGISTER_COMPONENT(GameController_Lv38);

void GameController_Lv38::Reflect(eng::Fields& f) {
  LevelScript::Reflect(f);
  f("target_img", target_spr)("HappyAnim", HappyAnim)("effectSleep", effectSleep)("CuaSo", CuaSo)("Star", Star)("CaiChao", CaiChao)(
      "HideAlpha", HideAlpha);
}

void GameController_Lv38::Awake() {
  effectSleep_drag.Reset(level_script::ComponentOf<Drags>(effectSleep));
  Star_tap.Reset(level_script::ComponentOf<Tap>(Star));
}

void GameController_Lv38::Start() {
  LevelScript::Start();
  eng::Ref<GameController_Lv38> self(this);
  level_script::PlayThen(HappyAnim.Get(), "Before1", [self] {
    if (self && self->HappyAnim) self->HappyAnim->PlayAnim("Before2", true);
  });
}

void GameController_Lv38::Update() {
  // The drag is required here and so is used unchecked below; Star_tap is not in the list and gets
  // its own test.
  if (!level_script::Found({{"effectSleep", effectSleep}, {"CuaSo", CuaSo}, effectSleep_drag})) return;
  const TargetController* targets = TargetController::Instance();
  if (!isShowStar && effectSleep_drag->IsDrag() && targets &&
      targets->CheckDistance(effectSleep.Get(), CuaSo.Get(), kWindowReach) && level_script::FirstTime(isShowStar))
    SleepGoesOut();
  if (Star_tap && Star_tap->IsTap() && level_script::FirstTime(isWon) && Star) {
    eng::Ref<GameController_Lv38> self(this);
    GetEngine().GetTweens().Scale(Star.Get(), {1, 1, 1}, kStarGrowTime).OnComplete([self] {
      if (self) level_script::Pass(self->Star.Get(), self->e_get.Get());
    });
  }
}

void GameController_Lv38::SleepGoesOut() {
  effectSleep_drag->SetEnabled(false);
  eng::Tweens& tweens = GetEngine().GetTweens();
  const std::vector<eng::GameObject*>& children = effectSleep->Children();
  // The size test covers an object with fewer than two children: with one, only index 0 is tinted.
  for (std::size_t i = 0; i < 2 && i < children.size(); ++i)
    if (auto* r = children[i]->GetComponent<eng::Renderable>()) tweens.Tint(r, HideAlpha, kFadeTime);
  eng::Ref<GameController_Lv38> self(this);
  auto wakeUp = [self] {
    if (self) self->WakeUp();
  };
  // WakeUp hangs on the parent's own fade. With no Renderable there is no tween to finish, so it
  // is called directly.
  if (auto* r = effectSleep->GetComponent<eng::Renderable>())
    tweens.Tint(r, HideAlpha, kFadeTime).OnComplete(wakeUp);
  else
    wakeUp();
}

void GameController_Lv38::WakeUp() {
  if (effectSleep) effectSleep->SetActive(false);
  if (CaiChao) CaiChao->SetActive(false);
  level_script::PlayThenShow(HappyAnim, "After1", "After2", false, Star);
}

}  // namespace game
