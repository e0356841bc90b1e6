#pragma once
// Level 31: a woman plods on a treadmill in the gym. Tap the treadmill to open its control panel,
// press the speed-up button to set maximum speed and close the panel with a touch anywhere
// outside it: she runs at full speed, and out steps the made-over woman, who is tapped to pass.
// The slow-down button undoes maximum speed; while the panel is open nothing behind it can be
// touched.
#include "engine/ui/canvas.h"
#include "game/levels/framework/level_popup.h"
#include "game/levels/framework/level_script.h"
#include "game/levels/framework/tap.h"
#include "game/shop/skeleton_anim_controller.h"

namespace game {

class GameController_Lv31 : public LevelScript {
  ENG_COMPONENT(GameController_Lv31)
 public:
  eng::Ref<eng::GameObject> Lady_Beauty;  // the made-over woman; the target; inactive at start
  eng::Ref<SkeletonAnimController> LadyAnim;
  eng::Ref<eng::GameObject> MayChayBo;  // the treadmill; a tap opens the panel
  eng::Ref<eng::GameObject> NutTang;    // speed up
  eng::Ref<eng::GameObject> NutGiam;    // slow down
  eng::Ref<eng::GameObject> PopUpBackGround;  // the panel as a whole
  eng::Ref<eng::GameObject> PopUp;            // the panel's body: a touch on it keeps it open
  eng::Ref<eng::Canvas> Canvas_BG_PopUp;      // the panel's backdrop, a world-space canvas
  eng::Ref<eng::GameObject> MaxSpeed;         // the maximum-speed lamp on the panel

  eng::Ref<Tap> Lady_Beauty_tap, MayChayBo_tap, NutTang_tap, NutGiam_tap;
  bool m_isMaxSpeed = false;
  bool m_isShowPopUp = false;
  bool m_isCompleted = false;

  void Reflect(eng::Fields& f) override;
  void Awake() override;
  void Update() override;

  void ClosePopUp();
  void DisableColliderWhenOpenPopUp() { popUp_.DisableColliderWhenOpenPopUp(); }
  void EnableColliderWhenClosePopUp() { popUp_.EnableColliderWhenClosePopUp(); }

 private:
  void OpenPopUp();
  void Run();

  LevelPopUp popUp_;
};

}  // namespace game
