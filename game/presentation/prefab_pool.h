#pragma once
// Copies of one template made ahead of need. Idle copies wait, inactive, under a holder object
// (so they do not wake); taking one moves it under a parent and activates it, and giving it back
// deactivates it and keeps it for the next taker.
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace game {

class PrefabPool {
 public:
  // HOLDER keeps the idle copies; it should be inactive.
  PrefabPool(std::string templatePath, eng::GameObject* holder);

  const std::string& TemplatePath() const { return templatePath_; }
  // Makes copies until COUNT are idle. A template that cannot be built is logged and makes none.
  void Prewarm(int count);
  // An idle copy (a new one when none is left) under PARENT, at its template's local placement;
  // null when the template cannot be built.
  eng::GameObject* Take(eng::GameObject* parent);
  void Return(eng::GameObject* copy);
  int IdleCount();

 private:
  eng::GameObject* Make();
  void DropDestroyed();

  std::string templatePath_;
  eng::Ref<eng::GameObject> holder_;
  std::vector<eng::Ref<eng::GameObject>> idle_;
  bool broken_ = false;  // logged once; not tried again
};

}  // namespace game
