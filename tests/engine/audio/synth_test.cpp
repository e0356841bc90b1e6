// The synthesiser and its recipes: note names, pitch and bends, envelopes, filters, loudness
// normalisation, seamless loops, and the refusals of malformed recipes.
#include "engine/audio/synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/audio/synth_recipe.h"
#include "tests/support/case_name.h"

namespace audio_test {
namespace {

// Renders notes to float samples and measures them with plain counts and peaks, then reads recipe
// text and checks the notes or the error it gives. The first half builds its recipes in code,
// through OneNote, and hands them to RenderSynth. The second half goes through Read and renders
// nothing, so timing and bounds are checked on the numbers alone. Positions in a buffer are
// written as fractions of kRate: kRate / 10 is a tenth of a second in.
constexpr int kRate = 44100;

// Counts sign changes between neighbours, with zero taken as positive. A sine changes sign twice a
// cycle, so the count over one second is twice its frequency. TO is not clamped and must not pass
// the end of the buffer.
int ZeroCrossings(const std::vector<float>& s, size_t from, size_t to) {
  int count = 0;
  for (size_t i = from + 1; i < to; ++i) count += (s[i - 1] < 0) != (s[i] < 0);
  return count;
}

// TO is clamped to the buffer, so the default means up to the end. An empty range gives 0.
float Peak(const std::vector<float>& s, size_t from = 0, size_t to = SIZE_MAX) {
  float peak = 0;
  for (size_t i = from; i < std::min(to, s.size()); ++i) peak = std::max(peak, std::fabs(s[i]));
  return peak;
}

// With LENGTH left at 0 the render lasts as long as the note and its release; otherwise it is
// exactly LENGTH seconds.
eng::SynthRecipe OneNote(eng::SynthNote note, double length = 0, bool loop = false) {
  eng::SynthRecipe recipe;
  recipe.notes = {note};
  recipe.length = length;
  recipe.loop = loop;
  return recipe;
}

TEST(NoteNames, NameTheirFrequencies) {
  EXPECT_FLOAT_EQ(eng::NoteFrequency("A4"), 440);
  EXPECT_FLOAT_EQ(eng::NoteFrequency("A5"), 880);
  EXPECT_NEAR(eng::NoteFrequency("C4"), 261.63, 0.01);
  EXPECT_NEAR(eng::NoteFrequency("F#5"), 739.99, 0.01);
  EXPECT_NEAR(eng::NoteFrequency("Bb3"), 233.08, 0.01);
  // The lowest octave accepted is -1; C-2 and C10 below are just outside the range on either side.
  EXPECT_NEAR(eng::NoteFrequency("C-1"), 8.18, 0.01);
  // A bad name gives 0 and not an exception. The last two octave numbers are the largest 32-bit
  // int and one far past it, so parsing must not overflow on the way to refusing them.
  for (const char* bad : {"", "H4", "C", "C#", "Cx4", "C4x", "c4", "C-2", "C10", "C2147483647", "C99999999999"})
    EXPECT_EQ(eng::NoteFrequency(bad), 0) << bad;
}

TEST(Synth, ASineNoteSoundsAtItsFrequencyAndABendMovesIt) {
  eng::SynthNote note;
  note.frequency = 440;
  note.length = 1;
  note.sustain = 1;
  const auto plain = eng::RenderSynth(OneNote(note), kRate);
  // 440 cycles cross zero 880 times. The window is only the held second, so the release after it
  // does not count, and 2 allows for crossings at the edges.
  EXPECT_NEAR(ZeroCrossings(plain, 0, kRate), 880, 2);

  note.bend = 12;  // up an octave over the held second
  const auto bent = eng::RenderSynth(OneNote(note), kRate);
  // Without a bend a tenth of a second holds 88 crossings, and an octave up it holds 176. The
  // pitch is still moving inside both windows, so the counts lie a little inside those ends, near
  // 90 and 170.
  const int early = ZeroCrossings(bent, 0, kRate / 10);
  const int late = ZeroCrossings(bent, kRate * 9 / 10, kRate);
  EXPECT_NEAR(early, 90, 4);
  EXPECT_NEAR(late, 170, 6);
}

TEST(Synth, TheEnvelopeRisesHoldsAndDiesAwayByTheEndOfTheRelease) {
  eng::SynthNote note;
  note.attack = 0.1f;
  note.decay = 0;
  // With no decay and full sustain the level is flat between attack and release, which gives the
  // checks below one held level to compare with.
  note.sustain = 1;
  note.length = 0.5;
  note.release = 0.2f;
  const auto s = eng::RenderSynth(OneNote(note), kRate);
  // The attack lies inside the note's length and the release comes after it: 0.5 + 0.2 s, or 30870
  // samples.
  EXPECT_NEAR(static_cast<double>(s.size()), 0.7 * kRate, 2);
  // From 0.2 to 0.4 s, after the attack ends at 0.1 and before the release begins at 0.5.
  const float held = Peak(s, kRate / 5, kRate * 2 / 5);
  EXPECT_NEAR(Peak(s, 0, kRate / 100), held * 0.1, held * 0.03);  // 10 ms into a 100 ms attack
  EXPECT_LT(Peak(s, s.size() - kRate / 100), held * 0.01);        // the release's last 10 ms
}

TEST(Synth, TheLoudestSampleSitsAtThePeakLevel) {
  eng::SynthNote note;
  // A note this quiet shows that the render is scaled up to the peak level and not only held below
  // it.
  note.volume = 0.1f;
  for (float db : {-6.0f, -14.0f}) {
    eng::SynthRecipe recipe = OneNote(note);
    recipe.peakDb = db;
    // Decibels turn into amplitude as 10^(dB / 20): -6 gives about 0.501 and -14 about 0.2.
    EXPECT_NEAR(Peak(eng::RenderSynth(recipe, kRate)), std::pow(10.0f, db / 20), 1e-4) << db;
  }
}

TEST(Synth, ALowPassSmoothsNoiseAndNoiseIsTheSameEveryRender) {
  eng::SynthNote noise;
  noise.wave = eng::Waveform::Noise;
  noise.length = 0.5;
  noise.sustain = 1;
  // The average step between neighbouring samples: large for raw noise, small once the fast
  // changes are filtered out.
  auto roughness = [](const std::vector<float>& s) {
    double sum = 0;
    for (size_t i = 1; i < s.size(); ++i) sum += std::fabs(s[i] - s[i - 1]);
    return sum / static_cast<double>(s.size());
  };
  const auto raw = eng::RenderSynth(OneNote(noise), kRate);
  // Compares every sample exactly, so the noise has to come from a sequence that restarts with
  // each render.
  EXPECT_EQ(raw, eng::RenderSynth(OneNote(noise), kRate));
  noise.cutoff = 200;
  // Both renders are brought to the same peak level, so the drop to under a fifth comes from
  // smoothing and not from lower volume.
  EXPECT_LT(roughness(eng::RenderSynth(OneNote(noise), kRate)), roughness(raw) / 5);
}

TEST(Synth, ALoopFoldsItsTailIntoTheStartSoTheSeamIsSmooth) {
  eng::SynthNote note;
  note.frequency = 220;
  // The note is held from 0.6 to 0.9 s and its release runs to 1.3 s, so 0.3 s of it lies past the
  // end. The plain render cuts that off; the loop adds it to the start.
  note.start = 0.6;
  note.length = 0.3;
  note.sustain = 1;
  note.release = 0.4f;  // rings on past the 1 s length
  const auto cut = eng::RenderSynth(OneNote(note, 1, false), kRate);
  const auto loop = eng::RenderSynth(OneNote(note, 1, true), kRate);
  ASSERT_EQ(cut.size(), static_cast<size_t>(kRate));
  ASSERT_EQ(loop.size(), static_cast<size_t>(kRate));
  // Nothing sounds before 0.6 s in the plain render, so whatever the loop has here can only be the
  // folded tail.
  EXPECT_EQ(Peak(cut, 0, kRate / 10), 0);
  EXPECT_GT(Peak(loop, 0, kRate / 10), 0.05);  // the tail sounds at the start
  // Across the seam the wave moves no more than a step of a 220 Hz sine at this level does.
  const float maxStep = 2 * 3.1416f * 220 / kRate * Peak(loop);
  // A 220 Hz sine moves by at most 2 * pi * 220 / 44100 of its peak per sample, about 0.031. The
  // factor 1.5 is slack; a click at the seam would be far larger.
  EXPECT_LE(std::fabs(loop.front() - loop.back()), maxStep * 1.5f);
}

// ---- Recipes ---------------------------------------------------------------------------------

eng::SynthRecipe Read(const char* text) { return eng::ReadSynthRecipe(nlohmann::json::parse(text)); }

TEST(SynthRecipes, SequencesInBeatsBecomeTimedNotes) {
  // At 120 beats a minute a beat is 0.5 s. Here "/" gives a length in beats, "-" is a rest, "+"
  // joins notes into a chord, and "|" takes no time.
  const auto recipe = Read(R"({ "bpm": 120, "length": 8, "loop": true, "voices": [
      { "wave": "triangle", "volume": 0.3, "gate": 0.5, "at": 1, "sequence": "C4/1 -/1 | E4+G4/2" } ] })");
  EXPECT_DOUBLE_EQ(recipe.length, 4);  // 8 beats at 120
  // The rest makes no note and the chord makes two, so the four pitches and rests give three
  // notes.
  ASSERT_EQ(recipe.notes.size(), 3u);
  EXPECT_DOUBLE_EQ(recipe.notes[0].start, 0.5);
  // One beat is 0.5 s, and the gate of 0.5 holds the note for half of it. The gate shortens the
  // sound, not the time until the next note.
  EXPECT_DOUBLE_EQ(recipe.notes[0].length, 0.25);
  // The voice starts at beat 1, then come a note and a rest of one beat each, so the chord falls
  // on beat 3, at 1.5 s. Both its notes share that start.
  EXPECT_DOUBLE_EQ(recipe.notes[1].start, 1.5);
  EXPECT_DOUBLE_EQ(recipe.notes[2].start, 1.5);
  EXPECT_DOUBLE_EQ(recipe.notes[2].length, 0.5);
  EXPECT_NEAR(recipe.notes[2].frequency, eng::NoteFrequency("G4"), 1e-3);
  for (const auto& n : recipe.notes) {
    EXPECT_EQ(n.wave, eng::Waveform::Triangle);
    EXPECT_FLOAT_EQ(n.volume, 0.3f);
  }
}

