/*
 * Start settles the lifetime and schedules the destruction; Play only starts the effect and does
 * not extend that time.
 */
#include "game/presentation/particle_recycler.h"

#include "engine/core/engine.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"

namespace game {

ENG_REGISTER_COMPONENT(ParticleRecycler);

void ParticleRecycler::Reflect(eng::Fields& f) {
  f("e", e);
  f("eMat", eMat);
  f("duration", duration);
}

void ParticleRecycler::Start() {
  // Exactly 0 means not set; a positive duration overrides the effect's own.
  if (duration == 0 && e) duration = e->Duration();
  GetEngine().Destroy(&Object(), duration);
}

void ParticleRecycler::Play() {
  if (e) e->Play();
}

}  // namespace game
