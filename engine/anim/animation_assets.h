#pragma once
// Makes the animation files named assets of an engine, each read on first use and shared:
// skeletons from content/assets/skeletons/NAME.json and animator controllers from
// content/assets/animators/NAME.json. Once the engine has a sprite provider, sprite names in
// these files are checked while loading. A malformed file throws AnimationFormatError naming the
// file and the element; a missing one reads as an unknown asset (nullptr).
#include "engine/anim/skeleton_loader.h"

namespace eng {

class Engine;

void InstallAnimationAssets(Engine& engine);

// The engine's sprites by name, or no lookup while it has no sprite provider.
SpriteLookup SpritesOf(Engine& engine);

}  // namespace eng
