#pragma once
// A displayed character (the shop's mannequin) whose look can change: each skin is a picture
// shown by the character's sprite renderer, and may bring its own accessory (a weapon held in
// the hand); a skin without one keeps the accessory last chosen.
#include <vector>

#include "engine/assets/asset_library.h"
#include "engine/core/component.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

namespace game {

class CharacterLiveAssetController : public eng::Component {
  ENG_COMPONENT(CharacterLiveAssetController)
 public:
  std::vector<eng::Ref<eng::GameObject>> weapons;   // entries may be empty
  std::vector<eng::AssetRef<eng::Sprite>> skinMeshes;  // one picture per skin
  eng::Ref<eng::SpriteRenderer> skinRenderer;
  // Per skin, the accessory that belongs to it, or -1 for none; padded with -1 to one per skin.
  std::vector<int> attachedWeapons;
  int lastActiveWeaponID = 0;

  void Reflect(eng::Fields& f) override;
  void Awake() override;

  // Shows accessory ID alone and remembers it.
  void ChangeWeapon(int id);
  // Shows skin ID with its own accessory, or with the one last chosen when it has none.
  void ChangeSkin(int id);

 private:
  eng::GameObject* WeaponAt(int id) const;
};

}  // namespace game
