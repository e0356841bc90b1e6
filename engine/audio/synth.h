#pragma once
// A small synthesiser for the game's own sounds: notes of simple waveforms, each shaped by an
// attack-decay-sustain-release envelope, an optional pitch bend over the note and an optional
// low-pass filter whose cutoff may glide. Rendering is deterministic (noise included), so a
// sound is the same on every run and every machine.
#include <vector>

namespace eng {

enum class Waveform { Sine, Triangle, Square, Saw, Noise };

struct SynthNote {
  double start = 0;       // seconds
  double length = 0.1;    // seconds held before the release
  float frequency = 440;  // Hz at the start
  float bend = 0;         // semitones the pitch travels over the held part
  Waveform wave = Waveform::Sine;
  float volume = 0.5f;
  float attack = 0.005f, decay = 0.1f, sustain = 0.6f, release = 0.1f;  // seconds, level, seconds
  std::vector<float> harmonics;  // amplitudes of partials 2, 3, ... over the fundamental's 1
  float cutoff = 0;       // low-pass cutoff in Hz at the start; 0 for none
  float cutoffTo = 0;     // ... and at the end of the held part; 0 keeps CUTOFF
};

struct SynthRecipe {
  std::vector<SynthNote> notes;
  double length = 0;   // seconds; 0 lasts until the last release ends
  bool loop = false;   // what rings past LENGTH wraps to the start, so the clip loops seamlessly
  float peakDb = -6;   // the loudest sample is scaled to this many dB below full scale
};

// Mono samples in -1..1 at SAMPLE_RATE.
std::vector<float> RenderSynth(const SynthRecipe& recipe, int sampleRate);

}  // namespace eng
