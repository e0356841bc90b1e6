// Playback on SDL2_mixer through its dummy driver, which plays in real time with no device:
// sounds start, end by themselves, stop, loop and pause; handles of finished sounds go stale;
// volumes and pitches reach the mixer; the music keeps its own channel; an audio source plays
// from an object; and with no audio at all every call is a quiet no-op.
#include "engine/audio/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_bank.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "tests/support/test_engine.h"

namespace audio_test {
namespace {

// Drives the audio engine in real time and checks it from two sides: through its own handles and
// queries, and by asking SDL_mixer what its channels hold. The Playback fixture makes an Audio for
// each test and drops it afterwards. The Sources fixture hands the Audio to a test engine instead,
// so field changes and destruction reach the mixer through engine steps. Waiting is done by
// polling against a deadline or by sleeping longer than the clip lasts. The closing test has no
// fixture, because it needs an audio subsystem that has not been started yet.
const std::filesystem::path kGameManifest = std::filesystem::path(TRICKSTER_CONTENT_DIR) / "assets" / "sounds.json";

// Waits up to SECONDS of real time for DONE.
bool WaitFor(const std::function<bool()>& done, double seconds = 3) {
  // The deadline is fixed once, so 3 seconds means 3000 ticks from now. DONE is asked before the
  // clock, so a condition that already holds returns at once.
  const Uint64 end = SDL_GetTicks64() + static_cast<Uint64>(seconds * 1000);
  while (!done()) {
    if (SDL_GetTicks64() > end) return false;
    SDL_Delay(5);
  }
  return true;
}

// The samples are a constant 0.25, not a wave: the tests look at lengths, channels and buffers,
// not at what is heard. The sample count is cut to a whole number.
std::shared_ptr<eng::AudioClip> Tone(float seconds) {
  std::vector<float> mono(static_cast<size_t>(seconds * eng::AudioClip::kSampleRate), 0.25f);
  return eng::AudioClip::FromMono("tone", mono);
}

class Playback : public ::testing::Test {
 protected:
  void SetUp() override {
    // SDL chooses its driver when audio opens, so the hint has to come before the Audio is made.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    audio = std::make_unique<eng::Audio>();
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on a mixer
    // that did not open.
    ASSERT_TRUE(audio->IsOpen()) << "the dummy driver should always open";
    // The mixer marks a pause with SDL's tick count, so a pause at tick 0 would not hold.
    WaitFor([] { return SDL_GetTicks64() > 0; });
  }
  void TearDown() override { audio.reset(); }

