#pragma once
// Starts an animator once, before the first frame: plays a state from its beginning and sets a
// trigger. The animator keeps its state while its object is disabled.
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/component.h"

namespace game {

class QuickAnimPlayer : public eng::Component {
  ENG_COMPONENT(QuickAnimPlayer)
 public:
  eng::Ref<eng::Animator> anim;  // the one on this object when not set
  std::string animName;
  std::string triggerName;

  void Reflect(eng::Fields& f) override;
  void Start() override;
};

}  // namespace game
