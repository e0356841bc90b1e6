#include "engine/audio/synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <future>
#include <thread>

namespace eng {

namespace {

constexpr double kTwoPi = 6.283185307179586;
// Shorter attacks and releases click.
constexpr float kShortestRamp = 0.001f;

size_t StartSample(const SynthNote& n, int sampleRate) {
  return static_cast<size_t>(std::lround(std::max(n.start, 0.0) * sampleRate));
}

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

// A sine and its partials, turned by a unit phasor rather than calling sin for every sample:
// partial m + 1 follows from the recurrence sin((m + 1)x) = 2 cos x sin(mx) - sin((m - 1)x).
class SinePhasor {
 public:
  void SetStep(double cycles) {
    stepCos_ = std::cos(kTwoPi * cycles);
    stepSin_ = std::sin(kTwoPi * cycles);
  }
  float Value(const std::vector<float>& harmonics) const {
    double value = sin_, below = 0, at = sin_;
    for (float h : harmonics) {
      const double next = 2 * cos_ * at - below;
      below = at;
      at = next;
      value += h * next;
    }
    return static_cast<float>(value);
  }
  void Advance() {
    const double c = cos_ * stepCos_ - sin_ * stepSin_;
    sin_ = sin_ * stepCos_ + cos_ * stepSin_;
    cos_ = c;
    if (++sinceNormalised_ == 1024) {  // rounding must not let the phasor grow or shrink
      const double length = std::sqrt(cos_ * cos_ + sin_ * sin_);
      cos_ /= length;
      sin_ /= length;
      sinceNormalised_ = 0;
    }
  }

