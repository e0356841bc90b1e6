/*
 * Turns a clip's JSON into tracks, one for each object path and property, and works out the clip's
 * length. ReadAnimationClip walks the paths, ReadTrack picks the key type for the property, and
 * the end of each track feeds the final length check. Content errors are reported through the
 * cursor that points at the faulty element.
 */
#include "engine/anim/animation_clip.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace eng {

namespace {

using Property = ClipTrack::Property;

// This table drives both the check of property names and the reading, so a path's tracks come out
// in this order, not in the file's.
constexpr std::array<std::pair<std::string_view, Property>, 8> kProperties{{
    {"position", Property::Position}, {"localPosition", Property::LocalPosition},
    {"rotation", Property::Rotation}, {"scale", Property::Scale},
    {"color", Property::Color},       {"alpha", Property::Alpha},
    {"sprite", Property::Sprite},     {"active", Property::Active},
}};

std::vector<std::string_view> PropertyNames() {
  std::vector<std::string_view> names;
  for (auto [name, property] : kProperties) names.push_back(name);
  return names;
}

// Vector keys write [x, y] or [x, y, z]; scale may also be one number for both x and y.
Vec3 ReadVector(const JsonCursor& v, Property property, ClipTrack& track, bool firstKey) {
  if (property == Property::Scale && v.Raw().is_number()) {
    float s = v.AsNumber();
    // A single number writes no z, so it can't follow a first key that did. Otherwise 2 reads as
    // 2, 2 with a filler z of 1.
    if (!firstKey && track.setsZ) v.Fail("every key of a track writes z, or none does");
    return {s, s, 1};
  }
  int size = 0;
  Vec3 out = v.AsVector(&size);
  // The first key decides for the whole track: after [1, 2, 3], a key [4, 5] fails.
  if (firstKey) track.setsZ = size == 3;
  else if (track.setsZ != (size == 3)) v.Fail("every key of a track writes z, or none does");
  return out;
}

ClipTrack ReadTrack(const JsonCursor& keys, std::string path, Property property, const SpriteLookup& lookup) {
  ClipTrack track;
  track.path = std::move(path);
  track.property = property;
  // Shared with the key reader below by reference, so that only the first vector key sets the z
  // rule.
  bool first = true;
  switch (property) {
    case Property::Position:
    case Property::LocalPosition:
    case Property::Scale:
      track.vectors = ReadKeyframes<Vec3>(keys, {"v"}, [&](const JsonCursor& k) {
        Vec3 v = ReadVector(k.Member("v"), property, track, first);
        first = false;
        return v;
      });
      break;
    case Property::Rotation:
      // The angle is kept in x, which lets rotation share the vector keys.
      track.vectors = ReadKeyframes<Vec3>(keys, {"v"}, [](const JsonCursor& k) { return Vec3{k.Member("v").AsNumber(), 0}; });
      break;
    case Property::Color:
      track.colors = ReadKeyframes<Color>(keys, {"v"}, [](const JsonCursor& k) { return k.Member("v").AsColor(); });
      break;
    case Property::Alpha:
      // Only a carries the value; the white is filler that completes the colour.
      track.colors = ReadKeyframes<Color>(keys, {"v"}, [](const JsonCursor& k) { return Color{1, 1, 1, k.Member("v").AsNumber()}; });
      break;
    case Property::Sprite:
      track.sprites = ReadKeyframes<SpriteKey>(keys, {"v"}, [&](const JsonCursor& k) {
        const JsonCursor v = k.Member("v");
        SpriteKey key{v.AsString(), nullptr};
        // Without a lookup the name can't be checked, so the key keeps it with a null sprite.
        if (lookup) {
          key.sprite = lookup(key.name);
          if (!key.sprite) v.Fail("unknown sprite \"" + key.name + "\"");
        }
        return key;
      });
      break;
    case Property::Active:
      track.flags = ReadKeyframes<bool>(keys, {"v"}, [](const JsonCursor& k) { return k.Member("v").AsBool(); });
      break;
  }
  return track;
}

float EndTime(const ClipTrack& t) {
  // ReadTrack fills just one of the four key lists, so taking the latest end avoids switching on
  // the property again.
  return std::max({t.vectors.EndTime(), t.colors.EndTime(), t.sprites.EndTime(), t.flags.EndTime()});
}

}  // namespace

AnimationClip ReadAnimationClip(const JsonCursor& json, std::string name, const SpriteLookup& lookup) {
  json.AllowKeys({"length", "tracks"});
  AnimationClip clip;
  clip.name = std::move(name);
  float end = 0;
  if (json.Has("tracks"))
    json.Member("tracks").ForEachMember([&](const std::string& path, const JsonCursor& properties) {
      properties.AllowKeys(PropertyNames());
      for (auto [propertyName, property] : kProperties) {
        if (!properties.Has(propertyName)) continue;
        // The path "." is stored as an empty path.
        clip.tracks.push_back(ReadTrack(properties.Member(propertyName), path == "." ? "" : path, property, lookup));
        end = std::max(end, EndTime(clip.tracks.back()));
      }
    });
  clip.length = json.Number("length", end);
  // A missing length defaults to the last key's time and can't fail here, so the member exists
  // whenever this reports it. With a last key at 1.5, a length of 2 is accepted and 1 is refused.
  if (clip.length < end) json.Member("length").Fail("is shorter than the last key (" + std::to_string(end) + " s)");
  return clip;
}

}  // namespace eng
