/*
 * Connects the settings panel to the game's global flags, the stored preferences and the
 * translations. Show copies the current flags into the toggles and marks the language in use;
 * after that each toggle's handler writes its new value to both the flag and the preference.
 * Opening and closing also switch the advertisement between the rectangle and the banner.
 */
#include "game/ui/ui_settings.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "engine/storage/prefs.h"
#include "game/core/global_controller.h"
#include "game/core/pref_keys.h"
#include "game/presentation/sound_controller.h"
#include "game/services/ads/ad_networks.h"
#include "game/ui/layer_fades.h"
#include "game/ui/level_state.h"

namespace game {

ENG_REGISTER_COMPONENT(UISettings);

namespace {
constexpr float kFade = 0.15f;
constexpr float kStartScale = 0.85f;
// The float divisor matters: 46 / 255.0f is about 0.18, while dividing two integers would give 0.
constexpr eng::Color kLanguageInUse{46 / 255.0f, 196 / 255.0f, 182 / 255.0f, 1};   // the teal of the panel's ribbon
constexpr eng::Color kOtherLanguage{185 / 255.0f, 174 / 255.0f, 156 / 255.0f, 1};
}  // namespace

void UISettings::Reflect(eng::Fields& f) {
  f("tgSound", tgSound);
  f("tgBgm", tgBgm);
  f("tgHaptic", tgHaptic);
  f("btnChinese", btnChinese);
  f("btnEnglish", btnEnglish);
  f("canvas", canvas);
  f("content", content);
}

void UISettings::Awake() {
  eng::Ref<UISettings> self(this);
  // One helper serves the three toggles: it takes the handler as a member pointer and skips a
  // toggle that is not set. The inner listener copies the reference, so it outlives this call.
  auto subscribe = [&self](UIToggleSpriteSwap* toggle, void (UISettings::*handler)(bool)) {
    if (toggle)
      toggle->OnValueChange.AddListener([self, handler](bool isOn) {
        if (self) (self.Get()->*handler)(isOn);
      });
  };
  subscribe(tgSound.Get(), &UISettings::OnToggleSound);
  subscribe(tgBgm.Get(), &UISettings::OnToggleBgm);
  subscribe(tgHaptic.Get(), &UISettings::OnToggleHaptic);
  // The listener below copies the language under its own name, since before C++20 a structured
  // binding cannot be captured directly.
  for (auto [button, language] : {std::pair{btnChinese.Get(), eng::Language::Chinese},
                                  std::pair{btnEnglish.Get(), eng::Language::English}})
    if (button)
      button->onPress.AddListener([self, language = language] {
        if (self) self->OnChooseLanguage(language);
      });
}

void UISettings::Show() {
  // Once the level is over the panel stays shut, and no rectangle is requested either.
  if (LevelIsOver()) return;
  if (canvas) {
    // Input at once; the fade and the zoom only ease the panel in.
    layers::SetInput(*canvas, true);
    layers::Fade(*canvas, 1, kFade);
  }
  if (eng::GameObject* panel = content.Get()) {
    eng::Tweens& tweens = GetEngine().GetTweens();
    // Reopening during an earlier zoom would otherwise leave two tweens driving the same scale.
    tweens.KillTweensOf(panel);
    panel->GetTransform().SetLocalScale({kStartScale, kStartScale, 1});
    tweens.Scale(panel, {1, 1, 1}, kFade).SetEase(eng::Ease::OutQuad);
  }
  // Read again at every opening, so the toggles match the flags even if something else changed
  // them meanwhile.
  if (tgSound) tgSound->SetIsOn(GlobalController::IsSoundOn);
  if (tgBgm) tgBgm->SetIsOn(GlobalController::IsBgmOn);
  if (tgHaptic) tgHaptic->SetIsOn(GlobalController::IsHapticOn);
  ShowLanguage();
  if (GlobalController* global = GlobalController::Instance()) global->ShowMREC();
}

void UISettings::Hide() {
  if (canvas) {
    // Input goes off before the fade, so the panel cannot be tapped while it disappears.
    layers::SetInput(*canvas, false);
    layers::Fade(*canvas, 0, kFade);
  }
  if (GlobalController* global = GlobalController::Instance()) global->ShowBanner();
}

// Follows the input state rather than the alpha, so a panel still fading out does not count as
// shown.
bool UISettings::IsShown() const { return canvas && canvas->blocksRaycasts; }

void UISettings::OnToggleSound(bool isOn) {
  GlobalController::IsSoundOn = isOn;
  Store(pref_key::kIsSoundOn, isOn);
}

void UISettings::OnToggleBgm(bool isOn) {
  Store(pref_key::kIsBgmOn, isOn);
  GlobalController::IsBgmOn = isOn;
  // This is the one toggle that acts on the sound controller at once; the sound and haptic
  // handlers only set their flag and preference.
  if (SoundController* sound = SoundController::Instance()) {
    if (isOn) sound->Unmute();
    else sound->Mute();
  }
}

void UISettings::OnToggleHaptic(bool isOn) {
  Store(pref_key::kIsHapticOn, isOn);
  GlobalController::IsHapticOn = isOn;
}

void UISettings::OnChooseLanguage(eng::Language language) {
  GetEngine().GetTranslations().SetLanguage(language);
  // Repaints both buttons, since the one chosen before has to lose its highlight too.
  ShowLanguage();
}

void UISettings::ShowLanguage() {
  const eng::Language inUse = GetEngine().GetTranslations().Current();
  for (auto [button, language] : {std::pair{btnChinese.Get(), eng::Language::Chinese},
                                  std::pair{btnEnglish.Get(), eng::Language::English}}) {
    if (!button) continue;
    // Sets the rest colour rather than the image's colour, because the button is still easing back
    // from the tap that chose the language and would return to its old colour. If neither language
    // is in use, both get the plain one.
    button->SetRestColor(language == inUse ? kLanguageInUse : kOtherLanguage);
  }
}

void UISettings::ShowPrivacy() {
  if (MediationAdNetwork* ads = MediationAds::Get()) ads->LoadAndShowCmpFlow();
}

void UISettings::Store(const char* key, bool isOn) {
  // Stored as 1 or 0. Without a preference store nothing is written, and the choice lives only in
  // the global flag.
  if (eng::PrefStore* prefs = GetEngine().GetPrefs()) prefs->SetInt(key, isOn ? 1 : 0);
}

}  // namespace game
