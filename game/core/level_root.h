#pragma once
// The component on the root of every level template, which the stage flow drives: SetUp when
// the level has been placed, StartLevel one frame later, when play begins.
#include "engine/core/component.h"

namespace game {

class LevelRoot : public eng::Component {
 public:
  virtual void SetUp() {}
  virtual void StartLevel() {}
};

}  // namespace game
