#pragma once
// Weak references to engine-owned things. A Ref reads as null once its target is destroyed, so a
// tween, a coroutine or a level field never touches freed memory.
#include <memory>

namespace eng {

// Base of everything a Ref may point at. The token dies with the object.
class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked() = default;

  std::weak_ptr<const void> LifeToken() const { return life_; }
  bool IsAlive() const { return life_ != nullptr; }

 protected:
  // Called when the object is torn down; every Ref to it reads as null from then on.
  void EndLife() { life_.reset(); }

 private:
  std::shared_ptr<const char> life_ = std::make_shared<const char>(0);
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) { Reset(target); }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) { Reset(other.Get()); }

  void Reset(T* target = nullptr) {
    ptr_ = target;
    life_ = target ? static_cast<const Tracked*>(target)->LifeToken() : std::weak_ptr<const void>{};
  }
  T* Get() const { return (ptr_ && !life_.expired()) ? ptr_ : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  operator T*() const { return Get(); }
  bool operator==(const Ref& o) const { return Get() == o.Get(); }
  bool operator==(const T* o) const { return Get() == o; }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<const void> life_;
};

}  // namespace eng
