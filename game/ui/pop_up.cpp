/*
 * Scales and fades a panel in and out, and switches the backdrop, the opening control and the
 * banner around it. Show changes those at once and then animates the panel. Hide clears the
 * backdrop's colour and the panel's input first, and leaves the rest to a finish step that runs
 * when the fade completes. A yes press uses up the stored callback, so it has to be set again
 * before the next one.
 */
#include "game/ui/pop_up.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "game/core/global_controller.h"
#include "game/ui/layer_fades.h"

namespace game {

ENG_REGISTER_COMPONENT(PopUp);

namespace {
constexpr float kSmallScale = 1 / 1.1f;
constexpr float kBackdropAlpha = 0.8f;
}  // namespace

void PopUp::Reflect(eng::Fields& f) {
  f("bg", bg);
  f("content", content);
  f("txtContent", txtContent);
  f("callButton", callButton);
  f("yesButton", yesButton);
}

void PopUp::Awake() {
  eng::Ref<PopUp> self(this);
  if (yesButton)
    yesButton->onPress.AddListener([self] {
      if (!self) return;
      self->OnCallback();
      // The callback may destroy this popup, so the reference is tested again before Hide.
      if (self) self->Hide();
    });
}

void PopUp::Show() {
  if (callButton) callButton->interactable = false;
  if (bg) {
    bg->Object().SetActive(true);
    bg->color = {0, 0, 0, kBackdropAlpha};
  }
  if (eng::CanvasGroup* group = content.Get()) {
    layers::SetInput(*group, true);
    eng::Tweens& tweens = GetEngine().GetTweens();
    eng::GameObject* panel = &group->Object();
    // The scale tween is keyed to the panel object and the fade to its group, so layers::Fade
    // would not stop a scale still running from Hide.
    tweens.KillTweensOf(panel);
    panel->GetTransform().SetLocalScale({kSmallScale, kSmallScale, 1});
    // Listeners run before either tween starts, so what they change is in place as the panel fades
    // in.
    onShown.Invoke();
    tweens.Scale(panel, {1, 1, 1}, 0.1f).SetEase(eng::Ease::OutQuad).SetIgnoreTimeScale();
    layers::Fade(*group, 1, 0.05f).SetIgnoreTimeScale();
  } else {
    onShown.Invoke();
  }
  if (GlobalController* global = GlobalController::Instance()) global->HideBanner();
}

void PopUp::Hide() {
  eng::Ref<PopUp> self(this);
  auto finish = [self] {
    if (!self) return;
    if (self->bg) self->bg->Object().SetActive(false);
    if (self->callButton) self->callButton->interactable = true;
    if (GlobalController* global = GlobalController::Instance()) global->ShowBanner();
  };
  if (bg) bg->color = {0, 0, 0, 0};
  eng::CanvasGroup* group = content.Get();
  // With no group there is no fade to wait for, so closing finishes immediately.
  if (!group) {
    finish();
    return;
  }
  eng::GameObject* panel = &group->Object();
  GetEngine().GetTweens().KillTweensOf(panel);
  GetEngine().GetTweens().Scale(panel, {kSmallScale, kSmallScale, 1}, 0.1f).SetEase(eng::Ease::OutQuad);
  layers::SetInput(*group, false);
  layers::Fade(*group, 0, 0.1f).OnComplete(finish);
}

void PopUp::SetContent(const std::string& text) {
  if (txtContent) txtContent->text = text;
}

void PopUp::OnCallback() {
  // Emptied before the call, so a callback that stores a new one through SetCallback does not have
  // it wiped afterwards.
  std::function<void()> callback = std::move(onYesCallback);
  onYesCallback = nullptr;
  if (callback) callback();
}

}  // namespace game
