#pragma once
// A keyframed clip for the Animator: tracks that drive properties of the animator's object and
// of objects below it, named by path ("" or "." for the object itself, "Lid/Handle" below it).
// Properties: position (world), localPosition, rotation (local, degrees), scale (local), color
// and alpha (of the Renderable on that object), sprite (of its SpriteRenderer) and active.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/keyframes.h"
#include "engine/anim/skeleton_loader.h"

namespace eng {

struct Sprite;

struct SpriteKey {
  std::string name;
  std::shared_ptr<Sprite> sprite;  // null when no sprite manifest was at hand while loading
};

struct ClipTrack {
  enum class Property { Position, LocalPosition, Rotation, Scale, Color, Alpha, Sprite, Active };

  std::string path;
  Property property = Property::Position;
  // One of these holds the keys, by property: vectors for position, localPosition, scale and
  // rotation (in x); colors for color and alpha (in a); sprites; flags for active.
  Keyframes<Vec3> vectors;
  Keyframes<Color> colors;
  Keyframes<SpriteKey> sprites;
  Keyframes<bool> flags;
  bool setsZ = false;  // vector keys wrote a z; otherwise the object's z is kept
};

struct AnimationClip {
  std::string name;
  float length = 0;  // seconds
  std::vector<ClipTrack> tracks;
};

// Reads a clip: {"length": seconds (default: the last key), "tracks": {PATH: {PROPERTY: [keys]}}}
// where each key is {"t": seconds, "v": value, "curve": ...}.
AnimationClip ReadAnimationClip(const JsonCursor& json, std::string name, const SpriteLookup& lookup);

}  // namespace eng
