#pragma once
// A bottle of level 18. A press lifts it (when nothing is lifted and it holds something), lowers it
// again, swaps the lift to it (when it is full or its top colour differs from the lifted one's), or
// takes a pour from the lifted bottle: the source flies over, tips, and its equal top layers flow
// in one after another within half a second. Both bottles of a pour take no presses until their
// part is over, so a second quick pour cannot overfill the destination. A bottle of three pink
// layers becomes the thing to tap.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/fx/particle_system.h"
#include "game/levels/framework/tap.h"

namespace game {

class GameManager_Lv18;

class Chai : public eng::Component {
  ENG_COMPONENT(Chai)
 public:
  static constexpr int kCapacity = 3;
  static constexpr float kLift = 1.7f;
  static constexpr float kBringTime = 0.5f;  // the source flies to the destination
  static constexpr float kTilt = 85;         // and tips over it
  static constexpr float kTiltTime = 1;
  static constexpr float kBackTime = 0.5f;
  static constexpr float kPourTime = 0.5f;  // the layers' growth, however many flow
  static constexpr eng::Vec2 kDoneTapSize{6, 6};

  std::vector<eng::Ref<eng::GameObject>> nuocMaus;  // layers, bottom first; a layer's name is its colour
  std::vector<eng::Ref<eng::GameObject>> PosList;   // layer places: 2 the bottom, 0 the top
  eng::Ref<eng::GameObject> Pos;                    // where a bottle pouring into this one is brought
  float time = 0.1f;                                // the lift and the lowering
  eng::Ref<eng::ParticleSystem> e_get;
  std::string tapSfx;

  eng::Ref<GameManager_Lv18> m_gm;
  eng::Vec3 Original_Pos{};
  bool enableClick = true;
  eng::Ref<Tap> Chai_tap;
  eng::Vec3 Original_Pos1() const { return Original_Pos; }

  void Reflect(eng::Fields& f) override;
  void Awake() override;
  void Update() override;
  void OnPointerDown(const eng::PointerEvent& e) override;

  std::vector<std::string> LayerNames() const;

 private:
  bool Full() const { return static_cast<int>(nuocMaus.size()) >= kCapacity; }
  std::string TopName() const;
  bool IsThreePink() const;
  void Lift();
  void Lower();
  void PlayTapSfx();
  void PourInto(Chai& destination, int layers);
  void Transfer(const eng::Ref<Chai>& destination, int left, float growTime, bool first);
  void Win();
};

}  // namespace game
