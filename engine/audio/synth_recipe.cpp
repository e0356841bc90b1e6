/*
 * Checks a synth recipe written in JSON and turns it into the flat list of notes the synthesiser
 * renders. ReadSynthRecipe settles the tempo first, since it converts times from beats to seconds,
 * then passes each voice to ReadVoice, which adds notes from a text sequence, a list of notes, or
 * both. A fault is thrown as a SynthRecipeError, and the outer readers put the voice and note item
 * in front of its message. Limits on the whole piece are tested last, once the notes are known in
 * seconds.
 */
#include "engine/audio/synth_recipe.h"

#include <array>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <span>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

namespace eng {

using Json = nlohmann::json;

namespace {

// Accepted both in a voice and in a single note, so a note can override whatever its voice sets.
constexpr std::array<std::string_view, 10> kInstrumentKeys = {
    "wave", "volume", "attack", "decay", "sustain", "release", "harmonics", "bend", "cutoff", "cutoffTo"};

// Being noreturn, it lets ReadWave end in a call to it without a return value.
[[noreturn]] void Fail(const std::string& message) { throw SynthRecipeError(message); }

bool Listed(std::string_view key, std::span<const std::string_view> keys) {
  for (std::string_view k : keys)
    if (k == key) return true;
  return false;
}

// A key in neither list is an error, because the readers below take an absent key as its fallback
// and a misspelt one would otherwise be ignored silently.
void AllowKeys(const Json& object, std::span<const std::string_view> a,
               std::initializer_list<std::string_view> b = {}) {
  for (auto it = object.begin(); it != object.end(); ++it)
    if (!Listed(it.key(), a) && !Listed(it.key(), {b.begin(), b.end()})) Fail("unknown key \"" + it.key() + "\"");
}

// The fallback is for an absent key only: a key present with null or text is an error.
double Number(const Json& object, std::string_view key, double fallback) {
  auto it = object.find(key);
  if (it == object.end()) return fallback;
  if (!it->is_number()) Fail("\"" + std::string(key) + "\" must be a number, found " + it->dump());
  return it->get<double>();
}

float Level(const Json& object, std::string_view key, float fallback) {
  const double v = Number(object, key, fallback);
  if (v < 0 || v > 1) Fail("\"" + std::string(key) + "\" runs from 0 to 1, found " + std::to_string(v));
  return static_cast<float>(v);
}

// Times in beats: the bound is on the seconds they come to, once every note is read.
constexpr double kAnyTime = std::numeric_limits<double>::max();

// Stream formatting keeps messages short: 20 shows as 20, where std::to_string gives 20.000000.
std::string Shown(double v) {
  std::ostringstream text;
  text << v;
  return text.str();
}

// MOST is in the key's own unit: seconds by default, Hz for the cutoffs, and kAnyTime for values
// in beats, which are bounded after conversion.
double NonNegative(const Json& object, std::string_view key, double fallback, double most = kMaxSynthSeconds) {
  const double v = Number(object, key, fallback);
  if (v < 0) Fail("\"" + std::string(key) + "\" is never negative");
  if (v > most) Fail("\"" + std::string(key) + "\" is at most " + Shown(most) + ", found " + Shown(v));
  return v;
}

float NonNegativeFloat(const Json& object, std::string_view key, float fallback, double most = kMaxSynthSeconds) {
  return static_cast<float>(NonNegative(object, key, fallback, most));
}

// A value that is not text is dumped, so it matches no name and appears in the message as written.
Waveform ReadWave(const Json& j) {
  const std::string name = j.is_string() ? j.get<std::string>() : j.dump();
  if (name == "sine") return Waveform::Sine;
  if (name == "triangle") return Waveform::Triangle;
  if (name == "square") return Waveform::Square;
  if (name == "saw") return Waveform::Saw;
  if (name == "noise") return Waveform::Noise;
  Fail("\"wave\" is one of sine, triangle, square, saw, noise; found " + name);
}

// Applies the instrument keys present in OBJECT to NOTE.
void ReadInstrument(const Json& object, SynthNote& note) {
  // Each fallback is the note's present value, so settings layer: the SynthNote defaults, then the
  // voice's keys, then the note's own.
  if (object.contains("wave")) note.wave = ReadWave(object["wave"]);
  note.volume = Level(object, "volume", note.volume);
  note.attack = NonNegativeFloat(object, "attack", note.attack);
  note.decay = NonNegativeFloat(object, "decay", note.decay);
  note.sustain = Level(object, "sustain", note.sustain);
  note.release = NonNegativeFloat(object, "release", note.release);
  const double bend = Number(object, "bend", note.bend);
  if (std::abs(bend) > kMaxSynthBend) Fail("\"bend\" runs from -" + Shown(kMaxSynthBend) + " to " + Shown(kMaxSynthBend) + " semitones, found " + Shown(bend));
  note.bend = static_cast<float>(bend);
  note.cutoff = NonNegativeFloat(object, "cutoff", note.cutoff, kMaxSynthFrequency);
  note.cutoffTo = NonNegativeFloat(object, "cutoffTo", note.cutoffTo, kMaxSynthFrequency);
  if (object.contains("harmonics")) {
    const Json& h = object["harmonics"];
    const std::string expected = "\"harmonics\" is a list of at most " + std::to_string(kMaxSynthHarmonics) +
                                 " amplitudes from -1 to 1, found ";
    if (!h.is_array() || h.size() > kMaxSynthHarmonics) Fail(expected + h.dump());
    // A list replaces the inherited one instead of adding to it; an empty list in a note drops its
    // voice's partials.
    note.harmonics.clear();
    for (const Json& a : h) {
      if (!a.is_number() || std::abs(a.get<double>()) > 1) Fail(expected + h.dump());
      note.harmonics.push_back(a.get<float>());
    }
  }
}

float ReadPitch(const Json& object) {
  // "frequency" wins when both keys are given, and "note" is then not looked at.
  if (object.contains("frequency")) {
    const double f = Number(object, "frequency", 0);
    if (f <= 0 || f > kMaxSynthFrequency) Fail("\"frequency\" must be above 0 Hz and at most " + Shown(kMaxSynthFrequency));
    return static_cast<float>(f);
  }
  if (!object.contains("note") || !object["note"].is_string()) Fail("a note needs a \"note\" name or a \"frequency\"");
  const std::string name = object["note"].get<std::string>();
  const float f = NoteFrequency(name);
  if (f <= 0) Fail("\"" + name + "\" is not a note name like C4, F#5 or Bb3");
  return f;
}

// Reads "C4+E4/2 -/1 | G4" into notes, starting AT beats (or seconds) in.
void ReadSequence(const std::string& text, double at, double gate, double beat, const SynthNote& instrument,
                    std::vector<SynthNote>& out) {
  std::istringstream words(text);
  std::string step;
  while (words >> step) {
    // Bar lines are for the reader alone: they take no time, and the beats between them are not
    // counted.
    if (step == "|") continue;
    const size_t slash = step.find('/');
    double length = 1;
    if (slash != std::string::npos) {
      const std::string number = step.substr(slash + 1);
      auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), length);
      // The whole text after the slash must be a number, so "C4/1/2" and "C4/2x" fail. from_chars
      // also reads "inf" and "nan", which pass here; a note given such a time is refused by the
      // end check in ReadSynthRecipe.
      if (error != std::errc() || end != number.data() + number.size() || length <= 0)
        Fail("sequence step \"" + step + "\" needs a length above 0 after /");
    }
    const std::string pitches = step.substr(0, slash);
    if (pitches != "-") {
      size_t from = 0;
      // Going on while FROM equals the size lets an empty last name be seen, so "C4+" and "/2" are
      // errors rather than being quietly accepted.
      while (from <= pitches.size()) {
        const size_t plus = std::min(pitches.find('+', from), pitches.size());
        const std::string name = pitches.substr(from, plus - from);
        SynthNote note = instrument;
        note.frequency = NoteFrequency(name);
        if (note.frequency <= 0) Fail("sequence step \"" + step + "\": \"" + name + "\" is not a note name");
        // Names joined by + share a start and form a chord. At 120 bpm (beat 0.5) and gate 0.9,
        // "C4+E4/2 G4" holds C4 and E4 from 0 s for 0.9 s, then G4 from 1 s for 0.45 s.
        note.start = at * beat;
        note.length = length * gate * beat;
        out.push_back(std::move(note));
        from = plus + 1;
      }
    }
    // Moves on by the full step, not the gated part, so the gate leaves a gap between notes
    // without shifting the beat. Rests pass through here too.
    at += length;
  }
}

