#pragma once
// Level 13: grow a potato. Bring the seed bag to the field, then the fertiliser, then the watering
// can (each one counts while it is still held over the field, and goes back to its place at
// once), move the cloud off the sun, and tap the potato that comes up. Out of order, an item just
// flies home when let go.
#include "engine/assets/asset_library.h"
#include "engine/core/component.h"
#include "engine/fx/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/time/coroutine.h"
#include "game/levels/main/level_13_potato.h"
#include "game/shop/skeleton_anim_controller.h"

namespace game {

class Drag2;

class GameManager_Lv13 : public eng::Component {
  ENG_COMPONENT(GameManager_Lv13)
 public:
  static constexpr float kBringDistance = 3.0f;   // an item held this near the field counts
  static constexpr float kCloudClearance = 1.0f;  // the cloud is off the sun this far from it
  static constexpr float kSunTime = 1.25f;        // the sun shines this long before the plant grows

  eng::Ref<eng::GameObject> Sun;
  eng::Ref<eng::GameObject> Clound;
  eng::Ref<eng::GameObject> Soil;
  eng::Ref<eng::GameObject> SeedBag;
  eng::Ref<eng::GameObject> PhanBon;
  eng::Ref<eng::GameObject> WateringCan;
  eng::Ref<eng::GameObject> Potato;
  eng::Ref<eng::ParticleSystem> e_get;
  eng::AssetRef<eng::Sprite> target_spr;
  eng::Ref<SkeletonAnimController> AnimSoil;

  eng::Vec3 SeedBagOriginalPos{}, PhanBonOriginalPos{}, WateringCanOriginalPos{};
  bool m_isWin = false;
  bool m_isWatered = false;
  bool m_isSeeded = false;
  bool m_daBonPhan = false;
  bool m_isClounded = false;
  bool m_tuoinuocxong = false;
  eng::Ref<game::Potato> m_potato;

  void Reflect(eng::Fields& f) override;
  void Awake() override;
  void Start() override;
  void Update() override;

  // The sun shines a while, then the plant grows and the potato shows.
  eng::Co Wait();

 private:
  bool Brought(const eng::Ref<eng::GameObject>& item) const;
  // The item's hold ends as a release would end it, and it is hidden at its start.
  static void PutAway(eng::GameObject& item, eng::Vec3 home);
  void SetCollidersEnabled(bool enabled);
  // The field plays STEP and, when it ends, LOOP; then THEN runs.
  void Grow(const char* step, const char* loop, std::function<void()> then);
};

}  // namespace game
