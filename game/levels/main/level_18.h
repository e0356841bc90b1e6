#pragma once
// Level 18: bottles of coloured layers on a shelf. Tap a bottle to lift it and another to pour its
// top colour in; gather the three pink layers in one bottle and tap it. The bottles (Chai) keep the
// puzzle; the script holds what they share: which bottle is lifted, and the streams. Its hint is
// the next pour of a shortest solution from wherever the bottles stand, offered again after every
// pour.
#include <string>
#include <vector>

#include "engine/assets/asset_library.h"
#include "engine/core/component.h"
#include "engine/render/sprite.h"
#include "game/levels/framework/flag_property.h"

namespace game {

class Chai;
class SingleLevelController;

class GameManager_Lv18 : public eng::Component {
  ENG_COMPONENT(GameManager_Lv18)
 public:
  static constexpr const char* kGoal = "hong";  // pink: three of them in one bottle win

  std::vector<eng::Ref<eng::GameObject>> dongChay;  // one stream per colour, named like its layers
  eng::AssetRef<eng::Sprite> target_spr;

  bool m_isChoosed = false;  // a bottle is lifted
  bool m_isWin = false;
  eng::Ref<Chai> m_preChai;  // the lifted bottle
  GAME_FLAG_PROPERTY(m_isChoosed, IsChoosed)
  GAME_FLAG_PROPERTY(m_isWin, IsWin)

  void Reflect(eng::Fields& f) override;
  void Start() override;

  // The stream of the colour NAME, or nullptr.
  eng::GameObject* StreamOf(const std::string& name) const;
  // The bottles of the level, in the order of the scene.
  std::vector<Chai*> Bottles() const;
  // Points the hint at the next pour (or, once solved, at the pink bottle) and offers it again.
  void ReOfferHint();
};

}  // namespace game
