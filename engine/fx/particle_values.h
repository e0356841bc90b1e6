#pragma once
// The value types a particle system is described with, and how templates write them:
//   a constant or a random range     "startSpeed": 3          "startSpeed": [2, 4]
//   a colour or a random blend       "startColor": "#FFD23F"  "startColor": ["#FFD23F", "#FF9F1C"]
//   a curve over the lifetime        "sizeOverLifetime": [[0, 1], [0.8, 1], [1, 0]]
//   a gradient over the lifetime     "colorOverLifetime": [[0, "#FFFFFF"], [1, "#FFFFFF00"]]
//   bursts of particles              "bursts": [{ "time": 0, "count": 60 }]
// Curve and gradient keys are [t, value] with t from 0 (birth) to 1 (death) in increasing order.
#include <array>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/scene/fields.h"

namespace eng {

struct FloatRange {
  float min = 0, max = 0;
  constexpr FloatRange() = default;
  constexpr FloatRange(float value) : min(value), max(value) {}
  constexpr FloatRange(float lo, float hi) : min(lo), max(hi) {}
  float Pick(Random& random) const { return random.Range(min, max); }
};

struct ColorRange {
  Color min{}, max{};
  constexpr ColorRange() = default;
  constexpr ColorRange(Color value) : min(value), max(value) {}
  constexpr ColorRange(Color lo, Color hi) : min(lo), max(hi) {}
  Color Pick(Random& random) const { return min == max ? min : Color::Lerp(min, max, random.Value()); }
};

// A value over the normalised lifetime, straight between keys, held before the first and after
// the last. No keys reads as 1 (no change).
struct LifetimeCurve {
  struct Key { float t; float value; };
  std::vector<Key> keys;
  float Evaluate(float t) const;
};

struct LifetimeGradient {
  struct Key { float t; Color color; };
  std::vector<Key> keys;
  // No keys reads as white (no change).
  Color Evaluate(float t) const;
};

struct ParticleBurst {
  float time = 0;  // seconds into each cycle
  int count = 0;
};

enum class EmitterShape { Point, Circle, Cone, Box };
enum class SimulationSpace { Local, World };

template <>
struct EnumNames<EmitterShape> {
  static constexpr std::array<std::string_view, 4> names = {"point", "circle", "cone", "box"};
};
template <>
struct EnumNames<SimulationSpace> {
  static constexpr std::array<std::string_view, 2> names = {"local", "world"};
};

template <>
struct FieldCodec<FloatRange> {
  static void Read(const Json& j, FloatRange& v, BindContext& ctx);
};
template <>
struct FieldCodec<ColorRange> {
  static void Read(const Json& j, ColorRange& v, BindContext& ctx);
};
template <>
struct FieldCodec<LifetimeCurve> {
  static void Read(const Json& j, LifetimeCurve& v, BindContext& ctx);
};
template <>
struct FieldCodec<LifetimeGradient> {
  static void Read(const Json& j, LifetimeGradient& v, BindContext& ctx);
};
template <>
struct FieldCodec<ParticleBurst> {
  static void Read(const Json& j, ParticleBurst& v, BindContext& ctx);
};

}  // namespace eng
