#pragma once
// Behaviour attached to a game object. The engine calls the lifecycle hooks in this order:
// Awake (when the object first becomes active), OnEnable, Start (before the component's first
// Update), Update and LateUpdate every frame while enabled and active, OnDisable, OnDestroy.
// Pointer handlers are delivered whether or not the component is enabled; each handler decides.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace eng {

class Engine;
class GameObject;
class Transform;
class Fields;
class Collider;
class Co;

// Identifies a running coroutine for StopCoroutine; 0 is none.
using CoroutineId = unsigned long long;

// A pointer (mouse button or finger) as seen by the object it pressed.
struct PointerEvent {
  int pointerId = 0;       // 0 for the primary mouse button or the first finger
  Vec2 screenPosition{};   // pixels in the design resolution, origin top-left
  Vec3 worldPosition{};    // through the game camera, z on the camera plane
};

class Component : public Tracked {
 public:
  Component() = default;
  ~Component() override = default;

  GameObject& Object() const { return *object_; }
  Transform& GetTransform() const;
  Engine& GetEngine() const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on an object that is active in the hierarchy.
  bool IsActiveAndEnabled() const;

  // The registered type name, as written in templates.
  virtual std::string_view TypeName() const = 0;

  // Declares the fields that templates may set: f("speed", speed); ...
  virtual void Reflect(Fields&) {}

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerDrag(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}

  // The application went to the background (true) or came back (false).
  virtual void OnApplicationPause(bool) {}

  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}
  virtual void OnCollisionEnter(Collider&) {}
  virtual void OnCollisionExit(Collider&) {}

  // Timed sequences owned by this component: they stop when it is destroyed or its object is
  // deactivated, and on StopCoroutine / StopAllCoroutines.
  CoroutineId StartCoroutine(Co routine);
  void StopCoroutine(CoroutineId id);
  void StopAllCoroutines();

  // Delayed and repeating calls owned by this component, cancelled together by CancelInvoke()
  // or by name; destroyed components cancel theirs. Times are game seconds.
  void Invoke(std::string name, std::function<void()> call, float delay);
  void InvokeRepeating(std::string name, std::function<void()> call, float delay, float interval);
  void CancelInvoke();
  void CancelInvoke(std::string_view name);
  bool IsInvoking(std::string_view name) const;

  // Shorthands used all over the game code.
  template <class T> T* GetComponent() const;

 private:
  friend class GameObject;
  friend class Engine;

  GameObject* object_ = nullptr;
  size_t engineSlot_ = SIZE_MAX;  // index in the engine's list of live components, while in it
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool destroyed_ = false;  // destruction requested; torn down at the end of the frame
};

}  // namespace eng

// Gives a component class its registered type name. Place inside the class body.
#define ENG_COMPONENT(Type)                                          \
 public:                                                             \
  static constexpr std::string_view kTypeName = #Type;               \
  std::string_view TypeName() const override { return kTypeName; } \
                                                                     \
 private:
