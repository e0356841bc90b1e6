#include "game/levels/main/level_48.h"

#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "engine/tween/tweens.h"
#include "game/levels/framework/goal_icon.h"
#include "game/levels/framework/hint_offer.h"
#include "game/levels/framework/target_controller.h"
#include "game/presentation/sound_effects.h"

namespace game {

ENG_REGISTER_COMPONENT(GameController_Lv48);

namespace {

constexpr float kHopTime = 0.15f;

// The picture of the single goal icon, which the cloth lies on; nullptr without the interface.
eng::GameObject* GoalPicture() {
  const TargetController* targets = TargetController::Instance();
  eng::GameObject* holder = targets && targets->target ? targets->target->Parent() : nullptr;
  return holder ? goal_icon::Child(*holder, 1) : nullptr;
}

}  // namespace

void GameController_Lv48::Reflect(eng::Fields& f) {
  f("e_get", e_get)("target_img", target_spr)("MeoCon", MeoCon)("meowSfx", meowSfx);
}

void GameController_Lv48::Awake() {
  MeoCon_tap.Reset(level_script::ComponentOf<Tap>(MeoCon));
  level_script::SetEnabled(false, MeoCon_tap);
}

void GameController_Lv48::Start() {
  LevelScript::Start();
  if (eng::GameObject* picture = GoalPicture()) {
    HoaTiet.Reset(goal_icon::Child(*picture, 0));
    if (HoaTiet) {
      HoaTiet->SetActive(true);
      // Every visit begins with the kitten covered, wherever an earlier one left the cloth.
      if (eng::GameObject* cloth = goal_icon::Child(*HoaTiet, 0)) cloth->GetTransform().SetLocalPosition({});
    }
    if (eng::GameObject* rest = goal_icon::Child(*picture, 1)) originalPos = goal_icon::InterfacePoint(*rest);
  }
  level.Reset(hint_offer::LevelOf(*this));
}

void GameController_Lv48::UpdateHint() {
  if (level) level->DiemDau = HoaTiet;
}

void GameController_Lv48::Update() {
  UpdateHint();
  if (!level_script::Found({{"MeoCon", MeoCon}, {"HoaTiet", HoaTiet}, {MeoCon_tap}})) return;
  eng::GameObject* cloth = goal_icon::Child(*HoaTiet, 0);
  if (!cloth) return;
  currentPos = goal_icon::InterfacePoint(*cloth);
  if (eng::Vec2::Distance(currentPos, originalPos) < kUncovered) return;
  MeoCon_tap->SetEnabled(true);
  if (!uncovered_) Uncovered();
  if (MeoCon_tap->IsTap() && !m_isWin) {
    m_isWin = true;
    MeoCon_tap->SetIsTap(false);
    HoaTiet->SetActive(false);
    level_script::Pass(MeoCon.Get(), e_get.Get());
  }
}

// The first time the kitten shows in the goal picture, the one on the sofa answers: a meow and a
// hop, so the eye finds it; the cloth, with nothing under it now, stops wriggling.
void GameController_Lv48::Uncovered() {
  uncovered_ = true;
  if (SoundEffects* sfx = Sfx::Get(); sfx && !meowSfx.empty()) sfx->PlaySingle(meowSfx);
  eng::Tweens& tweens = GetEngine().GetTweens();
  eng::Ref<eng::GameObject> kitten = MeoCon;
  tweens.Scale(MeoCon.Get(), {1.15f, 1.15f, 1}, kHopTime).OnComplete([kitten] {
    if (kitten) kitten->GetEngine().GetTweens().Scale(kitten.Get(), {1, 1, 1}, kHopTime);
  });
  if (eng::GameObject* cloth = goal_icon::Child(*HoaTiet, 0)) {
    if (auto* wriggle = cloth->GetComponent<eng::Animator>()) wriggle->SetEnabled(false);
    cloth->GetTransform().SetLocalRotation(0);
  }
}

// The pattern belongs to this level alone: left with the interface, it goes.
void GameController_Lv48::OnDestroy() {
  if (HoaTiet && !HoaTiet->IsDestroyed()) HoaTiet->SetActive(false);
}

}  // namespace game
