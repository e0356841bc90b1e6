#pragma once
// The hint hands and phone icons of the stage scene: templates that the level root's hint and the
// level scripts' own tutorial hands are made from, and the point where phone icons appear.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/scene/fields.h"
#include "game/core/instance_slot.h"

namespace game {

class Hand : public eng::Component {
  ENG_COMPONENT(Hand)
 public:
  static Hand* Instance() { return InstanceSlot<Hand>::Get(); }

  eng::TemplateRef hand;        // pointing hand
  eng::TemplateRef handPress;   // pressing hand
  eng::TemplateRef icon_phone_rotation;
  eng::TemplateRef icon_phone_rotation_horizontally;
  eng::TemplateRef icon_phone_shake;
  eng::Ref<eng::GameObject> PointForHint;

  void Reflect(eng::Fields& f) override;
  void Awake() override;
  void OnDestroy() override;

  // Where phone icons appear: PointForHint, or the world origin without one.
  eng::Vec3 IconPoint() const;
  // An instance of PICTURE under PARENT at the world point AT, unrotated; nullptr when the
  // template is not set (logged).
  eng::GameObject* Place(const eng::TemplateRef& picture, eng::GameObject& parent, eng::Vec3 at) const;
};

}  // namespace game
