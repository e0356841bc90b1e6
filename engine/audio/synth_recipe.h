#pragma once
// Synthesised sounds as written in the sound manifest:
//
//   "synth": {
//     "bpm": 96,          optional: with it, "length", "at" and note lengths are in beats
//     "length": 32,       optional: the clip's length (default: until the last note dies away)
//     "loop": true,       optional: fold what rings past the length into the start
//     "peak": -12,        optional: dB below full scale of the loudest sample (default -6)
//     "voices": [ {
//       "wave": "sine",   sine, triangle, square, saw or noise
//       "volume": 0.5, "attack": 0.005, "decay": 0.1, "sustain": 0.6, "release": 0.1,
//       "harmonics": [0.3, 0.1], "bend": -5, "cutoff": 2000, "cutoffTo": 400,
//       "sequence": "E5/1 G5/0.5 A5/0.5 | C4+E4+G4/2 -/2",
//       "at": 0, "gate": 0.9,
//       "notes": [ { "at": 0, "length": 0.1, "note": "C6", "volume": 0.4 } ]
//     } ]
//   }
//
// A voice is an instrument (the keys above "sequence"; envelope times are always seconds) and
// what it plays: a SEQUENCE of steps one after another from AT (a note name, several joined by +
// to sound together, or - for a rest, then /length, 1 when left out; | marks bars and is skipped;
// each note is held GATE of its step), and NOTES placed one by one, each of which may change any
// instrument key. A pitch is a note name ("C4", "F#5", "Bb3"; A4 is 440 Hz) or "frequency" in Hz.
//
// A recipe stays within bounds a sound never needs to pass, so a slip of the pen (a length of
// 1e9, octave 900, ten thousand harmonics) is a recipe error and not a render that takes the
// machine's memory or minutes of its time.
#include <cstddef>
#include <stdexcept>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/audio/synth.h"

namespace eng {

inline constexpr double kMaxSynthSeconds = 60;      // the clip, and the end of every note's release
inline constexpr double kMaxSynthWork = 1200;       // seconds of notes (held and released) times partials
inline constexpr double kMinSynthLoopSeconds = 0.01;
inline constexpr double kMaxSynthFrequency = 20000; // Hz, for pitches and cutoffs
inline constexpr double kMaxSynthBend = 48;         // semitones either way
inline constexpr std::size_t kMaxSynthHarmonics = 16;
inline constexpr double kMinSynthPeakDb = -120;

class SynthRecipeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws SynthRecipeError saying where and what is wrong.
SynthRecipe ReadSynthRecipe(const nlohmann::json& json);

// The frequency of a note name, or 0 when NAME is not one.
float NoteFrequency(std::string_view name);

}  // namespace eng
