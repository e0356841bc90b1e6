#pragma once
// Pieces that the player first drags alone and that, once their level has joined them to a group
// (IsCombine set, the piece put under the group's node), drag the whole group instead: pieces
// join one by one and never come off, so taking any joined piece moves everything joined. A press
// always switches the piece back on; the level switches a piece off to let go of the drag its
// join happened in, as the drag moves only while the piece is on. Whatever moves, the piece under
// the finger stays inside the play area, so it can always be taken again.
//   Drag_Lv46  keeps the point where the finger took the piece (or, joined, the group node
//              Object_Combine) under the finger, and enlarges what it moves while pressed.
//   DragLv50   floats the piece a unit above the finger; joined, it moves its parent, the piece
//              that holds it, there instead. Its press enlarges nothing.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "game/levels/framework/flag_property.h"

namespace game {

class GroupDrag : public eng::Component {
 public:
  eng::Vec2 startPos{}, offset{};      // the pointer at the press, and the piece's place from it
  eng::Vec2 startPos_1{}, offset_1{};  // the same for what a joined piece moves
  bool isDrag = false;
  bool isCombine = false;  // joined to the group
  bool isActived = false;  // pressed at least once
  GAME_FLAG_PROPERTY(isDrag, IsDrag)
  GAME_FLAG_PROPERTY(isCombine, IsCombine)
  GAME_FLAG_PROPERTY(isActived, IsActived)

  void Reflect(eng::Fields& f) override;
  void Awake() override;
  void OnPointerDown(const eng::PointerEvent& e) override;
  void OnPointerDrag(const eng::PointerEvent& e) override;
  void OnPointerUp(const eng::PointerEvent& e) override;

 protected:
  // What a drag of the joined piece moves; nullptr moves nothing.
  virtual eng::GameObject* Group() const = 0;
  // Where what the drag moves goes for the pointer at POINTER, HELD being its place from the
  // pointer at the press.
  virtual eng::Vec2 HeldAt(eng::Vec2 pointer, eng::Vec2 held) const = 0;
  virtual bool EnlargesOnPress() const = 0;

 private:
  // MOVED goes to AT (depth 0), held back so that this piece stays inside the play area.
  void MoveKeepingInPlay(eng::GameObject& moved, eng::Vec2 at);
};

class Drag_Lv46 : public GroupDrag {
  ENG_COMPONENT(Drag_Lv46)
 public:
  eng::Ref<eng::GameObject> Object_Combine;  // the assembly's group node

  void Reflect(eng::Fields& f) override;

 protected:
  eng::GameObject* Group() const override { return Object_Combine.Get(); }
  eng::Vec2 HeldAt(eng::Vec2 pointer, eng::Vec2 held) const override { return pointer + held; }
  bool EnlargesOnPress() const override { return true; }
};

class DragLv50 : public GroupDrag {
  ENG_COMPONENT(DragLv50)
 public:
  static constexpr float kLift = 1.0f;  // the star floats this far above the finger

 protected:
  eng::GameObject* Group() const override { return Object().Parent(); }
  eng::Vec2 HeldAt(eng::Vec2 pointer, eng::Vec2) const override { return {pointer.x, pointer.y + kLift}; }
  bool EnlargesOnPress() const override { return false; }
};

}  // namespace game