// Having neither "sequence" nor "notes" is no error here; the voice just adds nothing, and
// ReadSynthRecipe checks that the piece has a note at all.
void ReadVoice(const Json& voice, double beat, std::vector<SynthNote>& out) {
  if (!voice.is_object()) Fail("a voice is an object, found " + voice.dump());
  AllowKeys(voice, kInstrumentKeys, {"sequence", "at", "gate", "notes"});
  SynthNote instrument;
  ReadInstrument(voice, instrument);
  if (voice.contains("sequence")) {
    if (!voice["sequence"].is_string()) Fail("\"sequence\" is text like \"C4/1 E4/1\"");
    const double gate = Number(voice, "gate", 0.9);
    if (gate <= 0 || gate > 1) Fail("\"gate\" is the held share of each step, above 0 and at most 1");
    // "at" delays the sequence only; items of "notes" count their own "at" from the start of the
    // piece.
    ReadSequence(voice["sequence"].get<std::string>(), NonNegative(voice, "at", 0, kAnyTime), gate, beat, instrument, out);
  }
  if (voice.contains("notes")) {
    const Json& notes = voice["notes"];
    if (!notes.is_array()) Fail("\"notes\" is a list of notes");
    for (size_t i = 0; i < notes.size(); ++i) {
      try {
        const Json& n = notes[i];
        if (!n.is_object()) Fail("a note is an object, found " + n.dump());
        AllowKeys(n, kInstrumentKeys, {"at", "length", "note", "frequency"});
        // Starts from a fresh copy of the instrument, so one note's overrides do not reach the
        // next.
        SynthNote note = instrument;
        ReadInstrument(n, note);
        note.frequency = ReadPitch(n);
        note.start = NonNegative(n, "at", 0, kAnyTime) * beat;
        note.length = NonNegative(n, "length", 0.1, kAnyTime) * beat;
        out.push_back(std::move(note));
      } catch (const SynthRecipeError& e) {
        Fail("notes item " + std::to_string(i) + ": " + e.what());
      }
    }
  }
}

}  // namespace

