#pragma once
// Level 29: a fairground stall at night with a music box on one side and a striped circus-tent
// roof on the other, and a little wooden horse. Put the roof on the music box (or the box under
// the roof) and bring the horse in under the roof, in either order: it is a merry-go-round. Tap
// it.
#include "game/levels/framework/combine_drag.h"
#include "game/levels/framework/drag.h"
#include "game/levels/framework/level_script.h"
#include "game/levels/framework/tap.h"

namespace game {

class GameManager_Lv29 : public LevelScript {
  ENG_COMPONENT(GameManager_Lv29)
 public:
  static constexpr float kJoinDistance = 1.5f;  // a piece reaches its place, the horse the tent

  // The object the player dragged last.
  enum Item { kNone = 0, kMusicBox = 1, kTent = 2, kHorse = 3 };

  eng::Ref<eng::GameObject> HopNhac;     // the music box
  eng::Ref<eng::GameObject> MaiRapXiec;  // the tent's roof
  eng::Ref<eng::GameObject> Ngua;        // the horse
  eng::Ref<eng::GameObject> Ngua_1;      // the horse under the roof; hidden at first
  eng::Ref<eng::GameObject> Target_Combine;
  eng::Ref<eng::GameObject> Pos;    // under the roof: where the music box goes
  eng::Ref<eng::GameObject> Pos_1;  // over the music box: where the roof goes

  int m_item_choose = kNone;
  bool m_isCombine = false;    // music box and roof joined
  bool m_isCombine_1 = false;  // the horse under the roof
  eng::Ref<game::HopNhac> m_HopNhac;
  eng::Ref<game::MaiRapXiec> m_MaiRapXiec;
  eng::Ref<Drag> ngua_drag;
  eng::Ref<Tap> Target_Combine_tap;

  void Reflect(eng::Fields& f) override;
  void Awake() override;
  void Update() override;

 private:
  void RememberTheDraggedItem();
  // Music box and roof become one group: FIRST then SECOND go under Target_Combine.
  void Join(eng::GameObject& first, eng::GameObject& second);
  void FinishTheGroup();
  // Once the roof is on the music box, the next hint bought shows the horse carried in.
  void OfferTheHorsesHint();
};

}  // namespace game
