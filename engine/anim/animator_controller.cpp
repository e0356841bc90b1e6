/*
 * Builds an AnimatorController from JSON and answers lookups on it. Names are resolved to indexes
 * while reading, which fixes the order: clips, then the state names, then the state bodies, then
 * anyState and entry. Names that do not resolve are reported through Fail on the cursor holding
 * them. An Animator field can refer to a controller asset or hold a controller written inline,
 * which goes through the same reader.
 */
#include "engine/anim/animator_controller.h"

#include <algorithm>

#include "engine/anim/animation_assets.h"

namespace eng {

namespace {

class ControllerReader {
 public:
  ControllerReader(AnimatorController& controller, const SpriteLookup& lookup) : c_(controller), lookup_(lookup) {}

  void Read(const JsonCursor& root) {
    root.AllowKeys({"entry", "clips", "states", "anyState"});
    if (root.Has("clips"))
      root.Member("clips").ForEachMember([&](const std::string& clipName, const JsonCursor& json) {
        c_.clips.push_back(ReadAnimationClip(json, clipName, lookup_));
      });
    const JsonCursor states = root.Member("states");
    if (states.Size() == 0) states.Fail("a controller needs at least one state");
    // Names first, so transitions may point at states written after them.
    states.ForEachMember([&](const std::string& stateName, const JsonCursor&) {
      AnimatorState state;
      state.name = stateName;
      c_.states.push_back(std::move(state));
    });
    // The second pass adds no states, so the reference handed to ReadState stays valid and the
    // indexes it stores are final.
    states.ForEachMember([&](const std::string& stateName, const JsonCursor& json) {
      ReadState(c_.states[c_.FindState(stateName)], json);
    });
    if (root.Has("anyState")) c_.anyState = ReadTransitions(root.Member("anyState"));
    if (root.Has("entry")) {
      const JsonCursor entry = root.Member("entry");
      c_.entry = StateIndex(entry, entry.AsString());
    } else if (c_.states.size() > 1) {
      root.Fail("name the \"entry\" state: there is more than one");
    }
  }

 private:
  void ReadState(AnimatorState& state, const JsonCursor& json) {
    json.AllowKeys({"clip", "loop", "speed", "transitions"});
    // There are three cases. A named clip must exist. An explicit null skips the lookup and leaves
    // the clip field as constructed. A missing key tries the state's own name and accepts finding
    // nothing.
    if (json.Has("clip") && !json.Member("clip").Raw().is_null()) {
      const JsonCursor clip = json.Member("clip");
      state.clip = ClipIndex(clip.AsString());
      if (state.clip < 0) clip.Fail("no clip \"" + clip.AsString() + "\"");
    } else if (!json.Has("clip")) {
      state.clip = ClipIndex(state.name);  // a clip of the state's own name, if there is one
    }
    state.loop = json.Bool("loop", false);
    state.speed = json.Number("speed", 1);
    if (json.Has("transitions")) state.transitions = ReadTransitions(json.Member("transitions"));
  }

  std::vector<AnimatorTransition> ReadTransitions(const JsonCursor& list) {
    std::vector<AnimatorTransition> out;
    list.ForEachItem([&](size_t, const JsonCursor& json) {
      json.AllowKeys({"to", "trigger", "exitTime"});
      AnimatorTransition t;
      const JsonCursor to = json.Member("to");
      t.to = StateIndex(to, to.AsString());
      t.trigger = json.String("trigger", "");
      if (json.Has("exitTime")) {
        const JsonCursor exit = json.Member("exitTime");
        // true means the end of the clip, fraction 1, and false means no exit time, so the 1
        // stored with it is not used. A number is a fraction: 0.75 of a 2 second clip is 1.5
        // seconds.
        t.hasExitTime = exit.Raw().is_boolean() ? exit.AsBool() : true;
        t.exitTime = exit.Raw().is_boolean() ? 1.0f : exit.AsNumber();
        if (t.exitTime < 0) exit.Fail("an exit time is a fraction of the clip, never negative");
      }
      // Checked after exitTime is read, so that an exitTime of false without a trigger is rejected
      // too.
      if (t.trigger.empty() && !t.hasExitTime) json.Fail("a transition needs a trigger, an exit time or both");
      out.push_back(std::move(t));
    });
    return out;
  }

  // Returns -1 for no match and leaves the decision to ReadState, which fails for a named clip but
  // not for the state's own name.
  int ClipIndex(std::string_view clipName) const {
    auto it = std::find_if(c_.clips.begin(), c_.clips.end(), [&](const AnimationClip& c) { return c.name == clipName; });
    return it == c_.clips.end() ? -1 : static_cast<int>(it - c_.clips.begin());
  }

  // The cursor is passed along so that the failure points at the place in the JSON where the name
  // was written.
  int StateIndex(const JsonCursor& where, const std::string& stateName) const {
    int i = c_.FindState(stateName);
    if (i < 0) where.Fail("no state \"" + stateName + "\"");
    return i;
  }

  AnimatorController& c_;
  const SpriteLookup& lookup_;
};

}  // namespace

int AnimatorController::FindState(std::string_view stateName) const {
  auto it = std::find_if(states.begin(), states.end(), [&](const AnimatorState& s) { return s.name == stateName; });
  return it == states.end() ? -1 : static_cast<int>(it - states.begin());
}

float AnimatorController::Length(const AnimatorState& state) const {
  // Callers rely on 0 here for a state without a clip: Animator turns it into a normalized time of
  // 1.
  return state.clip < 0 ? 0.0f : clips[state.clip].length;
}

std::shared_ptr<AnimatorController> ReadAnimatorController(const Json& json, std::string name, std::string file,
                                                           const SpriteLookup& lookup) {
  auto controller = std::make_shared<AnimatorController>();
  controller->name = std::move(name);
  // The reader holds references to the controller and the lookup, so it is used up within this
  // statement.
  ControllerReader(*controller, lookup).Read(JsonCursor(json, std::move(file)));
  return controller;
}

void FieldCodec<AnimatorControllerRef>::Read(const Json& j, AnimatorControllerRef& ref, BindContext& ctx) {
  // Anything but an object is left to the general asset codec. An object is read in place into a
  // new controller, and the name is cleared so the reference does not keep that of an earlier
  // asset.
  if (!j.is_object()) {
    FieldCodec<AssetRef<AnimatorController>>::Read(j, ref, ctx);
    return;
  }
  ref.name.clear();
  ref.asset = ReadAnimatorController(j, "", "inline controller", SpritesOf(ctx.GetEngine()));
}

}  // namespace eng
