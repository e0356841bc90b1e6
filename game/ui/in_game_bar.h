#pragma once
// The in-game bar over a level: its layer, the top row of controls, the level title, and level 7's
// own title number, which stands in the world (its parent is its frame) so the level can drag it.
// Which controls show depends on the kind of level. The frame is put under the bar's title and
// the rest of its title shows and fades as the bar's own title would.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/text/text_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "game/core/game_types.h"
#include "game/ui/ui_button.h"

namespace game {

class InGameBar : public eng::Component {
  ENG_COMPONENT(InGameBar)
 public:
  eng::Ref<eng::CanvasGroup> inGameUI;
  eng::Ref<eng::GameObject> Top;
  eng::Ref<UIButton> btnHint;  // its parent is what hides and shows
  eng::Ref<UIButton> btnSeclectSpecialLevel;
  eng::Ref<UIButton> btnNextLevel;
  eng::Ref<eng::Label> levelCurrent;
  eng::Ref<eng::TextRenderer> level7;

  void Reflect(eng::Fields& f) override;
  void LateUpdate() override;

  void Show();
  void Hide();
  // Input stops at once; the bar fades out over DURATION.
  void FadeOut(float duration);
  // A special level has no title, skip or special-level control, and always offers its hint.
  void ShowControlsFor(LevelType type);

  // "关卡 N" in the bar, with level 7's own title put away; level 50 writes its own title.
  void ShowTitle(int level);
  // Has the title of LEVEL made before it shows, while the bar shows the end of the level before.
  void PrepareTitle(int level);
  void ClearTitle();
  // Level 7's title: the bar's is cleared and the number stands in the world instead.
  void ShowLevel7Title(int level);

  void HideButtons();
  void HideHintControl();
  // A level offers its hint again, for its next step.
  void ShowHintControl();

 private:
  void SetLevel7FrameActive(bool active);
  void PutLevel7FrameUnderTheTitle();
};

}  // namespace game
