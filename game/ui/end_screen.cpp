/*
 * Drives the end of a level on screen. Show turns the root on, fades the veil in, and pops the win
 * or loss panel in with a fade and a scale tween that share one duration. Hide turns the root off
 * at once, while Clear fades the veil with the root left on.
 */
#include "game/ui/end_screen.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "engine/tween/tweens.h"
#include "game/core/stage_controller.h"
#include "game/ui/layer_fades.h"

namespace game {

ENG_REGISTER_COMPONENT(EndScreen);

namespace {
constexpr float kVeilAlpha = 0.5f;
constexpr float kPanelStartScale = 0.8f;
}  // namespace

void EndScreen::Reflect(eng::Fields& f) {
  f("resultLabel", resultLabel);
  f("resultCover", resultCover);
  f("resultWin", resultWin);
  f("resultFail", resultFail);
  f("txtReward", txtReward);
  f("eVictory", eVictory);
}

void EndScreen::Show(bool win) {
  if (resultLabel) resultLabel->SetActive(true);
  // The veil stops at half alpha, so the stage stays visible behind the panel.
  if (resultCover) layers::Fade(*resultCover, kVeilAlpha, kFade);
  if (const StageController* stage = StageController::Instance(); stage && txtReward)
    txtReward->text = "+" + std::to_string(stage->earning);
  eng::CanvasGroup* panel = win ? resultWin.Get() : resultFail.Get();
  if (!panel) return;
  eng::Ref<eng::CanvasGroup> shown(panel);
  // Input waits for the end of the fade, 0.2 s, so a press cannot land on a half-shown panel. The
  // Ref is tested again then, as the panel may be gone.
  layers::Fade(*panel, 1, kFade).OnComplete([shown] {
    if (shown) layers::SetInput(*shown, true);
  });
  eng::GameObject* object = &panel->Object();
  object->GetTransform().SetLocalScale({kPanelStartScale, kPanelStartScale, 1});
  // OutBack carries the scale from 0.8 a little past 1 before it settles there, which makes the
  // pop.
  GetEngine().GetTweens().Scale(object, {1, 1, 1}, kFade).SetEase(eng::Ease::OutBack);
}

void EndScreen::Hide() {
  if (eVictory) eVictory->Stop();
  if (resultLabel) resultLabel->SetActive(false);
}

void EndScreen::Clear() {
  if (resultCover) layers::Fade(*resultCover, 0, kFade);
  if (eVictory) {
    eVictory->Stop();
    eVictory->Clear();
  }
}

void EndScreen::PlayConfetti() {
  if (eVictory) eVictory->Play();
}

}  // namespace game