TEST(SynthRecipes, NotesTakeTheVoicesInstrumentAndMayChangeIt) {
  // The first note keeps the voice's square wave and gives its pitch in hertz. The second names
  // its pitch and replaces the wave, but still takes the voice's release.
  const auto recipe = Read(R"({ "peak": -10, "voices": [ { "wave": "square", "release": 0.3, "notes": [
      { "at": 0.2, "length": 0.4, "frequency": 300 },
      { "note": "A4", "wave": "sine", "harmonics": [0.5] } ] } ] })");
  EXPECT_FLOAT_EQ(recipe.peakDb, -10);
  ASSERT_EQ(recipe.notes.size(), 2u);
  EXPECT_EQ(recipe.notes[0].wave, eng::Waveform::Square);
  EXPECT_FLOAT_EQ(recipe.notes[0].frequency, 300);
  // No "bpm" is given, and the time comes through unchanged, as seconds.
  EXPECT_DOUBLE_EQ(recipe.notes[0].start, 0.2);
  EXPECT_EQ(recipe.notes[1].wave, eng::Waveform::Sine);
  EXPECT_FLOAT_EQ(recipe.notes[1].release, 0.3f);
  EXPECT_EQ(recipe.notes[1].harmonics, std::vector<float>{0.5f});
  // Neither the note nor its voice sets a length, so this is the default.
  EXPECT_DOUBLE_EQ(recipe.notes[1].length, 0.1);
}

