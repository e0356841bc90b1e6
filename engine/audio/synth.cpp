#include "engine/audio/synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace eng {

namespace {

constexpr double kTwoPi = 6.283185307179586;
// Shorter attacks and releases click.
constexpr float kShortestRamp = 0.001f;

// A generator's value at PHASE (in cycles).
float Oscillate(Waveform wave, double phase, std::uint32_t& noise) {
  const double f = phase - std::floor(phase);
  switch (wave) {
    case Waveform::Sine: return static_cast<float>(std::sin(kTwoPi * f));
    case Waveform::Triangle: return static_cast<float>(4 * std::fabs(f - 0.5) - 1);
    case Waveform::Square: return f < 0.5 ? 1.0f : -1.0f;
    case Waveform::Saw: return static_cast<float>(2 * f - 1);
    case Waveform::Noise:
      noise = noise * 1664525u + 1013904223u;  // a fixed generator, so every render is alike
      return static_cast<float>(noise >> 8) / static_cast<float>(1u << 23) - 1.0f;
  }
  return 0;
}

// The envelope's level while the note is held, T seconds after its start.
float HeldLevel(const SynthNote& n, float attack, double t) {
  if (t < attack) return static_cast<float>(t / attack);
  const double intoDecay = t - attack;
  if (n.decay <= 0 || intoDecay >= n.decay) return n.sustain;
  const double left = 1 - intoDecay / n.decay;
  return static_cast<float>(n.sustain + (1 - n.sustain) * left * left);
}

void RenderNote(const SynthNote& n, int index, int sampleRate, std::vector<float>& out) {
  const double rate = sampleRate;
  const float attack = std::max(n.attack, kShortestRamp);
  const float release = std::max(n.release, kShortestRamp);
  const double held = std::max(n.length, 0.0);
  const auto first = static_cast<size_t>(std::lround(std::max(n.start, 0.0) * rate));
  const auto count = static_cast<size_t>(std::ceil((held + release) * rate));
  if (out.size() < first + count) out.resize(first + count, 0.0f);

  float partials = 1;
  for (float h : n.harmonics) partials += std::fabs(h);
  const float releaseFrom = HeldLevel(n, attack, held);
  std::uint32_t noise = 0x9e3779b9u + static_cast<std::uint32_t>(index) * 7919u;
  double phase = 0;
  float filtered = 0;
  for (size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / rate;
    const double heldShare = held > 0 ? std::min(t / held, 1.0) : 1.0;
    float level;
    if (t < held) {
      level = HeldLevel(n, attack, t);
    } else {
      const double left = std::max(0.0, 1 - (t - held) / release);
      level = static_cast<float>(releaseFrom * left * left);
    }
    float value = Oscillate(n.wave, phase, noise);
    if (n.wave != Waveform::Noise)
      for (size_t k = 0; k < n.harmonics.size(); ++k)
        value += n.harmonics[k] * Oscillate(n.wave, phase * static_cast<double>(k + 2), noise);
    value /= partials;
    if (n.cutoff > 0) {
      const float to = n.cutoffTo > 0 ? n.cutoffTo : n.cutoff;
      const double cutoff = n.cutoff * std::pow(to / n.cutoff, heldShare);  // glides evenly in pitch
      const auto a = static_cast<float>(1 - std::exp(-kTwoPi * cutoff / rate));
      filtered += a * (value - filtered);
      value = filtered;
    }
    out[first + i] += value * level * n.volume;
    phase += n.frequency * std::pow(2.0, n.bend * heldShare / 12.0) / rate;
  }
}

}  // namespace

std::vector<float> RenderSynth(const SynthRecipe& recipe, int sampleRate) {
  std::vector<float> out;
  for (size_t i = 0; i < recipe.notes.size(); ++i) RenderNote(recipe.notes[i], static_cast<int>(i), sampleRate, out);
  if (recipe.length > 0) {
    const auto length = static_cast<size_t>(std::lround(recipe.length * sampleRate));
    if (recipe.loop)
      for (size_t i = length; i < out.size(); ++i) out[i % length] += out[i];
    out.resize(length, 0.0f);
  }
  float peak = 0;
  for (float v : out) peak = std::max(peak, std::fabs(v));
  if (peak > 0) {
    const float scale = std::pow(10.0f, recipe.peakDb / 20.0f) / peak;
    for (float& v : out) v *= scale;
  }
  return out;
}

}  // namespace eng
