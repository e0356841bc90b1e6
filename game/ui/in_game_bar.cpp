#include "game/ui/in_game_bar.h"

#include <string>

#include "engine/core/camera.h"
#include "engine/core/engine.h"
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

void InGameBar::PrepareTitle(int level) {
  if (level != kLevelWithOwnTitle && levelCurrent) levelCurrent->PrepareText(LevelTitle(level));
}

void InGameBar::ClearTitle() {
  if (levelCurrent) levelCurrent->text.clear();
}

void InGameBar::ShowLevel7Title(int level) {
  ClearTitle();
  PutLevel7FrameUnderTheTitle();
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

void InGameBar::ShowHintControl() {
  if (btnHint) SetActive(btnHint->Object().Parent(), true);
}

// The camera's fit to the screen moves the world under the bar, so the frame's place is found
// from where the title is drawn.
void InGameBar::PutLevel7FrameUnderTheTitle() {
  const eng::Camera* camera = GetEngine().MainCamera();
  if (!level7 || !levelCurrent || !camera) return;
  eng::GameObject* frame = level7->Object().Parent();
  if (!frame) return;
  const eng::Vec2 title = camera->ScreenToWorld(levelCurrent->ScreenCenter());
  frame->GetTransform().SetPosition({title, frame->GetTransform().Position().z});
}

// The frame's words are a world object the bar's layer does not reach: they take the alpha the
// bar's title has, so they go when the top row hides and fade with the bar. The number is left to
// the level, which may have taken it out of the title.
void InGameBar::LateUpdate() {
  if (!level7 || !levelCurrent) return;
  eng::GameObject* frame = level7->Object().Parent();
  if (!frame || !frame->ActiveInHierarchy()) return;
  const float alpha = !levelCurrent->Object().ActiveInHierarchy() ? 0.0f : inGameUI ? inGameUI->alpha : 1.0f;
  for (eng::GameObject* part : frame->Children()) {
    if (part == &level7->Object()) continue;
    if (auto* words = part->GetComponent<eng::Renderable>()) words->color.a = alpha;
  }
}

void InGameBar::SetLevel7FrameActive(bool active) {
  if (level7) SetActive(level7->Object().Parent(), active);
}

}  // namespace game
