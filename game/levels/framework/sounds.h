#pragma once
// The tap and found sounds every gesture of a level plays. One per stage scene; the last one
// created is Instance(). Clips are names of the game's sounds, played through the sound slot,
// which honours the sound setting.
#include <string>

#include "engine/core/component.h"
#include "game/core/instance_slot.h"

namespace game {

class Sounds : public eng::Component {
  ENG_COMPONENT(Sounds)
 public:
  static Sounds* Instance() { return InstanceSlot<Sounds>::Get(); }

  std::string tapSfx;
  std::string foundSfx;

  void Reflect(eng::Fields& f) override;
  void Awake() override;
  void OnDestroy() override;

  void playTapSfx();
  // The found sound comes with the success haptic.
  void playFoundSfx();
};

// The tap sound of the scene's Sounds, when there is one.
void PlayTapSfx();

}  // namespace game
