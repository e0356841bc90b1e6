#pragma once
// A self-removing particle effect: its object is destroyed duration seconds after its first
// frame (the effect's own cycle length when duration is 0).
#include "engine/core/component.h"
#include "engine/fx/particle_system.h"

namespace game {

class ParticleRecycler : public eng::Component {
  ENG_COMPONENT(ParticleRecycler)
 public:
  eng::Ref<eng::ParticleSystem> e;
  eng::Ref<eng::ParticleSystem> eMat;
  float duration = 0;

  void Reflect(eng::Fields& f) override;
  void Start() override;

  void Play();
};

}  // namespace game
