#pragma once
// A dollar bill of level 3 that comes to the front when pressed: any press on its object, on or
// off, draws the bill `dolar` at sorting order 2, over the other bills.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"

namespace game {

class Dolar : public eng::Component {
  ENG_COMPONENT(Dolar)
 public:
  static constexpr int kFrontOrder = 2;

  eng::Ref<eng::GameObject> dolar;
  eng::Ref<eng::SpriteRenderer> Dolar_sr;

  void Reflect(eng::Fields& f) override;
  void Awake() override;
  void OnPointerDown(const eng::PointerEvent& e) override;
};

}  // namespace game
