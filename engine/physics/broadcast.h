#pragma once
// Delivers one message to every component of an object, enabled or not (each handler decides
// whether it listens), as long as the object stays alive, active and not marked for destruction.
// Components added by a handler wait for the next message.
#include <vector>

#include "engine/core/game_object.h"

namespace eng {

template <class Call>
void Broadcast(GameObject& object, Call&& call) {
  Ref<GameObject> receiver(&object);
  std::vector<Ref<Component>> components;
  for (Component* c : object.GetComponents<Component>()) components.emplace_back(c);
  for (Ref<Component>& c : components) {
    if (!receiver || receiver->IsDestroyed() || !receiver->ActiveInHierarchy()) return;
    if (c) call(*c);
  }
}

}  // namespace eng
