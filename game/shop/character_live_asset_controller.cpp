/*
 * Switches which accessory objects are active and which picture the renderer shows. ChangeWeapon
 * records a choice in lastActiveWeaponID, and ChangeSkin falls back on that choice without
 * altering it, so it returns after a skin that brought its own.
 */
#include "game/shop/character_live_asset_controller.h"

#include "engine/core/game_object.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"

namespace game {

ENG_REGISTER_COMPONENT(CharacterLiveAssetController);

void CharacterLiveAssetController::Reflect(eng::Fields& f) {
  f("weapons", weapons)("skinMeshes", skinMeshes)("skinRenderer", skinRenderer);
  f("attachedWeapons", attachedWeapons)("lastActiveWeaponID", lastActiveWeaponID);
}

void CharacterLiveAssetController::Awake() {
  if (attachedWeapons.size() < skinMeshes.size()) attachedWeapons.resize(skinMeshes.size(), -1);
}

eng::GameObject* CharacterLiveAssetController::WeaponAt(int id) const {
  if (id < 0 || id >= static_cast<int>(weapons.size())) return nullptr;
  return weapons[id].Get();
}

void CharacterLiveAssetController::ChangeWeapon(int id) {
  // Stored even if it is out of range; then all accessories end up hidden, and a skin without its
  // own shows none.
  lastActiveWeaponID = id;
  for (int i = 0; i < static_cast<int>(weapons.size()); ++i)
    if (eng::GameObject* w = WeaponAt(i)) w->SetActive(i == id);
}

void CharacterLiveAssetController::ChangeSkin(int id) {
  if (!weapons.empty()) {
    for (const eng::Ref<eng::GameObject>& w : weapons)
      if (w) w->SetActive(false);
    const bool known = id >= 0 && id < static_cast<int>(attachedWeapons.size());
    const int own = known ? attachedWeapons[id] : -1;
    // With attachedWeapons {2, -1} and accessory 0 chosen last, skin 0 shows accessory 2 and skin
    // 1 shows accessory 0. An unknown skin is treated like -1 here, and the picture below stays
    // unchanged.
    if (eng::GameObject* w = WeaponAt(own <= -1 ? lastActiveWeaponID : own)) w->SetActive(true);
  }
  if (skinRenderer && id >= 0 && id < static_cast<int>(skinMeshes.size())) skinRenderer->sprite = skinMeshes[id];
}

}  // namespace game
