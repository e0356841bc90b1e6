#pragma once
// Sound effects as the game's flows request them; the sound controller registers itself and
// honours the sound setting.
#include <string>

#include "game/core/instance_slot.h"

namespace game {

class SoundEffects {
 public:
  virtual ~SoundEffects() = default;
  virtual void PlaySingle(const std::string& clip, float pitch = 1, bool loop = false, float volume = 1) = 0;
};
using Sfx = InstanceSlot<SoundEffects>;

}  // namespace game