  std::unique_ptr<eng::Audio> audio;
};

// Sounds checked right after they start last long enough that a busy machine cannot end them first.
TEST_F(Playback, ASoundPlaysAndEndsByItself) {
  const eng::Voice voice = audio->Play(Tone(0.3f));
  ASSERT_TRUE(voice);
  EXPECT_NE(voice.channel, eng::Audio::kMusicChannel);
  EXPECT_TRUE(audio->IsPlaying(voice));
  // Nothing here stops the sound; the 0.3 s clip has to run out well within the 3 s WaitFor
  // allows.
  EXPECT_TRUE(WaitFor([&] { return !audio->IsPlaying(voice); }));
}

TEST_F(Playback, StopEndsItAtOnce) {
  const eng::Voice voice = audio->Play(Tone(5));
  audio->Stop(voice);
  EXPECT_FALSE(audio->IsPlaying(voice));
  // Asks the mixer too, since a handle that had merely gone stale would also report not playing
  // while the channel still sounded.
  EXPECT_FALSE(Mix_Playing(voice.channel));
}

TEST_F(Playback, ALoopingSoundPlaysOnPastItsLength) {
  eng::PlayOptions looping;
  looping.loop = true;
  const eng::Voice voice = audio->Play(Tone(0.05f), looping);
  // Six lengths of the 50 ms clip, so a sound played just once would be long over.
  SDL_Delay(300);
  EXPECT_TRUE(audio->IsPlaying(voice));
  audio->Stop(voice);
  EXPECT_FALSE(audio->IsPlaying(voice));
}

TEST_F(Playback, PauseHoldsTheSoundUntilResumed) {
  const eng::Voice voice = audio->Play(Tone(0.3f));
  audio->Pause(voice);
  EXPECT_TRUE(audio->IsPaused(voice));
  // Mix_Playing still counts a paused channel as playing, so the engine's answer has to take the
  // pause into account by itself.
  EXPECT_FALSE(audio->IsPlaying(voice));
  SDL_Delay(500);  // longer than the sound: paused, it has not ended
  EXPECT_TRUE(audio->IsPaused(voice));
  audio->Resume(voice);
  EXPECT_TRUE(audio->IsPlaying(voice));
  EXPECT_TRUE(WaitFor([&] { return !audio->IsPlaying(voice); }));
}

TEST_F(Playback, AFinishedSoundsHandleNeverReachesTheNextSoundOnItsChannel) {
  const eng::Voice first = audio->Play(Tone(0.05f));
  // The channel must be free before the second sound starts, or that sound would land on another
  // channel and the stale handle would not be put to the test.
  ASSERT_TRUE(WaitFor([&] { return !audio->IsPlaying(first); }));
  const eng::Voice second = audio->Play(Tone(5));
  ASSERT_EQ(second.channel, first.channel);  // the first free channel again
  EXPECT_FALSE(audio->IsPlaying(first));
  // Both handles carry the same channel number. If Stop or Pause went by the channel alone, the
  // second sound would be silenced here and the last check would fail.
  audio->Stop(first);
  audio->Pause(first);
  EXPECT_TRUE(audio->IsPlaying(second));
}

TEST_F(Playback, VolumesReachTheMixerScaledByTheSoundVolume) {
  eng::PlayOptions half;
  half.volume = 0.5f;
  const eng::Voice voice = audio->Play(Tone(5), half);
  // A volume of -1 only reads the current one. The mixer's full volume is 128, so 0.5 gives 64.
  EXPECT_EQ(Mix_Volume(voice.channel, -1), 64);
  audio->SetVolume(voice, 0.25f);
  EXPECT_EQ(Mix_Volume(voice.channel, -1), 32);
  audio->Music().Play(Tone(5));
  // The sound volume multiplies the voice's own and reaches voices already playing: 128 * 0.25 *
  // 0.5 = 16.
  audio->SetSoundVolume(0.5f);
  EXPECT_EQ(Mix_Volume(voice.channel, -1), 16);
  EXPECT_EQ(Mix_Volume(eng::Audio::kMusicChannel, -1), MIX_MAX_VOLUME);  // the music has its own
  audio->SetSoundVolume(0);
  EXPECT_EQ(Mix_Volume(voice.channel, -1), 0);
}

TEST_F(Playback, PitchOnePlaysTheClipItselfAndOtherPitchesAResampledCopy) {
  auto clip = Tone(1);
  const eng::Voice plain = audio->Play(clip);
  const Mix_Chunk* own = Mix_GetChunk(plain.channel);
  // Equal addresses mean the mixer reads the clip's own buffer with no copy, so the samples must
  // stay alive and in place while the channel plays them.
  EXPECT_EQ(reinterpret_cast<const std::int16_t*>(own->abuf), clip->samples.data());

  eng::PlayOptions options;
  options.pitch = 2;
  const eng::Voice higher = audio->Play(clip, options);
  // Twice the pitch takes half the time, hence half the bytes. The tolerance of 8 bytes is two
  // stereo 16-bit frames of rounding.
  EXPECT_NEAR(Mix_GetChunk(higher.channel)->alen, own->alen / 2, 8);
  options.pitch = 0.5f;
  const eng::Voice lower = audio->Play(clip, options);
  EXPECT_NEAR(Mix_GetChunk(lower.channel)->alen, own->alen * 2, 8);
  // One copy per pitch, shared by every sound at that pitch.
  EXPECT_EQ(Mix_GetChunk(audio->Play(clip, options).channel), Mix_GetChunk(lower.channel));
}

TEST_F(Playback, SoundsNeverTakeTheMusicsChannel) {
  auto clip = Tone(5);
  audio->Music().Play(clip);
  int started = 0;
  // Asks for one sound per mixer channel, the music's included, so exactly one request has to be
  // refused.
  for (int i = 0; i < eng::Audio::kMixChannels; ++i) started += static_cast<bool>(audio->Play(clip));
  EXPECT_EQ(started, eng::Audio::kMixChannels - 1);
  EXPECT_FALSE(audio->Play(clip));  // every sound channel busy
  // StopAll frees the sound channels and leaves the music running, so the last Play finds room
  // again.
  audio->StopAll();
  EXPECT_TRUE(audio->Music().IsPlaying());
  EXPECT_TRUE(audio->Play(clip));
}

TEST_F(Playback, TheMusicLoopsFadesAndPauses) {
  auto tune = Tone(0.05f);
  eng::MusicChannel& music = audio->Music();
  // The 2 s fade-in is long enough to be still running when the mixer is asked about it.
  music.Play(tune, 2);
  EXPECT_EQ(music.Clip(), tune.get());
  EXPECT_EQ(Mix_FadingChannel(eng::Audio::kMusicChannel), MIX_FADING_IN);
  // Four lengths of the tune. No loop option was given, so the music channel loops on its own.
  SDL_Delay(200);
  EXPECT_TRUE(music.IsPlaying());  // looping past its length
  music.Pause();
  EXPECT_TRUE(music.IsPaused());
  EXPECT_FALSE(music.IsPlaying());
  music.UnPause();
  EXPECT_TRUE(music.IsPlaying());
  music.SetVolume(0.5f);
  // Half of 128, read right after the change although the 2 s fade-in began only a moment earlier.
  EXPECT_EQ(Mix_Volume(eng::Audio::kMusicChannel, -1), 64);
  // Clip() is cleared as soon as the stop is asked for, while the channel goes on sounding through
  // its 0.3 s fade-out.
  music.Stop(0.3f);
  EXPECT_EQ(Mix_FadingChannel(eng::Audio::kMusicChannel), MIX_FADING_OUT);
  EXPECT_EQ(music.Clip(), nullptr);
  EXPECT_TRUE(WaitFor([&] { return !music.IsPlaying(); }));
}

TEST_F(Playback, AskingForTheTrackAlreadyPlayingKeepsItGoing) {
  auto tune = Tone(5);
  audio->Music().Play(tune, 2);
  audio->Music().Play(tune);  // a restart would drop the fade
  EXPECT_EQ(Mix_FadingChannel(eng::Audio::kMusicChannel), MIX_FADING_IN);
  // This clip has the same name, length and samples as the first, yet it replaces it: the track is
  // recognised by the clip object, not by its name.
  auto other = Tone(5);
  audio->Music().Play(other);
  EXPECT_EQ(Mix_FadingChannel(eng::Audio::kMusicChannel), MIX_NO_FADING);
  EXPECT_EQ(audio->Music().Clip(), other.get());
}

TEST_F(Playback, AnOggClipIsDecodedWhenFirstPlayed) {
  const auto file = std::filesystem::path(TRICKSTER_TEST_DATA_DIR).parent_path() / "engine/audio/data/beep.ogg";
  auto clip = eng::AudioClip::FromFile("beep", file);
  ASSERT_TRUE(clip);
  ASSERT_FALSE(clip->Decoded());
  // Decoding happens inside Play, so by the time the voice comes back the samples exist and
  // Seconds() can be checked.
  const eng::Voice voice = audio->Play(clip);
  EXPECT_TRUE(audio->IsPlaying(voice));
  EXPECT_TRUE(clip->Decoded());
  EXPECT_NEAR(clip->Seconds(), 0.3, 0.02);
}

TEST_F(Playback, AClipThatCannotBeDecodedIsReportedAndPlaysNothing) {
  auto clip = std::make_shared<eng::AudioClip>();
  clip->name = "garbage";
  // Filled in by hand instead of through FromFile, so bytes that are no sound get as far as Play.
  clip->encoded = {1, 2, 3, 4, 5, 6, 7, 8};
  eng::log::Capture log;
  EXPECT_FALSE(audio->Play(clip));
  EXPECT_TRUE(log.Contains("\"garbage\" could not be decoded"));
  // The second try fails as well but adds no line, so playing a bad clip over and over does not
  // flood the log.
  EXPECT_FALSE(audio->Play(clip));
  EXPECT_EQ(log.Lines().size(), 1u);
}

// ---- Audio sources ---------------------------------------------------------------------------

class Sources : public ::testing::Test {
 protected:
  void SetUp() override {
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    // The engine takes ownership, so from here on the tests reach the Audio through GetAudio().
    engine->SetAudio(std::make_unique<eng::Audio>());
    ASSERT_TRUE(engine->GetAudio()->IsOpen());
    // AddSource and the one-shot test look clips up by name in the engine's assets, so this has to
    // come before them.
    eng::InstallAudioClips(*engine);
    // The mixer marks a pause with SDL's tick count, so a pause at tick 0 would not hold.
    WaitFor([] { return SDL_GetTicks64() > 0; });
  }
  // A source looping a short sound, so it plays for as long as a test needs.
  eng::AudioSource* AddSource() {
    auto* source = engine->CreateObject("Speaker")->AddComponent<eng::AudioSource>();
    source->clip = {"tap", engine->GetAssets().Get<eng::AudioClip>("tap")};
    source->loop = true;
    return source;
  }
  // Counts from the mixer's side and leaves out the music channel. A paused channel still counts,
  // because Mix_Playing ignores pauses.
  static int SoundsPlaying() {
    int playing = 0;
    for (int c = 0; c < eng::Audio::kMixChannels; ++c) playing += c != eng::Audio::kMusicChannel && Mix_Playing(c);
    return playing;
  }
  // Finds the lowest busy sound channel, so it names the source's own channel only while a single
  // sound is playing.
  static int PlayingChannel() {
    for (int c = 0; c < eng::Audio::kMixChannels; ++c)
      if (c != eng::Audio::kMusicChannel && Mix_Playing(c)) return c;
    // Mix_Volume takes channel -1 to mean all channels, so a caller should make sure something is
    // playing first.
    return -1;
  }

