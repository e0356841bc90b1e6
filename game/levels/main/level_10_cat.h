#pragma once
// Level 10's cat: a quick tap makes it jump with a start (and the phone buzz) once; taps while it
// is still reacting are ignored. It stops listening once the clock has been turned back.
#include "engine/core/component.h"
#include "game/shop/skeleton_anim_controller.h"

namespace game {

class KimNgan;

class Cat : public eng::Component {
  ENG_COMPONENT(Cat)
 public:
  static constexpr double kMaxTapTime = 0.5;

  eng::Ref<SkeletonAnimController> animCat;
  eng::Ref<KimNgan> kn;
  bool isTapped = false;
  bool isActived = true;  // ready to react
  double timeStart = 0;

  void Start() override;
  void Update() override;
  void OnPointerDown(const eng::PointerEvent& e) override;
  void OnPointerUp(const eng::PointerEvent& e) override;

 private:
  void React();
};

}  // namespace game
