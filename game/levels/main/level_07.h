#pragma once
// Level 7: the sum on the board is wrong until the 7 of the level's own title replaces its 3;
// then the result turns into a 9, which the player taps. The other digits can be picked up
// but fly back.
#include "game/levels/framework/level_script.h"
#include "game/levels/framework/tap.h"
#include "game/levels/main/level_07_number_7.h"

namespace game {

class GameManager_Lv7 : public LevelScript {
  ENG_COMPONENT(GameManager_Lv7)
 public:
  static constexpr int kLevel = 7;
  static constexpr float kJoinDistance = 1.0f;
  // Where the 7 settles from the 3's origin, and how large it grows there.
  static constexpr eng::Vec2 kSeat{-1.0f, -0.2f};
  static constexpr float kSeatedScale = 2.5f;
  static constexpr float kSeatTime = 0.5f;

  eng::Ref<eng::GameObject> Number_2, Number_3, Number_5;
  eng::Ref<eng::GameObject> Number_9;
  eng::Ref<eng::GameObject> Number_7;  // the title's number, taken from the in-game interface

  eng::Ref<game::Number_7> m_dr;
  eng::Ref<Tap> Number_9_tap;
  bool isCombined = false;

  void Reflect(eng::Fields& f) override;
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void PointHintAtTheSeven();
  void Seat();
};

}  // namespace game
