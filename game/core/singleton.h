#pragma once
// Base of the single-instance components of a scene: the first one created registers itself as
// Instance(); later copies destroy their own object. Unregisters on destruction.
#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace game {

template <class T>
class Singleton : public eng::Component {
 public:
  static T* Instance() { return instance_; }
  static bool HasInstance() { return instance_ != nullptr; }

  // Removes this component's object from the game.
  void Destroy() { GetEngine().Destroy(&Object()); }

  void Awake() override {
    if (instance_ && instance_ != this) {
      GetEngine().Destroy(&Object());
      return;
    }
    instance_ = static_cast<T*>(this);
    OnSingletonAwake();
  }
  void OnDestroy() override {
    if (instance_ == this) instance_ = nullptr;
  }

 protected:
  // The creation step of the registered instance.
  virtual void OnSingletonAwake() {}

 private:
  static inline T* instance_ = nullptr;
};

}  // namespace game
