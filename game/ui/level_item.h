#pragma once
// One main level in the level selector: its picture and "Lv.N", a mark for the level the player
// is up to, for a level done, or a lock; a play control for the levels done and the current one,
// and on a locked one a control that unlocks it with a rewarded video.
#include "engine/assets/asset_library.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/ui/ui_button.h"

namespace game {

class LevelItem : public eng::Component {
  ENG_COMPONENT(LevelItem)
 public:
  eng::Ref<eng::GameObject> currentMark;
  eng::Ref<eng::GameObject> checkMark;
  eng::Ref<eng::GameObject> lockMark;
  eng::Ref<UIButton> buttonScript;   // plays the level
  eng::Ref<UIButton> buttonPlayNow;  // unlocks it with a rewarded video
  eng::Ref<eng::Image> avatar;
  eng::Ref<eng::Label> txtLevel;

  int level = 0;
  eng::AssetRef<eng::Sprite> sprite;

  void Reflect(eng::Fields& f) override;
  void Awake() override;

  void SetUp(int level, const eng::AssetRef<eng::Sprite>& sprite);
  // The marks and controls for the saved progress as it is now.
  void Refresh();
  void OnPlay();
  void WatchAdsPlayNow();
  void OnLevelUnlocked();

  bool IsPlayable() const;
  // The video's reward for LEVEL: it becomes the level the player is up to, saved, and is played.
  // It names the level, not the entry, so a reward that comes after the list is gone still works.
  static void UnlockAndPlay(int level);
};

}  // namespace game
