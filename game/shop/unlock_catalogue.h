#pragma once
// What the saved progress needs of the skin and weapon catalogue when it loads: how many items
// there are, and where to hand each stored unlock progress.
#include "engine/core/component.h"

namespace game {

class UnlockCatalogue : public eng::Component {
 public:
  virtual int SkinSpriteCount() const = 0;
  virtual int HeadsetSpriteCount() const = 0;
  virtual void UpdateSkinItemUC(int id, int current, bool saveData) = 0;
  virtual void UpdateWeaponItemUC(int id, int current, bool saveData) = 0;
};

}  // namespace game
