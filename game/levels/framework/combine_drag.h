#pragma once
// Pieces that the player first moves alone and, once the level has joined them into a group
// (Target_Combine, which the level makes their parent, and IsCombine set on the pieces), that
// move the whole group by dragging any piece. Disable stops the group. The enabled flag never
// blocks these: they switch themselves on at creation and at every press.
//   Cart, MaiRapXiec  carry Target_Combine along with the piece before the join as well.
//   Cloud             moves the piece alone before the join.
//   HopNhac           as Cloud, but a combined press also enlarges the group when disabled
//                     (which then does not move).
// A piece joined while the finger still drags it is let go by the join: the rest of that drag
// moves nothing, so the group stays where the level put it.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "game/levels/framework/flag_property.h"

namespace game {

class CombineDrag : public eng::Component {
 public:
  eng::Ref<eng::GameObject> Target_Combine;
  eng::Vec3 startPos{}, offset{};      // pointer and offset for the piece
  eng::Vec3 startPos_1{}, offset_1{};  // and for Target_Combine
  bool isDrag = false;
  bool isCombine = false;
  bool disable = false;
  bool isActived = false;
  GAME_FLAG_PROPERTY(isDrag, IsDrag)
  GAME_FLAG_PROPERTY(isCombine, IsCombine)
  GAME_FLAG_PROPERTY(disable, Disable)
  GAME_FLAG_PROPERTY(isActived, IsActived)

  void Reflect(eng::Fields& f) override;
  void Awake() override;
  void OnPointerDown(const eng::PointerEvent& e) override;
  void OnPointerDrag(const eng::PointerEvent& e) override;
  void OnPointerUp(const eng::PointerEvent& e) override;

 protected:
  virtual bool CarriesGroupBeforeJoin() const { return false; }
  virtual bool PressesGroupWhenDisabled() const { return false; }

 private:
  void HoldGroup(const eng::PointerEvent& e);

  bool pressedAlone_ = false;  // the finger down now took the piece before the join
};

// The two pieces A and B become one group: they stop moving alone (IsCombine; a drag of either now
// moves GROUP) and FIRST then SECOND go under GROUP. Both components are switched off, which they
// undo at their next press.
void JoinPieces(CombineDrag& a, CombineDrag& b, eng::GameObject& first, eng::GameObject& second, eng::GameObject& group);
// The finished group alone takes a finger: its collider on, its pieces stopped (Disable) and every
// collider of theirs off.
void FinishGroup(eng::GameObject& group, CombineDrag& a, CombineDrag& b);

class Cart : public CombineDrag {
  ENG_COMPONENT(Cart)
 protected:
  bool CarriesGroupBeforeJoin() const override { return true; }
};

class Cloud : public CombineDrag {
  ENG_COMPONENT(Cloud)
};

class HopNhac : public CombineDrag {
  ENG_COMPONENT(HopNhac)
 protected:
  bool PressesGroupWhenDisabled() const override { return true; }
};

class MaiRapXiec : public CombineDrag {
  ENG_COMPONENT(MaiRapXiec)
 protected:
  bool CarriesGroupBeforeJoin() const override { return true; }
};

}  // namespace game
