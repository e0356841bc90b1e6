/*
 * Stateless helpers for level scripts; those that take a level or an object accept null, so
 * callers need not check first.
 */
#include "game/levels/special/special_level.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/renderable.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"
#include "game/levels/framework/single_level_controller.h"
#include "game/ui/game_ui_controller.h"
#include "game/ui/in_game_bar.h"

namespace game::special_level {

// The type is set before the bar shows its control, so the bar never appears with the old one;
// without a level the control still shows.
void ReOfferHint(SingleLevelController* level, HintType type) {
  if (level) level->hintType = type;
  if (GameUIController* ui = GameUIController::Instance(); ui && ui->inGameBar) ui->inGameBar->ShowHintControl();
}

void FadeTo(eng::GameObject* object, eng::Color color, float seconds, std::function<void()> then) {
  auto* drawing = object ? object->GetComponent<eng::Renderable>() : nullptr;
  if (!drawing) {
    // Here the callback runs before FadeTo returns, so a chain of steps goes on even with nothing
    // to tint.
    if (then) then();
    return;
  }
  auto tween = object->GetEngine().GetTweens().Tint(drawing, color, seconds);
  if (then) tween.OnComplete(std::move(then));
}

void SetColliderEnabled(const eng::Ref<eng::GameObject>& object, bool enabled) {
  if (auto* collider = object ? object->GetComponent<eng::Collider>() : nullptr) collider->SetEnabled(enabled);
}

// Exactly 2.0 does not count, while (0, 2, 1), about 2.24 long, does.
bool Shaken(const eng::Input& input) {
  return input.Acceleration().Length() > kShakeG || input.GetMouseButtonDown(eng::Input::kSecondaryButton);
}

}  // namespace game::special_level
