#pragma once
// Base of the single-instance components of a scene: the first one created registers itself as
// Instance(); later copies destroy their own object. Unregisters on destruction.
#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "game/core/instance_slot.h"

namespace game {

template <class T>
class Singleton : public eng::Component {
 public:
  static T* Instance() { return InstanceSlot<T>::Get(); }
  static bool HasInstance() { return Instance() != nullptr; }

  // Removes this component's object from the game.
  void Destroy() { GetEngine().Destroy(&Object()); }

  void Awake() override {
    if (Instance() && Instance() != this) {
      GetEngine().Destroy(&Object());
      return;
    }
    InstanceSlot<T>::Register(static_cast<T*>(this));
    OnSingletonAwake();
  }
  void OnDestroy() override { InstanceSlot<T>::Unregister(static_cast<T*>(this)); }

 protected:
  // The creation step of the registered instance.
  virtual void OnSingletonAwake() {}
};

}  // namespace game