 private:
  double cos_ = 1, sin_ = 0, stepCos_ = 1, stepSin_ = 0;
  int sinceNormalised_ = 0;
};

// Adds note N into OUT, whose first sample is sample BASE of the piece (N starts at or after it).
void RenderNote(const SynthNote& n, int index, int sampleRate, size_t base, std::vector<float>& out) {
  const double rate = sampleRate;
  const float attack = std::max(n.attack, kShortestRamp);
  const float release = std::max(n.release, kShortestRamp);
  const double held = std::max(n.length, 0.0);
  const auto first = StartSample(n, sampleRate) - base;
  const auto count = static_cast<size_t>(std::ceil((held + release) * rate));
  if (out.size() < first + count) out.resize(first + count, 0.0f);
  float* const into = out.data() + first;

  float partials = 1;
  for (float h : n.harmonics) partials += std::fabs(h);
  const float releaseFrom = HeldLevel(n, attack, held);
  std::uint32_t noise = 0x9e3779b9u + static_cast<std::uint32_t>(index) * 7919u;
  const bool sine = n.wave == Waveform::Sine;
  const bool harmonics = n.wave != Waveform::Noise && !n.harmonics.empty();

  // The bend and the cutoff's glide move evenly in pitch over the held part: each held sample
  // multiplies them by a constant factor, and past the held part they stay at their end values.
  const double heldSamples = held * rate;
  const double startStep = n.frequency / rate;
  const double endStep = startStep * std::pow(2.0, n.bend / 12.0);
  const bool bends = n.bend != 0 && heldSamples > 0;
  const double bendFactor = bends ? std::pow(2.0, n.bend / 12.0 / heldSamples) : 1.0;
  const double cutoffTo = n.cutoffTo > 0 ? n.cutoffTo : n.cutoff;
  const bool glides = n.cutoff > 0 && cutoffTo != n.cutoff && heldSamples > 0;
  const double glideFactor = glides ? std::pow(cutoffTo / n.cutoff, 1.0 / heldSamples) : 1.0;
  auto filterCoefficient = [rate](double cutoff) { return static_cast<float>(1 - std::exp(-kTwoPi * cutoff / rate)); };

  double step = heldSamples > 0 ? startStep : endStep;
  double cutoff = heldSamples > 0 ? n.cutoff : cutoffTo;
  float coefficient = filterCoefficient(cutoff);
  SinePhasor phasor;
  if (sine) phasor.SetStep(step);
  double phase = 0;
  float filtered = 0;
  for (size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / rate;
    const bool holding = t < held;
    float level;
    if (holding) {
      level = HeldLevel(n, attack, t);
    } else {
      const double left = std::max(0.0, 1 - (t - held) / release);
      level = static_cast<float>(releaseFrom * left * left);
    }
    float value;
    if (sine) {
      value = phasor.Value(n.harmonics);
    } else {
      value = Oscillate(n.wave, phase, noise);
      if (harmonics)
        for (size_t k = 0; k < n.harmonics.size(); ++k)
          value += n.harmonics[k] * Oscillate(n.wave, phase * static_cast<double>(k + 2), noise);
    }
    value /= partials;
    if (n.cutoff > 0) {
      filtered += coefficient * (value - filtered);
      value = filtered;
    }
    into[i] += value * level * n.volume;

    phase += step;
    if (sine) phasor.Advance();
    const bool heldNext = static_cast<double>(i + 1) / rate < held;
    if (bends && (holding || heldNext)) {
      step = heldNext ? step * bendFactor : endStep;
      if (sine) phasor.SetStep(step);
    }
    if (glides && (holding || heldNext)) {
      cutoff = heldNext ? cutoff * glideFactor : cutoffTo;
      coefficient = filterCoefficient(cutoff);
    }
  }
}

struct Part {
  size_t base = 0;  // the piece's sample at which SAMPLES begin
  std::vector<float> samples;
};

// Renders the notes of INDICES into a part beginning at the first of their starts.
Part RenderPart(const std::vector<SynthNote>& notes, const std::vector<size_t>& indices, int sampleRate) {
  Part part;
  part.base = SIZE_MAX;
  for (size_t i : indices) part.base = std::min(part.base, StartSample(notes[i], sampleRate));
  for (size_t i : indices) RenderNote(notes[i], static_cast<int>(i), sampleRate, part.base, part.samples);
  return part;
}

// Long pieces (the music) render on a few worker threads, each taking the notes that start in
// its stretch of the piece, so that the parts together hold little more than the piece. The parts
// are summed in order, so every render is the same.
std::vector<float> RenderAllNotes(const std::vector<SynthNote>& notes, int sampleRate) {
  constexpr double kSamplesPerPart = 1 << 18;
  double work = 0;
  size_t end = 0;
  for (const SynthNote& n : notes) {
    work += (std::max(n.length, 0.0) + n.release) * sampleRate * static_cast<double>(1 + n.harmonics.size());
    end = std::max(end, StartSample(n, sampleRate) + 1);
  }
  const size_t threads = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, 8);
  const size_t parts = std::clamp<size_t>(static_cast<size_t>(work / kSamplesPerPart), 1, threads);
  std::vector<std::vector<size_t>> byPart(parts);
  for (size_t i = 0; i < notes.size(); ++i) byPart[StartSample(notes[i], sampleRate) * parts / end].push_back(i);

  std::vector<std::future<Part>> running;
  for (size_t p = 1; p < parts; ++p)
    if (!byPart[p].empty())
      running.push_back(std::async(std::launch::async, RenderPart, std::cref(notes), std::cref(byPart[p]), sampleRate));
  std::vector<float> out;
  auto add = [&out](const Part& part) {
    if (out.size() < part.base + part.samples.size()) out.resize(part.base + part.samples.size(), 0.0f);
    for (size_t i = 0; i < part.samples.size(); ++i) out[part.base + i] += part.samples[i];
  };
  if (!byPart[0].empty()) add(RenderPart(notes, byPart[0], sampleRate));
  for (auto& part : running) add(part.get());
  return out;
}

}  // namespace

std::vector<float> RenderSynth(const SynthRecipe& recipe, int sampleRate) {
  std::vector<float> out = RenderAllNotes(recipe.notes, sampleRate);
  if (recipe.length > 0) {
    const auto length = static_cast<size_t>(std::lround(recipe.length * sampleRate));
    if (recipe.loop && length > 0)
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
