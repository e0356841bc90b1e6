// The sound manifest and its clips, with no audio device: the game's own sounds and their levels,
// entries that are left out (and said so), sound files, and clips bound by name in templates.
#include "engine/audio/sound_bank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "tests/engine/storage/temp_dir.h"
#include "tests/support/test_engine.h"

namespace audio_test {
namespace {

using storage_test::TempDir;

// Loads sound manifests, the game's own and small ones written to a temporary folder, and checks
// the clips and log lines that come out. The helpers write text and WAV files and measure a clip's
// peak. Where the log matters, its capture is made before the bank, so that what the bank reports
// while loading is caught. The last part binds a clip to an audio source through template fields,
// using a stub context around a real engine.
const std::filesystem::path kGameManifest = std::filesystem::path(TRICKSTER_CONTENT_DIR) / "assets" / "sounds.json";

// Gives the loudest sample in decibels below full scale: a peak of 16422 out of 32767 is about -6.
// Silence or an empty clip gives minus infinity.
float PeakDb(const eng::AudioClip& clip) {
  int peak = 0;
  // Widened to int before abs, since the magnitude of -32768 does not fit in 16 bits.
  for (std::int16_t s : clip.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return 20 * std::log10(static_cast<float>(peak) / 32767.0f);
}

// The temporary stream closes at the end of the statement, so the file is complete before the next
// line reads it.
void Write(const std::filesystem::path& path, const std::string& text) { std::ofstream(path) << text; }

// A mono 16-bit WAV of a 440 Hz sine at RATE.
void WriteWav(const std::filesystem::path& path, int rate, float seconds) {
  const auto frames = static_cast<std::uint32_t>(static_cast<float>(rate) * seconds);
  std::ofstream out(path, std::ios::binary);
  // Both helpers write the machine's own byte order, and WAV fields are little-endian, so this
  // relies on a little-endian host.
  auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  // The RIFF size covers everything after this field: 36 bytes of headers and 2 per frame. For 0.1
  // s at 22050 that is 2205 frames and 4446 bytes.
  u32(36 + frames * 2);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(static_cast<std::uint32_t>(rate));
  // Bytes per second, then bytes per frame and bits per sample below. With one 16-bit channel a
  // frame is 2 bytes, so a rate of 22050 gives 44100.
  u32(static_cast<std::uint32_t>(rate) * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(frames * 2);
  // The sine peaks at 16000 of 32767, about -6.2 dB, which the WAV test expects to find again.
  for (std::uint32_t i = 0; i < frames; ++i)
    u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(16000 * std::sin(2 * 3.14159 * 440 * i / rate))));
}

// ---- The game's sounds -----------------------------------------------------------------------

TEST(GameSounds, EveryEffectIsShortAndPeaksAroundSixDecibelsDown) {
  eng::log::Capture log;
  eng::SoundBank bank(kGameManifest);
  for (const char* name : {"tap", "found", "win", "button", "pop", "whoosh"}) {
    auto clip = bank.Get(name);
    ASSERT_TRUE(clip) << name;
    EXPECT_GT(clip->Seconds(), 0.02f) << name;
    EXPECT_LT(clip->Seconds(), 2.0f) << name;
    EXPECT_NEAR(PeakDb(*clip), -6, 0.5) << name;
  }
  // The streamed message is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
}

TEST(GameSounds, TheMusicIsAQuietLoopOfTwentyOrSoSeconds) {
  eng::SoundBank bank(kGameManifest);
  auto music = bank.Get("music_main");
  ASSERT_TRUE(music);
  EXPECT_GE(music->Seconds(), 16);
  EXPECT_LE(music->Seconds(), 30);
  EXPECT_LE(PeakDb(*music), -12);
  // The last frame leads into the first as any two neighbours do.
  int largestStep = 0;
  // Samples are interleaved left and right, so a step of 2 compares the left channel with itself.
  // Starting at 2 keeps i - 2 from wrapping below zero.
  for (size_t i = 2; i < music->samples.size(); i += 2)
    largestStep = std::max(largestStep, std::abs(music->samples[i] - music->samples[i - 2]));
  // size() - 2 is the left sample of the last frame, the one heard just before the loop returns to
  // front().
  EXPECT_LE(std::abs(music->samples.front() - music->samples[music->samples.size() - 2]), largestStep);
}

// ---- Manifests -------------------------------------------------------------------------------

TEST(SoundManifest, BadEntriesAreLoggedAndLeftOutWhileTheRestLoad) {
  TempDir dir;
  // One good entry among six bad ones, each bad in its own way, so a failure that took the whole
  // manifest down would show.
  Write(dir / "sounds.json", R"({
    // comments are allowed
    "good":    { "synth": { "voices": [ { "sequence": "C5" } ] } },
    "badNote": { "synth": { "voices": [ { "sequence": "Q5" } ] } },
    "both":    { "synth": { "voices": [ { "sequence": "C5" } ] }, "file": "x.wav" },
    "missing": { "file": "sounds/nowhere.wav" },
    "number":  7,
    // Renders that would have ended the game: a clip of gigabytes, a loop of no samples.
    "endless": { "synth": { "length": 1e9, "voices": [ { "sequence": "C5" } ] } },
    "noLoop":  { "synth": { "length": 1e-9, "loop": true, "voices": [ { "sequence": "C5" } ] } }
  })");
  eng::log::Capture log;
  eng::SoundBank bank(dir / "sounds.json");
  // Comparing the whole list shows that bad entries are dropped from the names too, and do not
  // merely fail in Get.
  EXPECT_EQ(bank.Names(), std::vector<std::string>{"good"});
  EXPECT_TRUE(bank.Get("good"));
  EXPECT_FALSE(bank.Get("badNote"));
  // The quotes are part of the text searched for, so a short name like "both" cannot match an
  // ordinary word in some other message.
  for (const char* name : {"\"badNote\"", "\"both\"", "\"missing\"", "\"number\"", "\"endless\"", "\"noLoop\""})
    EXPECT_TRUE(log.Contains(name)) << name << " was not reported";
  EXPECT_TRUE(log.Contains("\"Q5\" is not a note name"));
  EXPECT_TRUE(log.Contains("nowhere.wav"));
}

// Sound files keep to the rule template paths keep: nothing outside the manifest's folder is opened.
TEST(SoundManifest, FilePathsLeavingTheManifestsFolderAreLeftOut) {
  TempDir dir;
  std::filesystem::create_directories(dir / "assets/sounds");
  // A real, readable WAV, so the entries that climb out to it are refused for their path and not
  // because the file is missing.
  WriteWav(dir / "outside.wav", 22050, 0.1f);
  WriteWav(dir / "assets/sounds/inside.wav", 22050, 0.1f);
  // Points at the very file "inside" loads, so being absolute is all that is wrong with it.
  const std::string absolute = (dir / "assets/sounds/inside.wav").string();
  // Paths start from the manifest's folder, assets. "../outside.wav" leaves it at once;
  // "sounds/../../outside.wav" goes down one folder and up two, and ends at the same file.
  Write(dir / "assets/sounds.json", R"({
    "inside":   { "file": "sounds/inside.wav" },
    "climbing": { "file": "../outside.wav" },
    "hidden":   { "file": "sounds/../../outside.wav" },
    "absolute": { "file": ")" + absolute + R"(" }
  })");
  eng::log::Capture log;
  eng::SoundBank bank(dir / "assets/sounds.json");
  EXPECT_EQ(bank.Names(), std::vector<std::string>{"inside"});
  for (const char* name : {"\"climbing\"", "\"hidden\"", "\"absolute\""})
    EXPECT_TRUE(log.Contains(name)) << name << " was not reported";
  EXPECT_TRUE(log.Contains("must stay inside"));
  EXPECT_TRUE(log.Contains("must be relative"));
}

