/*
 * Makes the woman run once two things hold together: m_isMaxSpeed is set and the panel is closed.
 * A tap on the treadmill opens popUp_, the two buttons set and clear the flag, and a press outside
 * closes the panel. Update then calls Run once, which brings in Lady_Beauty, whose tap passes the
 * level.
 */
#include "game/levels/main/level_31.h"

#include "engine/core/game_object.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"

namespace game {

ENG_REGISTER_COMPONENT(GameController_Lv31);

void GameController_Lv31::Reflect(eng::Fields& f) {
  LevelScript::Reflect(f);
  f("target_img", target_spr)("Lady_Beauty", Lady_Beauty)("LadyAnim", LadyAnim)("MayChayBo", MayChayBo)("NutTang", NutTang)(
      "NutGiam", NutGiam)("PopUpBackGround", PopUpBackGround)("PopUp", PopUp)("Canvas_BG_PopUp", Canvas_BG_PopUp)(
      "MaxSpeed", MaxSpeed);
}

void GameController_Lv31::Awake() {
  Lady_Beauty_tap.Reset(level_script::ComponentOf<Tap>(Lady_Beauty));
  MayChayBo_tap.Reset(level_script::ComponentOf<Tap>(MayChayBo));
  NutTang_tap.Reset(level_script::ComponentOf<Tap>(NutTang));
  NutGiam_tap.Reset(level_script::ComponentOf<Tap>(NutGiam));
  popUp_.panel = PopUpBackGround;
  popUp_.own = {PopUp, NutGiam, NutTang};
  popUp_.behind = {Lady_Beauty, MayChayBo};
}

void GameController_Lv31::Update() {
  if (!level_script::Found({{"MayChayBo", MayChayBo}, {"PopUpBackGround", PopUpBackGround}, {"MaxSpeed", MaxSpeed},
                            {MayChayBo_tap}, {NutTang_tap}, {NutGiam_tap}}))
    return;
  if (MayChayBo_tap->IsTap()) OpenPopUp();
  if (NutTang_tap->IsTap()) {
    NutTang_tap->SetIsTap(false);
    MaxSpeed->SetActive(true);
    m_isMaxSpeed = true;
  }
  // Comes after the speed-up button, so if both are tapped in one frame the slow-down wins and no
  // run starts.
  if (NutGiam_tap->IsTap()) {
    NutGiam_tap->SetIsTap(false);
    MaxSpeed->SetActive(false);
    m_isMaxSpeed = false;
  } else if (m_isMaxSpeed && !m_isShowPopUp && level_script::FirstTime(m_isCompleted)) {
    Run();
  }
  // Comes after the run check above, so the run starts on the Update after the one that closes the
  // panel.
  if (m_isShowPopUp && popUp_.PressedOutside(GetEngine())) ClosePopUp();
  if (Lady_Beauty_tap && Lady_Beauty_tap->IsTap()) PassOnce(Lady_Beauty.Get());
}

void GameController_Lv31::OpenPopUp() {
  popUp_.Open();
  // Left set, the tap would open the panel again on the next Update.
  MayChayBo_tap->SetIsTap(false);
  m_isShowPopUp = true;
}

void GameController_Lv31::ClosePopUp() {
  popUp_.Close();
  m_isShowPopUp = false;
}

// Full speed: the treadmill takes no more taps, she runs, and the made-over woman steps out.
void GameController_Lv31::Run() {
  level_script::SetColliders(MayChayBo.Get(), false);
  level_script::PlayThenShow(LadyAnim, "After1", "After2", false, Lady_Beauty);
}

}  // namespace game
