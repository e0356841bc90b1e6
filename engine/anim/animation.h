#pragma once
// A named skeletal animation: keyed timelines for bones (rotate, translate, scale), for slots
// (attachment, colour, alpha), for the draw order, and events. Bone values are relative to the
// setup pose (rotate and translate add to it, scale multiplies it); slot colours replace it.
// Before its first key a continuous timeline holds its first value, while attachment and draw
// order timelines leave the pose as they found it.
#include <string>
#include <vector>

#include "engine/anim/keyframes.h"
#include "engine/anim/skeleton_pose.h"

namespace eng {

// A moment an animation announces (a footstep, a laugh), with optional payloads.
struct AnimationEvent {
  float time = 0;
  std::string name;
  int intValue = 0;
  float floatValue = 0;
  std::string stringValue;
};

class Animation {
 public:
  struct BoneTimeline {
    enum class Property { Rotate, Translate, Scale };
    int bone = 0;
    Property property = Property::Rotate;
    Keyframes<Vec2> keys;  // rotate keeps the angle in x
  };
  struct SlotTimeline {
    enum class Property { Color, Alpha };
    int slot = 0;
    Property property = Property::Color;
    Keyframes<Color> keys;  // alpha keeps its value in a
  };
  struct AttachmentTimeline {
    int slot = 0;
    Keyframes<int> keys;  // attachment name indices, -1 hides
  };

  std::string name;
  float duration = 0;  // seconds
  std::vector<BoneTimeline> bones;
  std::vector<SlotTimeline> slots;
  std::vector<AttachmentTimeline> attachments;
  Keyframes<std::vector<int>> drawOrder;  // whole orders, back to front
  std::vector<AnimationEvent> events;     // in time order

  // Writes this animation's values at TIME into POSE; SETUP is the skeleton's setup pose.
  void Apply(Pose& pose, const Pose& setup, float time) const;
  // The events with AFTER < time <= UP_TO, in order.
  template <class F>
  void ForEachEvent(float after, float upTo, F&& visit) const {
    for (const AnimationEvent& e : events)
      if (e.time > after && e.time <= upTo) visit(e);
  }
};

}  // namespace eng