TEST(SoundManifest, AMissingOrBrokenManifestGivesNoSoundsAndSaysSo) {
  TempDir dir;
  eng::log::Capture log;
  EXPECT_TRUE(eng::SoundBank(dir / "absent.json").Names().empty());
  EXPECT_TRUE(log.Contains("absent.json"));
  Write(dir / "broken.json", "{ \"tap\": ");
  EXPECT_TRUE(eng::SoundBank(dir / "broken.json").Names().empty());
  EXPECT_TRUE(log.Contains("broken.json"));
  // Well formed as text, but 1e400 is beyond the largest double, about 1.8e308. The whole file is
  // refused, not just this entry.
  Write(dir / "huge.json", R"({ "tap": { "synth": { "voices": [ { "sequence": "C5", "at": 1e400 } ] } } })");
  EXPECT_TRUE(eng::SoundBank(dir / "huge.json").Names().empty());
  EXPECT_TRUE(log.Contains("huge.json is not valid JSON"));
}

TEST(SoundManifest, ClipsAreMadeOnceAndShared) {
  eng::SoundBank bank(kGameManifest);
  // Comparing shared pointers compares addresses, so both calls must return the same clip object
  // and not two equal renders.
  EXPECT_EQ(bank.Get("tap"), bank.Get("tap"));
  EXPECT_FALSE(bank.Get("no such sound"));
}

