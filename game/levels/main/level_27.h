#pragma once
// Level 27: it rains over the picnic and a seedless slice of watermelon lies upside down on its
// plate like a little green umbrella. Bring it seven raindrops, one at a time: each one the slice
// catches becomes a black seed. Then tap the slice: it turns the right way up, a proper slice of
// watermelon with its seeds.
#include <vector>

#include "game/levels/framework/level_script.h"
#include "game/levels/framework/returning_drags.h"
#include "game/levels/framework/tap.h"

namespace game {

class GameManager_Lv27 : public LevelScript {
  ENG_COMPONENT(GameManager_Lv27)
 public:
  static constexpr int kDropsNeeded = 7;
  static constexpr float kCatchDistance = 1.5f;  // a carried drop reaches Point (in three dimensions)
  static constexpr float kTurnTime = 1;
  static constexpr float kTurnedDegrees = 180;

  std::vector<eng::Ref<eng::GameObject>> Seeds;      // hidden at first, shown one per drop caught
  std::vector<eng::Ref<eng::GameObject>> RainDrops;  // each carried by its Drag3
  eng::Ref<eng::GameObject> Point;     // on the slice; its parent is turned and found
  eng::Ref<eng::GameObject> MiengDua;  // the slice's tap
  eng::Ref<eng::GameObject> hintDrop;  // where a hint's finger ends: Point's place, less the lift

  int quantity = 0;  // drops caught so far
  bool isCompleted = false;
  eng::Ref<Tap> MiengDua_tap;
  std::vector<eng::Ref<Drag3>> m_drops;

  void Reflect(eng::Fields& f) override;
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void CatchTheDrops();
  void Catch(Drag3& drop);
  void TurnTheSlice();
  // The hint shows the drops still to bring (five at most), and is offered again after a catch.
  void HintTheNextDrops(bool caught);
};

}  // namespace game
