#pragma once
// Level 10: the cat has knocked the flower pot off the shelf at four o'clock. Turn the clock's
// short hand back, counter-clockwise, by at least 150 degrees until it rests on the mark at ten:
// time runs back, the cat puts the pot together again and it stands on the shelf; tap the pot.
// This component sits on the short hand, which turns about its own position.
#include "engine/assets/asset_library.h"
#include "engine/core/component.h"
#include "engine/fx/particle_system.h"
#include "engine/physics/colliders.h"
#include "engine/render/sprite.h"
#include "game/levels/framework/flag_property.h"
#include "game/levels/framework/tap.h"
#include "game/shop/skeleton_anim_controller.h"

namespace game {

class KimNgan : public eng::Component {
  ENG_COMPONENT(KimNgan)
 public:
  static constexpr float kTurnNeeded = 150;  // degrees counter-clockwise, without a step back
  static constexpr const char* kMarkTag = "Point";

  eng::Ref<eng::GameObject> Chau_Hoa;  // the flower pot; hidden until time has run back
  eng::Ref<SkeletonAnimController> AnimCat;
  eng::Ref<eng::ParticleSystem> e_get;
  eng::Ref<eng::BoxCollider> Cat;  // switched off once the hand has been turned back
  eng::AssetRef<eng::Sprite> Target_spr;

  bool cham = false;  // the hand lies on the mark
  float rotation = 0;  // subtracted from the finger's angle about the hand's pivot while turning
  bool isDraging = true;
  eng::Vec3 previousMousePosition{};
  bool m_isWin = false;
  bool m_isSetAngle = false;  // a counter-clockwise turn is being measured
  float currentAngles = 0;   // the hand's angle at the end of the last frame
  float startAngle = 0;      // where the turn being measured began
  float turnedAngle = 0;     // how far it has gone since, counting every frame's change
  bool m_isTurnedBack = false;
  eng::Ref<Tap> Chau_Hoa_tap;
  GAME_FLAG_PROPERTY(m_isWin, IsWin)

  void Reflect(eng::Fields& f) override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnPointerDown(const eng::PointerEvent& e) override;
  void OnPointerDrag(const eng::PointerEvent& e) override;
  void OnTriggerEnter(eng::Collider& other) override;
  void OnTriggerExit(eng::Collider& other) override;

  // Samples the hand's angle for the next frame's comparison.
  void CurrentAngle();
  // The hand's z angle, 0 to 360, growing counter-clockwise.
  float HandAngle() const;

 private:
  float FingerAngle(const eng::PointerEvent& e) const;
  void TurnTimeBack();
  void ShowThePot();
};

}  // namespace game