TEST(SoundFiles, AWavIsConvertedToTheMixersFormatWithNoDevice) {
  TempDir dir;
  std::filesystem::create_directories(dir / "sounds");
  // Writes 11025 frames at 22050, which should come out as about 22050 frames at the mixer's
  // 44100.
  WriteWav(dir / "sounds" / "beep.wav", 22050, 0.5f);
  Write(dir / "sounds.json", R"({ "beep": { "file": "sounds/beep.wav" } })");
  eng::SoundBank bank(dir / "sounds.json");
  auto clip = bank.Get("beep");
  ASSERT_TRUE(clip);
  EXPECT_TRUE(clip->Decoded());
  EXPECT_NEAR(clip->Seconds(), 0.5, 0.01);  // twice the frames at twice the rate
  int differ = 0;
  // Each pair is one frame's left and right sample; a mono source must give equal ones.
  for (size_t i = 0; i < clip->samples.size(); i += 2) differ += clip->samples[i] != clip->samples[i + 1];
  EXPECT_EQ(differ, 0);  // mono on both sides
  // The written peak, about -6.2 dB, with 0.3 dB of room for what resampling does to the crests.
  EXPECT_NEAR(PeakDb(*clip), 20 * std::log10(16000 / 32767.0), 0.3);
}

TEST(SoundFiles, AnOggWaitsForTheMixerToDecodeIt) {
  TempDir dir;
  std::filesystem::copy_file(std::filesystem::path(TRICKSTER_TEST_DATA_DIR).parent_path() / "engine/audio/data/beep.ogg",
                             dir / "beep.ogg");
  Write(dir / "sounds.json", R"({ "beep": { "file": "beep.ogg" } })");
  eng::SoundBank bank(dir / "sounds.json");
  auto clip = bank.Get("beep");
  ASSERT_TRUE(clip);
  // The bank only keeps the file's bytes. With no mixer opened here, the clip holds encoded data
  // and no samples.
  EXPECT_FALSE(clip->Decoded());
  EXPECT_FALSE(clip->encoded.empty());
}

// ---- Binding by name -------------------------------------------------------------------------

class StubContext : public eng::BindContext {
 public:
  // Keeps a reference, so the engine must outlive the context; the test declares the engine first
  // for that.
  explicit StubContext(eng::Engine& engine) : engine_(engine) {}
  eng::Engine& GetEngine() override { return engine_; }
  void DeferReference(std::string, std::function<bool(eng::GameObject*)>, std::string_view) override {}
  bool TemplateExists(const std::string&) override { return false; }

 private:
  eng::Engine& engine_;
};

TEST(SoundAssets, TemplatesBindClipsByNameWithNoAudioDevice) {
  testing_support::TestEngine engine;
  // The point of the test depends on this: binding must work while there is no Audio at all.
  ASSERT_EQ(engine->GetAudio(), nullptr);
  eng::InstallAudioClips(*engine);
  auto* source = engine->CreateObject("Speaker")->AddComponent<eng::AudioSource>();
  StubContext context(*engine);
  const auto entry = eng::Json::parse(R"({ "clip": "found", "volume": 0.5, "pitch": 1.5, "loop": true })");
  eng::Fields fields(entry, context);
  source->Reflect(fields);
  ASSERT_TRUE(source->clip);
  EXPECT_EQ(source->clip->name, "found");
  EXPECT_EQ(source->volume, 0.5f);
  EXPECT_TRUE(source->loop);
  // Playing with no audio is silently nothing.
  source->Play();
  EXPECT_FALSE(source->IsPlaying());

  const auto unknown = eng::Json::parse(R"({ "clip": "fanfare" })");
  eng::Fields bad(unknown, context);
  // An unknown name has to throw while binding, not leave the source with an empty clip that stays
  // silent without a word.
  try {
    source->Reflect(bad);
    FAIL() << "an unknown clip bound";
  } catch (const eng::FieldError& e) {
    EXPECT_NE(std::string(e.what()).find("unknown audio clip \"fanfare\""), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace audio_test
