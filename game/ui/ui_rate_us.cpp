/*
 * Runs the rating popup from its zoom-in to the callback after it closes. Choosing a star and
 * Dismiss both end in Close, which records the answer at once, then fades out, deactivates the
 * popup and calls OnRatePositive or OnClose.
 */
#include "game/ui/ui_rate_us.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "engine/storage/prefs.h"
#include "game/core/global_controller.h"
#include "game/core/pref_keys.h"
#include "game/ui/layer_fades.h"

namespace game {

ENG_REGISTER_COMPONENT(UIRateUs);

namespace {
constexpr float kStartScale = 0.6f;
constexpr float kZoom = 0.2f;
constexpr float kCloseDelay = 0.2f;
constexpr float kCloseFade = 0.2f;
}  // namespace

void UIRateUs::Reflect(eng::Fields& f) {
  f("canvas", canvas);
  f("content", content);
  f("txtSay", txtSay);
  f("starButtons", starButtons);
  f("starImages", starImages);
  f("starLit", starLit);
  f("starDim", starDim);
}

void UIRateUs::Awake() {
  eng::Ref<UIRateUs> self(this);
  // The button at index 2 passes 3, the highest rating that still gets the thanks; index 3 passes
  // 4 and leads to the store.
  for (size_t i = 0; i < starButtons.size(); ++i)
    if (UIButton* star = starButtons[i].Get())
      star->onPress.AddListener([self, rate = static_cast<int>(i) + 1] {
        if (self) self->OnStarChosen(rate);
      });
}

void UIRateUs::Show() {
  if (GlobalController::IsRated) return;
  shown_ = true;
  closing_ = false;
  Object().SetActive(true);
  LightStars(0);
  eng::Tweens& tweens = GetEngine().GetTweens();
  if (eng::GameObject* panel = content.Get()) {
    // An earlier zoom still running would fight the new one over the scale.
    tweens.KillTweensOf(panel);
    panel->GetTransform().SetLocalScale({kStartScale, kStartScale, 1});
    tweens.Scale(panel, {1, 1, 1}, kZoom);
  }
  if (eng::CanvasGroup* group = canvas.Get()) {
    eng::Ref<eng::CanvasGroup> target(group);
    // Stars take input only once the fade has finished; the reference is checked because the group
    // may be gone by then.
    layers::Fade(*group, 1, kZoom).OnComplete([target] {
      if (target) layers::SetInput(*target, true);
    });
  }
}

void UIRateUs::OnStarChosen(int rate) {
  // One choice per showing: the popup stays up a moment while it closes.
  if (closing_) return;
  LightStars(rate);
  if (canvas) layers::SetInput(*canvas, false);
  if (rate > 3) {
    Close(true);
    if (GlobalController* global = GlobalController::Instance()) global->RateGame();
  } else {
    if (txtSay) txtSay->text = kThanks;
    Close(false);
  }
}

void UIRateUs::Dismiss() {
  if (!IsShown()) return;
  if (canvas) layers::SetInput(*canvas, false);
  Close(false);
}

// The flag and the stored preference are set before the fade, so the answer counts even if the
// popup is destroyed while closing. With a canvas, the callback comes after the 0.2 delay and the
// 0.2 fade, 0.4 in all; without one it runs inside this call.
void UIRateUs::Close(bool positive) {
  closing_ = true;
  GlobalController::IsRated = true;
  if (eng::PrefStore* prefs = GetEngine().GetPrefs()) prefs->SetInt(pref_key::kRateUs, 1);
  eng::Ref<UIRateUs> self(this);
  auto finish = [self, positive] {
    if (!self) return;
    // State is settled before the callback runs, so IsShown is already false there. The callback
    // is copied to a local, so it stays valid even if it replaces the member or destroys the
    // popup.
    self->shown_ = false;
    self->Object().SetActive(false);
    std::function<void()> next = positive ? self->OnRatePositive : self->OnClose;
    if (next) next();
  };
  if (!canvas) {
    finish();
    return;
  }
  layers::Fade(*canvas, 0, kCloseFade).SetDelay(kCloseDelay).OnComplete(finish);
}

void UIRateUs::LightStars(int count) {
  // A count of 3 lights indices 0 to 2; 0 dims the whole row.
  for (size_t i = 0; i < starImages.size(); ++i)
    if (eng::Image* star = starImages[i].Get()) star->color = static_cast<int>(i) < count ? starLit : starDim;
}

}  // namespace game
