/*
 * Registers the two probe components so that templates can create them by type name, and ties each
 * LoaderProbe member to the JSON key of the same name.
 */
#include "tests/engine/scene/loader_probes.h"

#include "engine/scene/component_registry.h"

namespace loader_test {

ENG_REGISTER_COMPONENT(LoaderProbe);
ENG_REGISTER_COMPONENT(LoaderMarker);

void LoaderProbe::Reflect(eng::Fields& f) {
  f("speed", speed);
  f("count", count);
  f("flag", flag);
  f("label", label);
  f("size", size);
  f("offset", offset);
  f("tint", tint);
  f("mood", mood);
  f("spawn", spawn);
  f("target", target);
  f("peer", peer);
  f("targets", targets);
}

}  // namespace loader_test
