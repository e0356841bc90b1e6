#pragma once
// Level 46, a bike workshop: three scooter frames hang on the wall, and on the bench lie two
// wheels, a bulb horn and a kickstand. Put the parts on a frame (or a frame on a part) to build a
// scooter: the first join chooses the frame, and the other two frames can still be moved about
// but never take a part. Each part has its own place on the frame (the back wheel, with its chain
// wheel, at the back; the front wheel at the front; the horn on the handlebar; the stand under the
// deck) and snaps there when brought within 1.5; a frame or part must have been touched before
// another joins it. Once joined, taking any piece moves the whole scooter. With all four parts on,
// only the finished scooter takes a finger: tap it.
// The hint shows the next join: the frame brought down and the back wheel put on it, then each
// part that is missing, in the order back wheel, front wheel, horn, stand.
#include <array>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "game/levels/framework/group_drag.h"
#include "game/levels/framework/level_script.h"
#include "game/levels/framework/single_level_controller.h"
#include "game/levels/framework/tap.h"

namespace game {

// A frame, and where the back wheel, the front wheel, the horn and the stand attach to it.
struct KeGhe {
  eng::Ref<eng::GameObject> Object;
  eng::Ref<eng::GameObject> PointOfKeGhe1, PointOfKeGhe2, PointOfKeGhe3, PointOfKeGhe4;
};

class GameController_Lv46 : public LevelScript {
  ENG_COMPONENT(GameController_Lv46)
 public:
  static constexpr float kReach = 1.5f;        // a piece this near its place joins there
  static constexpr float kAttachTime = 0.01f;  // the joined piece loses its press enlargement

  eng::Ref<eng::GameObject> BanhXe1, BanhXe2, OngLoa, ChanDo;
  eng::Ref<eng::GameObject> PointOfBanhXe1, PointOfBanhXe2, PointOfOngLoa, PointOfChanDo;
  std::vector<KeGhe> KeGhes;
  eng::Ref<eng::GameObject> Object_Combine;
  eng::Ref<eng::GameObject> ParentCenter;
  eng::AssetRef<eng::Sprite> target_img;
  // Where the hint brings the first frame down, and where the back wheel then goes on it.
  eng::Ref<eng::GameObject> HintFrameAt, HintWheelAt;
  std::string snapSfx;  // a part clicks into its place
  std::string hornSfx;  // the finished scooter honks

  eng::Ref<Drag_Lv46> BanhXe1_dr, BanhXe2_dr, OngLoa_dr, ChanDo_dr;
  eng::Ref<Tap> ParentCenter_tap;
  eng::Ref<SingleLevelController> level;

  bool keGheIsCombine = false;  // a frame has been chosen
  bool isWin = false;

  void Reflect(eng::Fields& f) override;
  void Awake() override;
  void Start() override;
  void Update() override;

  void MatchItem(KeGhe& keGhe);
  void DisableCollider();
  void UpdateHint();

  // The chosen frame; nullptr before the first join.
  const KeGhe* Chosen() const;

 private:
  struct Part {
    eng::Ref<eng::GameObject> object;
    Drag_Lv46* drag;
    eng::Ref<eng::GameObject> pointOnPart;  // where a frame dropped on the part goes
    eng::Ref<eng::GameObject> KeGhe::*pointOnFrame;
  };
  // Wheel 1, wheel 2, the horn and the stand.
  std::array<Part, 4> Parts() const;
  // X loses its enlargement and then goes exactly onto AT and under the group, with ALSO (the
  // other piece of the first join, which chooses FRAME) beside it.
  void Attach(eng::GameObject& x, const eng::Ref<eng::GameObject>& at, eng::GameObject* also, eng::GameObject* frame);
  void Snap();
  bool complete_ = false;
  int offeredHint_ = -1;
};

}  // namespace game

template <>
struct eng::FieldCodec<game::KeGhe> {
  static void Read(const Json& j, game::KeGhe& keGhe, BindContext& ctx);
};
