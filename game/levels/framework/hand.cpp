/*
 * Makes hint pictures from templates on request and is reachable through InstanceSlot from Awake
 * until OnDestroy. Place logs an unset template or a TemplateError and returns nullptr, so callers
 * must test its result before using it.
 */
#include "game/levels/framework/hand.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/templates.h"

namespace game {

ENG_REGISTER_COMPONENT(Hand);

void Hand::Reflect(eng::Fields& f) {
  f("hand", hand);
  f("handPress", handPress);
  f("icon_phone_rotation", icon_phone_rotation);
  f("icon_phone_rotation_horizontally", icon_phone_rotation_horizontally);
  f("icon_phone_shake", icon_phone_shake);
  f("PointForHint", PointForHint);
}

void Hand::Awake() { InstanceSlot<Hand>::Register(this); }

void Hand::OnDestroy() {
  InstanceSlot<Hand>::Unregister(this);
}

eng::Vec3 Hand::IconPoint() const { return PointForHint ? PointForHint->GetTransform().Position() : eng::Vec3{}; }

eng::GameObject* Hand::Place(const eng::TemplateRef& picture, eng::GameObject& parent, eng::Vec3 at) const {
  if (picture.empty()) {
    eng::log::Error("Hand: a hint template is not set");
    return nullptr;
  }
  eng::GameObject* made = nullptr;
  try {
    made = GetEngine().Instantiate(picture.path, &parent);
  } catch (const eng::TemplateError& e) {
    eng::log::Error(e.what());
    return nullptr;
  }
  // Set once the object is under its parent, so the template's own position and rotation do not
  // show in the result.
  made->GetTransform().SetPosition(at);
  made->GetTransform().SetRotation(0);
  return made;
}

}  // namespace game