struct BadRecipe {
  const char* json;
  const char* message;  // a fragment of the error
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// BadRecipe. A failing case then prints its recipe instead of raw bytes.
void PrintTo(const BadRecipe& c, std::ostream* os) { *os << c.json; }

class SynthRecipeErrors : public ::testing::TestWithParam<BadRecipe> {};

TEST_P(SynthRecipeErrors, SayWhereAndWhat) {
  // Only SynthRecipeError is caught, so a JSON parse error or another exception fails the case.
  // The message is searched for a fragment, which leaves the wording around it free.
  try {
    Read(GetParam().json);
    FAIL() << "read without complaint: " << GetParam().json;
  } catch (const eng::SynthRecipeError& e) {
    EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
  }
}

// Each row should break one rule, so that the fragment names the rule being tested. Several sit
// just over a bound: 61 beats at 60 a minute is 61 s against 60, and 17 harmonics stand against
// 16. "C4/nan" matters because comparisons with NaN are false, so a plain "greater than 60" check
// would let it through. In the last row the harmonics and note lengths stay within their own
// bounds, and it is the total that is refused.
INSTANTIATE_TEST_SUITE_P(
    SynthRecipes, SynthRecipeErrors,
    ::testing::Values(
        BadRecipe{R"({ "voice": [] })", "unknown key \"voice\""},
        BadRecipe{R"({ "voices": [] })", "needs a list of \"voices\""},
        BadRecipe{R"({ "voices": [ { "wave": "sine" } ] })", "at least one note"},
        BadRecipe{R"({ "voices": [ { "wave": "organ", "sequence": "C4" } ] })", "voices item 0: \"wave\" is one of"},
        BadRecipe{R"({ "voices": [ { "sequence": "C4 H4" } ] })", "\"H4\" is not a note name"},
        BadRecipe{R"({ "voices": [ { "sequence": "C4/0" } ] })", "needs a length above 0"},
        BadRecipe{R"({ "voices": [ { "sequence": "C4", "gate": 1.5 } ] })", "\"gate\""},
        BadRecipe{R"({ "voices": [ { "sustain": 2, "sequence": "C4" } ] })", "\"sustain\" runs from 0 to 1"},
        BadRecipe{R"({ "voices": [ { "notes": [ { "note": "C4" }, { "length": 1 } ] } ] })",
                  "voices item 0: notes item 1: a note needs a \"note\" name or a \"frequency\""},
        BadRecipe{R"({ "voices": [ { "notes": [ { "note": "C4", "lenght": 1 } ] } ] })", "unknown key \"lenght\""},
        BadRecipe{R"({ "loop": true, "voices": [ { "sequence": "C4" } ] })", "needs its \"length\""},
        BadRecipe{R"({ "peak": 3, "voices": [ { "sequence": "C4" } ] })", "at most 0"},
        BadRecipe{R"({ "bpm": 0, "voices": [ { "sequence": "C4" } ] })", "\"bpm\" must be above 0"},
        // Bounds, so a slip in the manifest is an error and not a render that takes the machine:
        // each of these once asked for gigabytes, hours, a division by zero or a float overflow.
        BadRecipe{R"({ "length": 1e9, "voices": [ { "sequence": "C4" } ] })", "\"length\" is at most 60 s"},
        BadRecipe{R"({ "bpm": 60, "length": 61, "voices": [ { "sequence": "C4" } ] })", "\"length\" is at most 60 s"},
        BadRecipe{R"({ "length": 1e-9, "loop": true, "voices": [ { "sequence": "C4" } ] })", "lasts at least 0.01 s"},
        BadRecipe{R"({ "bpm": 1e-300, "voices": [ { "sequence": "C4" } ] })", "\"bpm\" runs from 1 to 1000"},
        BadRecipe{R"({ "voices": [ { "notes": [ { "note": "C4", "length": 1e12 } ] } ] })", "a note ends at 1e+12 s, past 60 s"},
        BadRecipe{R"({ "voices": [ { "notes": [ { "note": "C4", "at": 1e300 } ] } ] })", "past 60 s"},
        BadRecipe{R"({ "voices": [ { "sequence": "C4/nan" } ] })", "past 60 s"},
        BadRecipe{R"({ "voices": [ { "sequence": "-/1e308 C4" } ] })", "past 60 s"},
        BadRecipe{R"({ "voices": [ { "release": 1e300, "sequence": "C4" } ] })", "\"release\" is at most 60"},
        BadRecipe{R"({ "voices": [ { "bend": 1e300, "sequence": "C4" } ] })", "\"bend\" runs from -48 to 48"},
        BadRecipe{R"({ "voices": [ { "cutoff": 1e300, "sequence": "C4" } ] })", "\"cutoff\" is at most 20000"},
        BadRecipe{R"({ "voices": [ { "harmonics": [1e300], "sequence": "C4" } ] })", "at most 16 amplitudes from -1 to 1"},
        BadRecipe{R"({ "voices": [ { "harmonics": [0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0], "sequence": "C4" } ] })",
                  "at most 16 amplitudes"},
        BadRecipe{R"({ "voices": [ { "notes": [ { "frequency": 1e300 } ] } ] })", "at most 20000"},
        BadRecipe{R"({ "voices": [ { "sequence": "C2000000000" } ] })", "\"C2000000000\" is not a note name"},
        BadRecipe{R"({ "peak": -1e300, "voices": [ { "sequence": "C4" } ] })", "\"peak\" is at least -120 dB"},
        BadRecipe{R"({ "voices": [ { "harmonics": [0,0,0,0,0,0,0,0,0,0,0,0,0,0,0], "sequence": "C4/29 E4/30", "gate": 1 },
                                   { "harmonics": [0,0,0,0,0,0,0,0,0,0,0,0,0,0,0], "sequence": "C4/29 E4/30", "gate": 1 } ] })",
                  "more than 1200"}),
                         testing_support::CaseName());

}  // namespace
}  // namespace audio_test
