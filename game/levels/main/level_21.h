#pragma once
// Level 21, two things to find: a chocolate bar and a steak on the kitchen table. Carry the
// chocolate to the marshmallow and the steak to the fried egg (each pair joins only while the
// other pair's pieces keep clear of the wrong place), then tap both: each is found with its own
// sparkle, and the level ends once both are.
#include "engine/physics/colliders.h"
#include "game/levels/framework/drag.h"
#include "game/levels/framework/level_script.h"
#include "game/levels/framework/tap.h"

namespace game {

class GameManager_Lv21 : public LevelScript {
  ENG_COMPONENT(GameManager_Lv21)
 public:
  static constexpr float kJoinDistance = 1.5f;   // a piece reaches its place
  static constexpr float kApartDistance = 3.0f;  // each piece keeps this clear of the other place
  // A joined piece takes taps a little beyond its drawing; no more, so that the two joined
  // pieces' areas never take each other's taps.
  static constexpr eng::Vec2 kJoinedTapSize{3, 3};

  eng::Ref<eng::GameObject> KeoDeo, TrungOp;      // the two places to reach
  eng::Ref<eng::GameObject> KeoDeo_1, TrungOp_1;  // carried with the pieces, shown on arrival
  eng::Ref<eng::GameObject> Socola, Thit;         // the two found objects
  eng::Ref<eng::ParticleSystem> e_get_1;          // the second find's effect
  eng::AssetRef<eng::Sprite> target1_Img, target2_Img;

  int process = 0;
  bool combined_keo_deo = false, combined_trung_op = false;
  bool isfoundSoc = false, isfoundThit = false;
  eng::Ref<Tap> Socola_tap, Thit_tap;
  eng::Ref<Drag> Socola_dr, Thit_dr;

  void Reflect(eng::Fields& f) override;
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  bool Apart() const;
  // PIECE, carried by its found object FOUND, has reached PLACE: the pair becomes one.
  void JoinPair(eng::GameObject& found, eng::GameObject& place, eng::GameObject& piece, Drag* drag, Tap* tap);
  void CountPair();
};

}  // namespace game
