#pragma once
// Level 23: a cake truck is parked in the street and a child waits with nothing; a sale sign lies
// on the pavement. Put the sign on the truck: the truck drives over to the child, who jumps for
// joy, and a cake is left for them; tap the cake. The cake in the bakery window cannot be taken.
#include "engine/render/sprite_renderer.h"
#include "game/levels/framework/level_script.h"
#include "game/levels/main/level_23_donut.h"
#include "game/levels/main/level_23_drag_truck.h"
#include "game/shop/skeleton_anim_controller.h"

namespace game {

// Sits on the sale sign, whose collider takes the finger; its handlers ignore the enabled flag.
class Sale : public LevelScript {
  ENG_COMPONENT(Sale)
 public:
  static constexpr float kJoinDistance = 1.7f;  // the sign reaches the truck's origin
  static constexpr float kTruckStopX = 1.77f;   // where the truck drives to, by the child
  static constexpr float kDriveTime = 1.5f;
  static constexpr float kHeldDepth = -2;       // in front of the truck while carried
  static constexpr int kHeldOrder = 2;

  eng::Ref<eng::GameObject> Truck;
  eng::Ref<eng::GameObject> Point;        // on the truck: where the sign sits
  eng::Ref<eng::GameObject> Banh_Can_Do;  // the cake left for the child
  eng::Ref<SkeletonAnimController> AnimChild;
  eng::Vec3 startPos{}, offset{};

  eng::Ref<eng::SpriteRenderer> Sale_Sr;
  eng::Ref<DragTruck> truck_drag;
  eng::Ref<game::Donut> Donut;
  bool isClick = false;
  bool iscombined = false;

  void Reflect(eng::Fields& f) override;
  void Awake() override;
  void Update() override;
  void OnPointerDown(const eng::PointerEvent& e) override;
  void OnPointerDrag(const eng::PointerEvent& e) override;
  void OnPointerUp(const eng::PointerEvent& e) override;

 private:
  void PutOnTheTruck();
  void ChildSeesTheCake();
};

}  // namespace game
