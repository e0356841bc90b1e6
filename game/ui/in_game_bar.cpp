#include "game/ui/in_game_bar.h"

#include <string>

#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "game/ui/layer_fades.h"
#include "game/ui/level_title.h"

namespace game {

ENG_REGISTER_COMPONENT(InGameBar);

namespace {
constexpr int kLevelWithOwnTitle = 50;

void SetActive(eng::GameObject* object, bool active) {
  if (object) object->SetActive(active);
}
}  // namespace

void InGameBar::Reflect(eng::Fields& f) {
  f("inGameUI", inGameUI);
  f("Top", Top);
  f("btnHint", btnHint);
  f("btnSeclectSpecialLevel", btnSeclectSpecialLevel);
  f("btnNextLevel", btnNextLevel);
  f("levelCurrent", levelCurrent);
  f("level7", level7);
}

void InGameBar::Show() {
  if (inGameUI) layers::Set(*inGameUI, 1, true);
}

void InGameBar::Hide() {
  if (inGameUI) layers::Set(*inGameUI, 0, false);
}

void InGameBar::FadeOut(float duration) {
  if (!inGameUI) return;
  layers::SetInput(*inGameUI, false);
  layers::Fade(*inGameUI, 0, duration);
}

void InGameBar::ShowControlsFor(LevelType type) {
  const bool special = type == LevelType::Special;
  if (btnNextLevel) btnNextLevel->Object().SetActive(!special);
  if (btnSeclectSpecialLevel) btnSeclectSpecialLevel->Object().SetActive(!special);
  if (levelCurrent) levelCurrent->Object().SetActive(!special);
  if (special) {
    if (level7) level7->Object().SetActive(false);
    SetLevel7FrameActive(false);
    if (btnHint) SetActive(btnHint->Object().Parent(), true);
  }
}

void InGameBar::ShowTitle(int level) {
  if (level == kLevelWithOwnTitle) return;
  if (levelCurrent) levelCurrent->text = LevelTitle(level);
  SetLevel7FrameActive(false);
}

void InGameBar::ClearTitle() {
  if (levelCurrent) levelCurrent->text.clear();
}

void InGameBar::ShowLevel7Title(int level) {
  ClearTitle();
  SetLevel7FrameActive(true);
  if (level7) {
    level7->Object().SetActive(true);
    level7->text = std::to_string(level);
  }
}

void InGameBar::HideButtons() { SetActive(Top.Get(), false); }

void InGameBar::HideHintControl() {
  if (btnHint) SetActive(btnHint->Object().Parent(), false);
}

void InGameBar::SetLevel7FrameActive(bool active) {
  if (level7) SetActive(level7->Object().Parent(), active);
}

}  // namespace game
