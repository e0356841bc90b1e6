/*
 * Runs a level in which a coin is carried to a machine, which brings out a juice box to tap, on a
 * scene wider than the screen. Start hands the cameras to cameras_, and OnDestroy gives them back.
 * Each frame Update checks the coin and the box, pans the camera, handles the three tappable BuiCo
 * objects and then considers the hint. NuocEpIsShowed marks the purchase, which happens once and
 * also ends the hint.
 */
#include "game/levels/main/level_43.h"

#include <algorithm>
#include <optional>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "engine/tween/tweens.h"
#include "game/levels/framework/hint_offer.h"
#include "game/levels/framework/target_controller.h"

namespace game {

ENG_REGISTER_COMPONENT(GameController_Lv43);

void GameController_Lv43::Reflect(eng::Fields& f) {
  LevelScript::Reflect(f);
  f("target_img", target_spr)("MayBanNuoc", MayBanNuoc)("DongXu", DongXu)("HopNuocEp", HopNuocEp)("BuiCo1", BuiCo1)(
      "BuiCo2", BuiCo2)("BuiCo3", BuiCo3)("DisplayAlpha", DisplayAlpha)("HideAlpha", HideAlpha)("DiemSlot", DiemSlot);
}

void GameController_Lv43::Awake() {
  BuiCo1_tap.Reset(level_script::ComponentOf<Tap>(BuiCo1));
  BuiCo2_tap.Reset(level_script::ComponentOf<Tap>(BuiCo2));
  BuiCo3_tap.Reset(level_script::ComponentOf<Tap>(BuiCo3));
  BuiCo1_anim.Reset(level_script::ComponentOf<eng::Animator>(BuiCo1));
  BuiCo2_anim.Reset(level_script::ComponentOf<eng::Animator>(BuiCo2));
  BuiCo3_anim.Reset(level_script::ComponentOf<eng::Animator>(BuiCo3));
  HopNuocEp_tap.Reset(level_script::ComponentOf<Tap>(HopNuocEp));
  // The box can't be tapped until BuyTheJuice has faded it in and switched this on again.
  level_script::SetEnabled(false, HopNuocEp_tap);
}

void GameController_Lv43::Start() {
  LevelScript::Start();
  level.Reset(hint_offer::LevelOf(*this));
  cameras_.Take(GetEngine());
  gameCamera = cameras_.GameRef();
  UICamera = cameras_.InterfaceRef();
}

// The cameras go back to where they stood, so that nothing of the pan outlives the level.
void GameController_Lv43::OnDestroy() { cameras_.Restore(GetEngine()); }

void GameController_Lv43::Update() {
  if (!level_script::Found({{"MayBanNuoc", MayBanNuoc}, {"DongXu", DongXu}, {"HopNuocEp", HopNuocEp}, {HopNuocEp_tap}}))
    return;
  if (!NuocEpIsShowed && TargetController::CheckDistance(DongXu.Get(), MayBanNuoc.Get(), kCoinReach)) BuyTheJuice();
  if (HopNuocEp_tap->IsTap() && !isWin) {
    isWin = true;
    PassOnce(HopNuocEp.Get());
  }
  MoveCamera();
  BuiCayRungLac();
  UpdateHint();
}

void GameController_Lv43::UpdateHint() {
  if (!level || NuocEpIsShowed || !gameCamera) return;
  // The coin lies to the left of the opening view, so the hint waits until the camera has moved at
  // least kCoinInView that way. This test comes before FirstTime, which would otherwise spend
  // hint1 too early.
  if (gameCamera->Object().GetTransform().Position().x > cameras_.StartPosition().x - kCoinInView) return;
  if (!level_script::FirstTime(hint1)) return;
  level->DiemDau = DongXu;
  level->DiemDich = DiemSlot;
  hint_offer::OfferAgain(level.Get(), HintType::MoveWithTwoPoints);
}

// The coin goes into the slot and fades; the juice box drops in and, once it is fully there, can be
// tapped.
void GameController_Lv43::BuyTheJuice() {
  // Set first, because the coin is still within reach on the following frames and would buy again.
  NuocEpIsShowed = true;
  // Drag and colliders both go off, so the fading coin can't be picked up again.
  level_script::SetEnabled(false, eng::Ref<Drags>(DongXu->GetComponent<Drags>()));
  level_script::SetColliders(DongXu.Get(), false);
  eng::Tweens& tweens = GetEngine().GetTweens();
  eng::Ref<eng::GameObject> coin = DongXu;
  if (auto* sprite = DongXu->GetComponent<eng::SpriteRenderer>())
    tweens.Tint(sprite, HideAlpha, kFadeTime).OnComplete([coin] {
      if (coin) coin->SetActive(false);
    });
  HopNuocEp->SetActive(true);
  // The callback holds its own reference to the tap and needs nothing from the level object.
  eng::Ref<Tap> tap = HopNuocEp_tap;
  if (auto* sprite = HopNuocEp->GetComponent<eng::SpriteRenderer>())
    tweens.Tint(sprite, DisplayAlpha, kFadeTime).OnComplete([tap] { level_script::SetEnabled(true, tap); });
}

// One finger down on empty ground drags the street along: the world point under the finger stays
// under it, so the pan is the same at any frame rate.
void GameController_Lv43::MoveCamera() {
  const std::optional<eng::Vec2> to = cameras_.OneFingerPan(GetEngine().GetInput(), FingerCamera::PanFrom::EmptyGround);
  hit = cameras_.Hit();
  if (!to || !gameCamera) return;
  const float startX = cameras_.StartPosition().x;
  maxPosX = 2 * gameCamera->Aspect() * gameCamera->orthographicSize;
  // The camera may go from its start to one screen width left of it, and never right. With an
  // aspect of 0.5, an orthographic size of 5 and a start at 0, maxPosX is 5: a target of -7
  // becomes -5, and a target of 2 becomes 0.
  newPos = std::clamp(to->x, startX - maxPosX, startX);
  cameras_.MoveTo({newPos, gameCamera->GetTransform().Position().y});
}

void GameController_Lv43::BuiCayRungLac() {
  // Each object has a stop name of its own, so tapping one leaves the pending stops of the other
  // two alone.
  Shake(BuiCo1_tap, BuiCo1_anim, "StopAnim1", &GameController_Lv43::StopAnim1);
  Shake(BuiCo2_tap, BuiCo2_anim, "StopAnim2", &GameController_Lv43::StopAnim2);
  Shake(BuiCo3_tap, BuiCo3_anim, "StopAnim3", &GameController_Lv43::StopAnim3);
}

void GameController_Lv43::Shake(const eng::Ref<Tap>& tap, const eng::Ref<eng::Animator>& anim, const std::string& stop,
                                void (GameController_Lv43::*stopStep)()) {
  if (!tap || !tap->IsTap()) return;
  tap->SetIsTap(false);
  // A second tap during a shake drops the stop still pending and starts the full kShakeTime over;
  // without this the earlier stop would cut the new shake short.
  CancelInvoke(stop);
  Invoke(stop, [this, stopStep] { (this->*stopStep)(); }, kShakeTime);
  if (anim) anim->Play("BuiCayRungLac");
}

void GameController_Lv43::Idle(const eng::Ref<eng::Animator>& anim) {
  if (anim) anim->Play("idle");
}

}  // namespace game