  testing_support::TestEngine engine;
};

TEST_F(Sources, PlayOnAwakeStartsBeforeTheFirstFrameAndDisablingStops) {
  eng::AudioSource* source = AddSource();
  // Set after the component was added and still honoured, because the sound starts in the first
  // step and not in AddComponent.
  source->playOnAwake = true;
  EXPECT_FALSE(source->IsPlaying());
  engine.Step(1);
  EXPECT_TRUE(source->IsPlaying());
  source->SetEnabled(false);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(SoundsPlaying(), 0);
}

TEST_F(Sources, DestroyingTheObjectStopsItsSound) {
  eng::AudioSource* source = AddSource();
  source->Play();
  // Makes sure there is a sound to stop; otherwise the zero at the end would prove nothing.
  ASSERT_EQ(SoundsPlaying(), 1);
  engine->Destroy(&source->Object());
  engine.Step(1);
  EXPECT_EQ(SoundsPlaying(), 0);
}

TEST_F(Sources, PlayRestartsPauseHoldsAndVolumeFollowsTheField) {
  eng::AudioSource* source = AddSource();
  source->volume = 0.5f;
  source->Play();
  source->Play();
  EXPECT_EQ(SoundsPlaying(), 1);  // the first play was stopped
  EXPECT_EQ(Mix_Volume(PlayingChannel(), -1), 64);
  // Changing the field does not touch the mixer by itself; the next step carries it over, and 0.25
  // of 128 is 32.
  source->volume = 0.25f;
  engine.Step(1);
  EXPECT_EQ(Mix_Volume(PlayingChannel(), -1), 32);
  source->Pause();
  EXPECT_TRUE(source->IsPaused());
  EXPECT_FALSE(source->IsPlaying());
  source->UnPause();
  EXPECT_TRUE(source->IsPlaying());
  source->Stop();
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(Sources, AOneShotPlaysBesideTheSourcesOwnSound) {
  eng::AudioSource* source = AddSource();
  source->Play();
  // The one-shot takes a channel of its own, so two sound channels are busy and the source still
  // reports its loop as playing.
  source->PlayOneShot({"pop", engine->GetAssets().Get<eng::AudioClip>("pop")}, 0.5f);
  EXPECT_EQ(SoundsPlaying(), 2);
  EXPECT_TRUE(source->IsPlaying());
}

// ---- No audio --------------------------------------------------------------------------------

TEST(NoAudio, AMixerThatCannotOpenIsReportedOnceAndEveryCallDoesNothing) {
  // The driver hint is read when the audio subsystem starts, so with audio already running the
  // made-up driver name would have no effect.
  if (SDL_WasInit(SDL_INIT_AUDIO)) GTEST_SKIP() << "audio is already running in this process";
  // Override priority is needed to win over an SDL_AUDIODRIVER environment variable, which beats a
  // hint of normal priority.
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "no_such_driver", SDL_HINT_OVERRIDE);
  eng::log::Capture log;
  {
    // The inner scope destroys the Audio before the hint is put back and the log is counted, so a
    // line logged on closing would count too.
    eng::Audio audio;
    EXPECT_FALSE(audio.IsOpen());
    auto clip = Tone(0.1f);
    const eng::Voice voice = audio.Play(clip);
    // The empty voice is then passed on to the other calls, which have to accept it.
    EXPECT_FALSE(voice);
    EXPECT_FALSE(audio.IsPlaying(voice));
    audio.Stop(voice);
    audio.Pause(voice);
    audio.SetSoundVolume(0.5f);
    audio.Music().Play(clip, 1);
    EXPECT_FALSE(audio.Music().IsPlaying());
    audio.Music().Stop(1);
  }
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, nullptr, SDL_HINT_OVERRIDE);
  // Clearing the value leaves the hint at override priority, and SDL refuses a plain SDL_SetHint
  // below that. The reset lets a later SetUp choose the dummy driver again.
  SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  EXPECT_EQ(log.Lines().size(), 1u);
  EXPECT_TRUE(log.Contains("Audio is off"));
}

}  // namespace
}  // namespace audio_test
