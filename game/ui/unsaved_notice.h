#pragma once
// A line on the start-up screen telling the player that this session's progress will not be kept:
// the store could not be written (a read-only file, folder or mount, or another program holding
// it). The start-up screen comes once per launch, so the player is told once; the log says why.
#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace game {

class UnsavedNotice : public eng::Component {
  ENG_COMPONENT(UnsavedNotice)
 public:
  eng::Ref<eng::GameObject> notice;  // hidden in the template; shown only then

  void Reflect(eng::Fields& f) override;
  void Awake() override;
};

}  // namespace game
