#pragma once
// Level 20: a toilet roll hangs on the bathroom wall and the goal is its cardboard core. Pull the
// paper down far enough, in one pull or several that add up, and the roll unwinds to show the
// core; tap it.
#include "game/levels/framework/level_script.h"
#include "game/levels/framework/tap.h"

namespace game {

// Sits on the roll, whose collider takes the pulls; its handlers ignore the enabled flag.
class Toilet_Paper : public LevelScript {
  ENG_COMPONENT(Toilet_Paper)
 public:
  eng::Ref<eng::GameObject> Paper;    // the paper on the roll
  eng::Ref<eng::GameObject> Paper_1;  // the paper pulled out
  eng::Ref<eng::GameObject> Loi_Vs;   // the core; its parent is the found object
  float DoDai = 4;                    // world units still to pull
  eng::Vec3 StartPos{};               // the finger at the press

  eng::Ref<Tap> Loi_Vs_tap;
  bool m_isPulled = false;

  void Reflect(eng::Fields& f) override;
  void Awake() override;
  void Update() override;
  void OnPointerDown(const eng::PointerEvent& e) override;
  void OnPointerDrag(const eng::PointerEvent& e) override;
  void OnPointerUp(const eng::PointerEvent& e) override;

 private:
  float Pulled(const eng::PointerEvent& e) const;
  void Unroll();
};

}  // namespace game
