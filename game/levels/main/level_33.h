#pragma once
// Level 33: a hungry dog sits by his bowl in the kitchen, and somewhere here is a diamond ring.
// Open the fridge (once; it stays open) and give him the chicken leg inside, or put it in his
// bowl: he gobbles it and leaves droppings on the floor. Pour the glass of water over them: they
// wash away, and the ring he had swallowed shines there, to be tapped. The oven and the two
// cupboards open and shut on every tap and hide nothing.
#include "game/levels/framework/level_script.h"
#include "game/levels/framework/single_level_controller.h"
#include "game/levels/framework/tap.h"
#include "game/shop/skeleton_anim_controller.h"

namespace game {

class GameController_Lv33 : public LevelScript {
  ENG_COMPONENT(GameController_Lv33)
 public:
  static constexpr float kFeedDistance = 1.5f;   // the leg reaches the dog or his bowl
  static constexpr float kPourDistance = 2.0f;   // the glass reaches the droppings

  eng::Ref<eng::GameObject> TuLanh, CuaTuLanh_1, CuaTuLanh_2;   // the fridge, its door shut / open
  eng::Ref<eng::GameObject> LoNuong, CuaLoNuong_1, CuaLoNuong_2;  // the oven
  eng::Ref<eng::GameObject> TuBep, CuaTuBep_1, CuaTuBep_2;      // the kitchen cupboard
  eng::Ref<eng::GameObject> TuTrai, CuaTuTrai;                  // the left cupboard and its open door
  eng::Ref<eng::GameObject> DuiGa;      // the chicken leg in the fridge
  eng::Ref<eng::GameObject> ChuCho;     // the dog
  eng::Ref<eng::GameObject> BatCuaCho;  // his bowl
  eng::Ref<SkeletonAnimController> DogAnim;
  eng::Ref<eng::GameObject> BaiShit;    // where his droppings lie
  eng::Ref<eng::GameObject> CocNuoc;    // the glass of water
  eng::Ref<eng::GameObject> NhanKimCuong;  // the diamond ring; the target; inactive at start
  eng::Ref<SingleLevelController> level;

  eng::Ref<Tap> TuLanh_tap, LoNuong_tap, TuBep_tap, TuTrai_tap, NhanKimCuong_tap;
  bool BaiShitIsShowed = false;
  bool ShitIsDone = false;
  bool chiecNhanIsShowed = false;
  bool MoTuLanh = false, MoLoNuong = false, MoTuBep = false, MoTuTrai = false;
  bool hint1 = false;

  void Reflect(eng::Fields& f) override;
  void Awake() override;
  void Start() override;
  void Update() override;

  void UpdateHint();
  void DongMoTuLanh();
  void DongMoLoNuong();
  void DongMoTuBep();
  void DongMoTuTrai();

 private:
  // The leg has reached the dog or his bowl: he eats it, and his droppings follow.
  void Feed();
  void Pour();
};

}  // namespace game
