#pragma once
// One special level in the special-level selector: its picture and "Lv.N"; open (checked, with a
// play control) once its unlock has been granted; otherwise locked, with the main level it needs
// ("解锁要完成关卡 6") until the player reaches it, and from then a control that unlocks it with a
// rewarded video.
#include <string>

#include "engine/assets/asset_library.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/ui/ui_button.h"

namespace game {

class LevelSpecialItem : public eng::Component {
  ENG_COMPONENT(LevelSpecialItem)
 public:
  eng::Ref<eng::GameObject> currentMark;
  eng::Ref<eng::GameObject> checkMark;
  eng::Ref<eng::GameObject> lockMark;
  eng::Ref<UIButton> buttonScript;   // plays the special level
  eng::Ref<UIButton> buttonPlayNow;  // unlocks it with a rewarded video
  eng::Ref<eng::Image> avatar;
  eng::Ref<eng::Label> txtLevel;
  eng::Ref<eng::Label> txtAlert;

  int level = 0;  // from 1
  eng::AssetRef<eng::Sprite> sprite;
  int levelUnlock = 0;  // the main level the player must reach

  void Reflect(eng::Fields& f) override;
  void Awake() override;

  void SetUp(int level, const eng::AssetRef<eng::Sprite>& sprite, int levelUnlock);
  void Refresh();
  void OnPlay();
  void WatchAdsPlayNow();
  void OnLevelUnlocked();

  // Its unlock has been granted (recorded among the special levels played), or test mode.
  bool IsOpen() const;
  static std::string AlertText(int levelUnlock);
  // The video's reward for special level LEVEL: it is recorded as open, saved, and played. It names
  // the level, not the entry, so a reward that comes after the list is gone still works.
  static void UnlockAndPlay(int level);
};

}  // namespace game
