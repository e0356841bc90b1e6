#pragma once
// The state machine an Animator runs (docs/skeleton-format.md, "Animator controllers"): named
// states, each playing a clip with a loop flag and a speed, and transitions that fire on a
// trigger, at an exit time (a fraction of the state's clip), or when both hold. A controller is
// an asset (content/assets/animators/NAME.json) or written inline in a template's field.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/anim/json_cursor.h"
#include "engine/assets/asset_library.h"
#include "engine/scene/fields.h"

namespace eng {

struct AnimatorTransition {
  int to = 0;                // state index
  std::string trigger;       // "" when none is needed
  bool hasExitTime = false;
  float exitTime = 1;        // normalized time of the state (1: the end of its clip)
};

struct AnimatorState {
  std::string name;
  int clip = -1;  // index into clips; -1 for a state that animates nothing
  bool loop = false;
  float speed = 1;
  std::vector<AnimatorTransition> transitions;
};

class AnimatorController {
 public:
  static constexpr std::string_view kAssetKind = "animator controller";

  std::string name;
  std::vector<AnimationClip> clips;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> anyState;  // checked before the current state's own
  int entry = 0;

  int FindState(std::string_view stateName) const;
  // Seconds in one pass of the state's clip (0 for an empty state).
  float Length(const AnimatorState& state) const;
};

std::shared_ptr<AnimatorController> ReadAnimatorController(const Json& json, std::string name, std::string file,
                                                           const SpriteLookup& lookup);

// A controller field: an asset name, or a controller written inline as an object.
struct AnimatorControllerRef : AssetRef<AnimatorController> {};

template <>
struct FieldCodec<AnimatorControllerRef> {
  static void Read(const Json& j, AnimatorControllerRef& ref, BindContext& ctx);
};

}  // namespace eng
