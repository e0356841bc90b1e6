#pragma once
// Level 14's letters. A loose letter rides 1.5 units above the finger while held and stays where
// it is dropped. The D carries the word with it: the word keeps its place beside the D however
// the D was taken. Press and release are taken whether or not the component is enabled.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "game/levels/framework/flag_property.h"

namespace game {

class Letter : public eng::Component {
  ENG_COMPONENT(Letter)
 public:
  static constexpr float kLift = 1.5f;

  bool isDrag = false;
  bool isActived = false;  // pressed at least once
  GAME_FLAG_PROPERTY(isDrag, IsDrag)
  GAME_FLAG_PROPERTY(isActived, IsActived)

  void OnPointerDown(const eng::PointerEvent& e) override;
  void OnPointerDrag(const eng::PointerEvent& e) override;
  void OnPointerUp(const eng::PointerEvent& e) override;
};

class LetterD : public Letter {
  ENG_COMPONENT(LetterD)
 public:
  eng::Ref<eng::GameObject> Daily;  // the word, which travels with the D
  eng::Vec3 offset{};               // the D's position less the word's, at the press
  // Where the D may go, so that the word beside it stays on the stage.
  eng::Vec2 areaMin{-1e9f, -1e9f}, areaMax{1e9f, 1e9f};

  void Reflect(eng::Fields& f) override;
  void OnPointerDown(const eng::PointerEvent& e) override;
  void OnPointerDrag(const eng::PointerEvent& e) override;
};

}  // namespace game
