#pragma once
// Target finding, the one way a level ends. Level scripts lay out the goal icons of the in-game
// bar (one, two or three pictures) before their first frame and report each find: a green ring
// fills over the found object, then carries it into its goal icon, which turns yellow. After the
// last find the goal icons move onto the win screen and the stage flow's End runs with a win,
// about 2.5 s after the find. The goal icons and win-screen places are scene references of the
// in-game interface; without them the rings still fill and fly and the level still ends.
#include <initializer_list>

#include "engine/assets/asset_library.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite.h"
#include "engine/scene/fields.h"
#include "game/core/instance_slot.h"

namespace eng {
class ParticleSystem;
}

namespace game {

class TargetController : public eng::Component {
  ENG_COMPONENT(TargetController)
 public:
  static TargetController* Instance() { return InstanceSlot<TargetController>::Get(); }

  static constexpr float kFlightDelay = 1.5f;       // after a find, the ring sets off
  static constexpr float kSecondFlightDelay = 1.4f; // the flight LevelPass schedules itself
  static constexpr float kFinishDelay = 2.5f;       // from FinishLevel_2/_3 to the hand-over

  // ---- Scene references ---------------------------------------------------------------------
  eng::Ref<eng::GameObject> result;    // the win screen's result node
  eng::Ref<eng::GameObject> InGame;    // the in-game interface node the goal icons are made under
  eng::Ref<eng::GameObject> Top;       // the top row of the in-game bar, hidden on the last find
  eng::Ref<eng::GameObject> Rings;     // the world node the rings are made under (else the scene)
  eng::AssetRef<eng::Sprite> targetCircle;  // frame picture of the goal icons on the win screen
  eng::TemplateRef ObjectToFindPref;   // goal icon of two- and three-target levels
  eng::TemplateRef Circle_Green_Pref;  // the ring
  eng::Ref<eng::GameObject> target;    // frame of the single goal icon; its parent holds it
  eng::Ref<eng::GameObject> targetPos;
  eng::Ref<eng::GameObject> ObjectPos_2_1, ObjectPos_2_2;
  eng::Ref<eng::GameObject> targetPos_1, targetPos_2;
  eng::Ref<eng::GameObject> ObjectPos_3_1, ObjectPos_3_2, ObjectPos_3_3;
  eng::Ref<eng::GameObject> CircleFinishPos_1, CircleFinishPos_2, CircleFinishPos_3;
  float Circle_Duration = 0.5f;

  // ---- Run time -----------------------------------------------------------------------------
  eng::Ref<eng::GameObject> Object_1, Object_2, Object_3;
  eng::Ref<eng::GameObject> Circle_1, Circle_2, Circle_3;

  void Reflect(eng::Fields& f) override;
  void Awake() override;
  void OnDestroy() override;

  // ---- What level scripts call ----------------------------------------------------------------
  void ChangeObjectToFind(const eng::AssetRef<eng::Sprite>& target_spr);
  void ChangeObjectToFind_2(const eng::AssetRef<eng::Sprite>& target_spr_1, const eng::AssetRef<eng::Sprite>& target_spr_2);
  void ChangeObjectToFind_3(const eng::AssetRef<eng::Sprite>& target_spr_1, const eng::AssetRef<eng::Sprite>& target_spr_2,
                            const eng::AssetRef<eng::Sprite>& target_spr_3);
  // The single target found (levels pass one object as both TARGET and TAGET_TO_MOVE).
  void LevelPass(eng::GameObject* target, eng::ParticleSystem* e, eng::GameObject* tagetToMove);
  void FoundTarget1(eng::GameObject* target, eng::ParticleSystem* e);
  void FoundTarget2(eng::GameObject* target, eng::ParticleSystem* e);
  void FoundTarget3(eng::GameObject* target, eng::ParticleSystem* e);
  void FinishLevel_2();
  void FinishLevel_3();
  // The two objects are at most DIS apart in the x-y plane.
  static bool CheckDistance(const eng::GameObject* obj1, const eng::GameObject* obj2, float dis);
  // Removes the rings and the flights still waiting (a hand-over already waiting stays).
  void DestroyCircle();

  // ---- Steps, named for the scene's reference -------------------------------------------------
  void SetUp(int SoVatCanTim);
  void targetChange();
  void targetChange_2();
  void targetChange_3();

  // This visit's win has been handed to the stage flow.
  bool WinHandedOver() const { return winHandedOver_; }

 private:
  // Finds go into goal icon 1, 2 or 3 of a multi-target level, or the single one.
  enum class Goal { Single = 0, First = 1, Second = 2, Third = 3 };
  // What a goal icon's hand-over moves and recolours, and where it goes on the win screen.
  struct WonIcon {
    eng::GameObject* icon;
    eng::GameObject* frame;
    eng::GameObject* place;
  };

  // Lays out one goal icon per picture (1 to 3); the pictures are set only when every one is given.
  void ChangeObjectsToFind(std::initializer_list<const eng::AssetRef<eng::Sprite>*> pictures);
  void FinishLevel(int count);
  WonIcon Won(Goal goal, eng::GameObject* place) const;
  // Moves ICONS onto the win screen, each to its place and to SCALE times its size (kept when 0),
  // and ends the level with a win.
  void HandOver(std::initializer_list<WonIcon> icons, float scale);
  void HideTop();
  void DestroyIcons();
  eng::GameObject* SingleHolder() const;
  eng::GameObject* IconFor(Goal goal) const;
  eng::GameObject* FrameOf(Goal goal) const;
  eng::Ref<eng::GameObject>& RingSlot(Goal goal);
  eng::GameObject* MakeIcon(eng::GameObject* at);
  void SetUpCircle(Goal goal, eng::GameObject* found, eng::ParticleSystem* e);
  void WaitMoveToTarget(float timeWait, eng::GameObject* obj, Goal goal);
  void MoveToTarget(eng::GameObject* obj, Goal goal);
  void Landed(eng::GameObject* obj, Goal goal);
  // Puts ICON after the result node of the win screen, where it was on screen.
  void MoveNextToResult(eng::GameObject& icon);
  void ShowAsWon(eng::GameObject* frame);
  void EndWithWin();

  bool winHandedOver_ = false;
};

}  // namespace game