// Returns 0 for anything that is not a note name, which callers test before using the result.
// Octaves change at C, so B3 lies just below C4. A4 gives 12 * 5 + 9 = 69, hence 440 Hz; C4 gives
// 60, about 261.6 Hz. An accidental may cross the octave: Cb4 gives 59, the same as B3.
float NoteFrequency(std::string_view name) {
  static constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return 0;
  int semitone = kSemitones[name[0] - 'A'];
  size_t at = 1;
  if (name[at] == '#') { ++semitone; ++at; }
  else if (name[at] == 'b') { --semitone; ++at; }
  int octave = 0;
  auto [end, error] = std::from_chars(name.data() + at, name.data() + name.size(), octave);
  if (error != std::errc() || end != name.data() + name.size() || at == name.size()) return 0;
  if (octave < -1 || octave > 9) return 0;  // C-1 is 8 Hz, B9 15.8 kHz
  const int midi = 12 * (octave + 1) + semitone;
  return static_cast<float>(440.0 * std::pow(2.0, (midi - 69) / 12.0));
}

SynthRecipe ReadSynthRecipe(const Json& json) {
  if (!json.is_object()) Fail("a synth recipe is an object, found " + json.dump());
  static constexpr std::array<std::string_view, 5> kRecipeKeys = {"bpm", "length", "loop", "peak", "voices"};
  AllowKeys(json, kRecipeKeys);
  SynthRecipe recipe;
  const double bpm = Number(json, "bpm", 0);
  if (json.contains("bpm") && bpm <= 0) Fail("\"bpm\" must be above 0");
  if (json.contains("bpm") && (bpm < 1 || bpm > 1000)) Fail("\"bpm\" runs from 1 to 1000, found " + Shown(bpm));
  // Without "bpm" a beat is one second, so times are then plain seconds. At 120 bpm a "length" of
  // 16 comes to 8 s.
  const double beat = bpm > 0 ? 60.0 / bpm : 1.0;
  recipe.length = NonNegative(json, "length", 0, kAnyTime) * beat;
  if (!(recipe.length <= kMaxSynthSeconds)) Fail("\"length\" is at most " + Shown(kMaxSynthSeconds) + " s");
  if (json.contains("loop")) {
    if (!json["loop"].is_boolean()) Fail("\"loop\" is true or false");
    recipe.loop = json["loop"].get<bool>();
  }
  // The renderer wraps what rings past the end round to the start, which it can do only with a set
  // length.
  if (recipe.loop && recipe.length <= 0) Fail("a looping sound needs its \"length\"");
  if (recipe.loop && recipe.length < kMinSynthLoopSeconds) Fail("a looping sound lasts at least " + Shown(kMinSynthLoopSeconds) + " s");
  const double peak = Number(json, "peak", recipe.peakDb);
  if (peak < kMinSynthPeakDb) Fail("\"peak\" is at least " + Shown(kMinSynthPeakDb) + " dB");
  recipe.peakDb = static_cast<float>(peak);
  if (recipe.peakDb > 0) Fail("\"peak\" is dB below full scale, at most 0");
  if (!json.contains("voices") || !json["voices"].is_array() || json["voices"].empty())
    Fail("a synth recipe needs a list of \"voices\"");
  const Json& voices = json["voices"];
  for (size_t i = 0; i < voices.size(); ++i) {
    try {
      ReadVoice(voices[i], beat, recipe.notes);
    } catch (const SynthRecipeError& e) {
      Fail("voices item " + std::to_string(i) + ": " + e.what());
    }
  }
  // Voices made only of rests, or with nothing to play, get this far.
  if (recipe.notes.empty()) Fail("a synth recipe needs at least one note");
  double work = 0;
  for (const SynthNote& note : recipe.notes) {
    const double end = note.start + note.length + note.release;
    // Written as a negated <= so that NaN fails as well as infinity, which a huge count of beats
    // can reach when multiplied. The attack and decay do not count, as they shape the held part
    // rather than lengthen it.
    if (!(end <= kMaxSynthSeconds)) Fail("a note ends at " + Shown(end) + " s, past " + Shown(kMaxSynthSeconds) + " s, the longest a sound lasts");
    // Each partial costs about as much as the fundamental: a note held 2 s with a 0.5 s release
    // and three harmonics adds 2.5 * 4 = 10. The sum bounds recipes whose notes are each short
    // enough but very many.
    work += (note.length + note.release) * static_cast<double>(1 + note.harmonics.size());
  }
  if (work > kMaxSynthWork)
    Fail("the notes come to " + Shown(work) + " s of rendering (seconds times partials), more than " + Shown(kMaxSynthWork));
  return recipe;
}

}  // namespace eng
