#pragma once
// Special level 4, a living room after a burglary, three clues to find. The muddy footprint on
// the rug is there to tap. The desk lamp points at the wall: turn it down towards the sofa (15
// degrees is enough; it settles at 20) and its light shows the scrape marks where the sofa has
// been dragged before; only then does the sofa slide, to the right, and once it is most of the way
// (x 0.8) it stops at x = 1, the owner shouts at the mess, and the stolen purse the burglar
// dropped lies where the sofa stood. The burglar hides behind the right-hand curtain, his shoes
// showing under it: tap a curtain and it falls; the burglar can be tapped once his has fallen. The
// left curtain hides only the window, and the dog and cat only jump.
//
// Nothing that lies under the sofa can be tapped through it before it has moved, although the
// sofa takes no finger of its own until the lamp is set.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/fx/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "game/levels/framework/single_level_controller.h"
#include "game/levels/framework/tap.h"
#include "game/levels/special/special_04_drags.h"
#include "game/shop/skeleton_anim_controller.h"

namespace game {

class GameControllerSpecial_Lv4 : public eng::Component {
  ENG_COMPONENT(GameControllerSpecial_Lv4)
 public:
  static constexpr float kLampSetAt = 15;     // degrees: the lamp this far round is set
  static constexpr float kLampSetAngle = 20;  // where it settles
  static constexpr float kSofaMovedAt = 0.8f; // world x: the sofa this far right is moved
  static constexpr float kSofaRestX = 1;      // where it settles
  static constexpr float kCurtainDropTime = 0.2f;
  static constexpr float kPetsJumpTime = 0.12f;

  eng::Ref<SkeletonAnimController> AngryAnim;
  eng::Ref<eng::GameObject> DauChan, ManHinhTV, DogAndCat, CaiDen, GheSofa;
  eng::Ref<eng::GameObject> RemCua_1, RemCua_2, RemCuaRoi_1, RemCuaRoi_2;
  // The second and third finds: the purse under the sofa and the burglar behind the right curtain.
  // Their colliders are off until the sofa has moved and that curtain has fallen.
  eng::Ref<eng::GameObject> ViTien, TenTrom;
  eng::Ref<eng::ParticleSystem> e_get_1, e_get_2, e_get_3;
  eng::AssetRef<eng::Sprite> target_img_1, target_img_2, target_img_3;
  // Where the hint carries the sofa once the lamp is set.
  eng::Ref<eng::GameObject> SofaHintTo;

  eng::Ref<SingleLevelController> level;
  eng::Ref<eng::Collider> CaiDen_Collider, GheSofa_Collider;
  eng::Ref<Tap> DauChan_tap, DogAndCat_tap, RemCua_1_tap, RemCua_2_tap, ViTien_tap, TenTrom_tap;

  bool caiDenDaDung = false, gheDaDiChuyen = false;
  bool dauChanIsFound = false, dogAndCatIsFound = false;
  bool viTienIsFound = false, tenTromIsShow = false, tenTromIsFound = false;
  bool isWin = false;
  bool hint1 = false, hint2 = false;

  void Reflect(eng::Fields& f) override;
  void Awake() override;
  void Start() override;
  void Update() override;

  // The steps of a frame, in their order.
  void CheckLamp();
  void CheckSofa();
  void CheckWinLevel();
  void DropCurtain(const eng::Ref<Tap>& curtainTap, const eng::Ref<eng::GameObject>& curtain,
                   const eng::Ref<eng::GameObject>& fallen, bool hidesBurglar);
  void UpdateHint();

  // The lamp's turn about z in degrees within (-180, 180].
  float LampAngle() const;

 private:
  void PetsJump();
};

}  // namespace game
