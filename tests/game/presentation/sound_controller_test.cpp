// The sound controller: the overlapping pool and its cut-off channel, the exclusive chain, loops
// that finish their pass, pausing, the sound setting, music with fades, and the one instance that
// survives scene loads and answers the flows' requests by name.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <SDL_mixer.h>

#include "engine/assets/asset_library.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "game/core/global_controller.h"
#include "game/presentation/sound_controller.h"
#include "tests/game/support/game_test.h"
#include "tests/support/test_engine.h"

namespace {

using Clip = std::shared_ptr<eng::AudioClip>;

// A silent clip of SECONDS.
Clip MakeClip(const std::string& name, double seconds) {
  // The sample count is the length times the sample rate, cut to a whole number, so a clip's
  // length is exact to within one sample.
  std::vector<float> mono(static_cast<size_t>(seconds * eng::AudioClip::kSampleRate), 0.0f);
  return eng::AudioClip::FromMono(name, mono);
}

// Tests ask the controller to play clips, let engine time pass, then look at what each channel
// holds and whether it still plays. No mixer is set up here, so the expectations rest on the
// channels' own account of time. The sound pointer is not an owner: it is good only until its
// object is destroyed.
class SoundControllerTest : public testing_support::GameTest {
 protected:
  // No frame is stepped here, so a test that plays something at once does so before the
  // controller's first frame.
  void SetUp() override { sound = engine->CreateObject("Sound")->AddComponent<game::SoundController>(); }

  // Each clip is an object of its own, so comparing pointers later tells which one a channel
  // holds, even though all are silent and equally long.
  std::vector<Clip> Clips(int count, double seconds) {
    std::vector<Clip> clips;
    for (int i = 0; i < count; ++i) clips.push_back(MakeClip("clip" + std::to_string(i), seconds));
    return clips;
  }
  // The index of the overlapping channel C, or -1.
  int OverlappingIndex(const game::SoundChannel* c) {
    // Channels are matched by address, not by clip, since several may hold the same one. The null
    // pointer of a refused request matches none and gives -1.
    for (int i = 0; i < game::SoundController::kOverlappingChannels; ++i)
      if (&sound->OverlappingChannel(i) == c) return i;
    return -1;
  }
  int ExclusiveIndex(const game::SoundChannel* c) {
    for (int i = 0; i < game::SoundController::kExclusiveChannels; ++i)
      if (&sound->ExclusiveChannel(i) == c) return i;
    return -1;
  }

  testing_support::TestEngine engine;
  game::SoundController* sound = nullptr;
};

// The nine one-second clips start together and would end at 1.0 s. The tenth comes at 0.5 s, so
// its restart of the last channel moves that channel's end to 1.5 s. The checks at 1.1 s and 1.6 s
// fall on either side of that.
TEST_F(SoundControllerTest, TenEffectsInOneFrameFillNineChannelsAndTheTenthRestartsChannelNine) {
  const std::vector<Clip> clips = Clips(10, 1.0);
  engine.Step();
  for (int i = 0; i < 9; ++i) EXPECT_EQ(OverlappingIndex(sound->PlaySingle(clips[i])), i);

  engine.RunFor(0.5);
  game::SoundChannel* tenth = sound->PlaySingle(clips[9]);
  EXPECT_EQ(OverlappingIndex(tenth), 8);
  EXPECT_EQ(tenth->Clip(), clips[9]);
  // The cut-off costs only the last channel its clip; the other eight keep theirs.
  for (int i = 0; i < 8; ++i) EXPECT_EQ(sound->OverlappingChannel(i).Clip(), clips[i]);

  // The first eight end with their clips; channel 9 started again and has half a clip to go.
  engine.RunFor(0.6);
  for (int i = 0; i < 8; ++i) EXPECT_FALSE(sound->OverlappingChannel(i).IsPlaying()) << i;
  EXPECT_TRUE(tenth->IsPlaying());
  engine.RunFor(0.5);
  EXPECT_FALSE(tenth->IsPlaying());
}

// At 0.3 s the 0.2 s clip on channel 0 has ended and the 2 s clip on channel 1 has not. The next
// request therefore reuses 0, and the one after it skips both busy channels and lands on 2.
TEST_F(SoundControllerTest, AnEffectTakesTheFirstChannelThatHasFallenIdle) {
  const Clip shortClip = MakeClip("short", 0.2), longClip = MakeClip("long", 2.0);
  sound->PlaySingle(shortClip);
  sound->PlaySingle(longClip);
  engine.RunFor(0.3);
  EXPECT_EQ(OverlappingIndex(sound->PlaySingle(longClip)), 0);
  EXPECT_EQ(OverlappingIndex(sound->PlaySingle(shortClip)), 2);
}

// Playing time is clip length divided by pitch: one second at pitch 2 lasts 0.5 s, and at pitch
// 0.5 it lasts 2 s. The checks at 0.6 s and 2.1 s lie just past those ends.
TEST_F(SoundControllerTest, PitchSetsHowLongAnEffectPlays) {
  game::SoundChannel* fast = sound->PlaySingle(MakeClip("a", 1.0), 2.0f);
  game::SoundChannel* slow = sound->PlaySingle(MakeClip("b", 1.0), 0.5f);
  engine.RunFor(0.6);
  EXPECT_FALSE(fast->IsPlaying());
  EXPECT_TRUE(slow->IsPlaying());
  engine.RunFor(1.5);
  EXPECT_FALSE(slow->IsPlaying());
}

TEST_F(SoundControllerTest, WithTheSoundOffNoEffectPlaysAndMusicStartsSilent) {
  game::GlobalController::IsSoundOn = false;
  const Clip tap = MakeClip("tap", 1.0), music = MakeClip("music", 3.0);
  // A refused effect returns null, so callers must check the result before using the channel. No
  // channel is given the clip either, as the loop below confirms.
  EXPECT_EQ(sound->PlaySingle(tap), nullptr);
  EXPECT_EQ(sound->PlaySingleExclusive(tap), nullptr);
  for (int i = 0; i < game::SoundController::kOverlappingChannels; ++i)
    EXPECT_EQ(sound->OverlappingChannel(i).Clip(), nullptr);
  EXPECT_EQ(sound->ExclusiveChannel(0).Clip(), nullptr);

  // Music differs from effects here: it starts even with the sound off, at volume zero, so that it
  // can become audible later without being requested again.
  sound->PlayMusic(music);
  game::SoundChannel& channel = sound->MusicChannel();
  EXPECT_TRUE(channel.IsPlaying());
  EXPECT_EQ(channel.Volume(), 0);

  // The music switch turned on later makes it heard at full volume.
  engine.RunFor(1.0);
  // Unmute is called while IsSoundOn is still false, so it acts on the music channel's volume
  // without waiting for the effects' setting.
  sound->Unmute();
  EXPECT_TRUE(channel.IsPlaying());
  EXPECT_EQ(channel.Volume(), 1);
  sound->Mute();
  EXPECT_EQ(channel.Volume(), 0);
}

// The same controller refuses and then accepts the same clip with no frame between, so a change of
// the setting needs no notification to take effect.
TEST_F(SoundControllerTest, TheSoundSettingIsReadAtEachRequest) {
  const Clip tap = MakeClip("tap", 1.0), music = MakeClip("music", 3.0);
  // A volume other than 0 or 1 is set first, so that PlayMusic writing either of those would show.
  sound->MusicChannel().SetVolume(0.6f);
  sound->PlayMusic(music);
  EXPECT_EQ(sound->MusicChannel().Volume(), 0.6f);  // left as it was while the sound is on

  game::GlobalController::IsSoundOn = false;
  EXPECT_EQ(sound->PlaySingle(tap), nullptr);
  game::GlobalController::IsSoundOn = true;
  EXPECT_NE(sound->PlaySingle(tap), nullptr);
}

// A looped request is refused if the chain meets a channel still holding that clip, whether or not
// it is playing. This keeps a loop from being stacked on itself.
TEST_F(SoundControllerTest, TheExclusiveChainRefusesALoopAChannelStillHolds) {
  const Clip hum = MakeClip("hum", 1.0);
  game::SoundChannel* first = sound->PlaySingleExclusive(hum, 1, true);
  ASSERT_EQ(ExclusiveIndex(first), 0);
  // Stopping ends the playback but leaves the clip on the channel, and that is what the next
  // looped request runs into.
  first->Stop();

  EXPECT_EQ(sound->PlaySingleExclusive(hum, 1, true), nullptr);
  for (int i = 0; i < game::SoundController::kExclusiveChannels; ++i)
    EXPECT_FALSE(sound->ExclusiveChannel(i).IsPlaying()) << i;

  // The same clip once, without looping, is played.
  EXPECT_EQ(ExclusiveIndex(sound->PlaySingleExclusive(hum)), 0);
}

// The search runs in order and ends at the first match, so an idle channel further on does not
// help. The comments in this test count channels from one and the calls from zero: channel 2 is
// ExclusiveChannel(1).
TEST_F(SoundControllerTest, TheExclusiveChainStopsAtTheFirstChannelHoldingTheLoopedClip) {
  const Clip busy = MakeClip("busy", 5.0), hum = MakeClip("hum", 1.0);
  sound->PlaySingleExclusive(busy);
  sound->PlaySingleExclusive(hum);  // channel 2, ends after a second
  engine.RunFor(1.2);
  ASSERT_FALSE(sound->ExclusiveChannel(1).IsPlaying());

  // Channel 2 still holds the clip, so the search ends there and channel 3 is never tried.
  EXPECT_EQ(sound->PlaySingleExclusive(hum, 1, true), nullptr);
  // Index 2 is the third channel. It was idle and empty, so a search that went on past the match
  // would have put the clip there.
  EXPECT_EQ(sound->ExclusiveChannel(2).Clip(), nullptr);
  // Another looped clip passes the busy first channel and takes the idle second one.
  EXPECT_EQ(ExclusiveIndex(sound->PlaySingleExclusive(MakeClip("chime", 1.0), 1, true)), 1);
}

// No time passes between the requests, so all five channels are busy when the sixth clip arrives.
// It replaces the clip on the last one instead of being refused.
TEST_F(SoundControllerTest, TheLastExclusiveChannelIsUsedEvenWhenBusy) {
  const std::vector<Clip> clips = Clips(6, 2.0);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(ExclusiveIndex(sound->PlaySingleExclusive(clips[i])), i);
  game::SoundChannel* sixth = sound->PlaySingleExclusive(clips[5]);
  EXPECT_EQ(ExclusiveIndex(sixth), 4);
  EXPECT_EQ(sixth->Clip(), clips[5]);
}

// Two long clips fill channels 0 and 1, so the loop sits on channel 2 and StopLoopSound has to
// search past channels holding something else.
TEST_F(SoundControllerTest, StopLoopSoundLetsTheLoopFinishItsPassAndStop) {
  const Clip longClip = MakeClip("long", 5.0), hum = MakeClip("hum", 0.5);
  sound->PlaySingle(longClip);
  sound->PlaySingle(longClip);
  game::SoundChannel* third = sound->PlaySingle(hum, 1, true);
  ASSERT_EQ(OverlappingIndex(third), 2);
  // The same clip also loops in the exclusive pool, to show that the search by clip stays within
  // the overlapping one.
  game::SoundChannel* exclusive = sound->PlaySingleExclusive(hum, 1, true);

  engine.RunFor(1.2);  // in its third pass, which ends at 1.5 s
  ASSERT_TRUE(third->IsPlaying());
  sound->StopLoopSound(hum);
  // Only the loop flag changes at once. The checks at 1.45 s and 1.55 s then bracket the end of
  // the third pass at 1.5 s.
  EXPECT_FALSE(third->Loop());
  engine.RunFor(0.25);
  EXPECT_TRUE(third->IsPlaying());
  engine.RunFor(0.1);
  EXPECT_FALSE(third->IsPlaying());

  // Exclusive channels are not searched; the other channels play on.
  EXPECT_TRUE(exclusive->IsPlaying());
  EXPECT_TRUE(exclusive->Loop());
  EXPECT_TRUE(sound->OverlappingChannel(0).IsPlaying());
}

TEST_F(SoundControllerTest, StopLoopSoundWithoutAChannelHoldingTheClipDoesNothing) {
  const Clip hum = MakeClip("hum", 0.5), other = MakeClip("other", 0.5);
  game::SoundChannel* loop = sound->PlaySingle(hum, 1, true);
  sound->StopLoopSound(other);
  // Unused channels report a null clip, so a null argument equals what they hold; even so, the
  // loop that is playing must be left alone.
  sound->StopLoopSound(nullptr);
  // Two seconds are four passes of the half-second clip, enough to show that it still loops.
  engine.RunFor(2.0);
  EXPECT_TRUE(loop->IsPlaying());
  EXPECT_TRUE(loop->Loop());
}

// Half of the one-second clip plays before the pause. The three paused seconds must not count, so
// after resuming it is still playing at 0.9 s of playing time and has ended at 1.1 s.
TEST_F(SoundControllerTest, PausedEffectsKeepTheirPlaceAndFinishAfterResuming) {
  const Clip clip = MakeClip("clip", 1.0);
  game::SoundChannel* channel = sound->PlaySingle(clip);
  game::SoundChannel* exclusive = sound->PlaySingleExclusive(clip);
  engine.RunFor(0.5);
  sound->PauseSounds();
  EXPECT_FALSE(channel->IsPlaying());
  EXPECT_TRUE(channel->IsPaused());
  // This has to be checked before the long wait, in which the exclusive channel's own clip runs
  // out.
  EXPECT_TRUE(exclusive->IsPlaying());  // the exclusive pool is not paused

  engine.RunFor(3.0);
  sound->UnpauseSounds();
  EXPECT_TRUE(channel->IsPlaying());
  engine.RunFor(0.4);
  EXPECT_TRUE(channel->IsPlaying());
  engine.RunFor(0.2);
  EXPECT_FALSE(channel->IsPlaying());
}

// A single effect and a loop are both stopped at once; unlike StopLoopSound, this does not let the
// loop finish its pass.
TEST_F(SoundControllerTest, StopAllSoundsStopsOnlyTheOverlappingPool) {
  const Clip clip = MakeClip("clip", 2.0), music = MakeClip("music", 3.0);
  game::SoundChannel* a = sound->PlaySingle(clip);
  game::SoundChannel* b = sound->PlaySingle(clip, 1, true);
  game::SoundChannel* exclusive = sound->PlaySingleExclusive(clip);
  sound->PlayMusic(music);
  sound->StopAllSounds();
  EXPECT_FALSE(a->IsPlaying());
  EXPECT_FALSE(b->IsPlaying());
  EXPECT_TRUE(exclusive->IsPlaying());
  EXPECT_TRUE(sound->MusicChannel().IsPlaying());
}

// The fade runs evenly from 0.8 to 0 in two seconds, so it passes 0.4 after one. At 0.4 a second,
// the tolerance of 0.02 allows for 0.05 s of frame timing.
TEST_F(SoundControllerTest, FadingMusicToSilenceStopsItAndRestoresTheVolume) {
  const Clip music = MakeClip("music", 1.5);
  sound->MusicChannel().SetVolume(0.8f);
  sound->PlayMusic(music);
  sound->FadeMusic(0, 2);

  engine.RunFor(1.0);
  EXPECT_NEAR(sound->MusicChannel().Volume(), 0.4f, 0.02f);
  EXPECT_TRUE(sound->MusicChannel().IsPlaying());  // a looping track outlasts its clip
  engine.RunFor(1.05);
  EXPECT_FALSE(sound->MusicChannel().IsPlaying());
  // The stopped track is remembered, which lets ReplayMusic below start it again without being
  // given a clip. The restored volume matters as well: without it the replay would be silent.
  EXPECT_EQ(sound->StoppedMusic(), music);
  EXPECT_FLOAT_EQ(sound->MusicChannel().Volume(), 0.8f);

  sound->ReplayMusic();
  EXPECT_TRUE(sound->MusicChannel().IsPlaying());
  EXPECT_FLOAT_EQ(sound->MusicChannel().Volume(), 0.8f);
}

TEST_F(SoundControllerTest, FadesThatKeepTheMusicOrTheirEndVolume) {
  struct Case {
    float to;
    bool revertOrigin;
    // A negative value means the fade starts from the channel's present volume.
    float from;
    bool playingAfter;
    float volumeAfter;
  };
  const Case cases[] = {
      {0.3f, true, -1, true, 1.0f},   // not to silence: keeps playing, back to where it began
      {0.3f, false, -1, true, 0.3f},  // stays at the end volume
      {0.0f, false, -1, false, 0.0f},
      {1.0f, false, 0.2f, true, 1.0f},  // a fade in from a given volume
  };
  const Clip music = MakeClip("music", 3.0);
  for (const Case& c : cases) {
    // The cases share one channel, and an earlier one may leave it at 0.3 or 0. PlayMusic keeps
    // the volume while the sound is on, so it must be reset here, before the fade reads it.
    sound->MusicChannel().SetVolume(1);
    sound->PlayMusic(music);
    sound->FadeMusic(c.to, 0.5f, c.revertOrigin, c.from);
    if (c.from >= 0) {
      // The starting volume applies within the call, before any frame runs.
      EXPECT_FLOAT_EQ(sound->MusicChannel().Volume(), c.from);
    }
    engine.RunFor(0.6);
    EXPECT_EQ(sound->MusicChannel().IsPlaying(), c.playingAfter) << c.to << " " << c.revertOrigin;
    EXPECT_FLOAT_EQ(sound->MusicChannel().Volume(), c.volumeAfter) << c.to << " " << c.revertOrigin;
  }
}

// If the second call only switched looping off, the track would end 0.2 s later, at the end of its
// first pass. Still playing after 0.8 s shows that it began again, and silence at 1.1 s that it
// did not loop.
TEST_F(SoundControllerTest, PlayMusicRestartsTheTrackAndOnceMeansOnePass) {
  const Clip music = MakeClip("music", 1.0);
  sound->PlayMusic(music);
  engine.RunFor(0.8);
  sound->PlayMusic(music, false);  // from the beginning again, a full pass to go
  engine.RunFor(0.8);
  EXPECT_TRUE(sound->MusicChannel().IsPlaying());
  engine.RunFor(0.3);
  EXPECT_FALSE(sound->MusicChannel().IsPlaying());

  // The track has already run out by itself, yet stopping it still records it as the stopped
  // music.
  sound->StopMusic();
  EXPECT_EQ(sound->StoppedMusic(), music);
}

TEST_F(SoundControllerTest, TheFirstControllerSurvivesSceneLoadsAndLaterCopiesRemoveThemselves) {
  engine.Step();
  EXPECT_EQ(game::SoundController::Instance(), sound);
  EXPECT_EQ(game::Sfx::Get(), sound);
  EXPECT_EQ(sound->Object().GetScene(), &engine->PersistentScene());

  eng::GameObject* copyObject = engine->CreateObject("Sound copy");
  // References are kept because the copy and its object are gone after the next frame; they then
  // test false, where plain pointers would dangle.
  eng::Ref<game::SoundController> copy = copyObject->AddComponent<game::SoundController>();
  eng::Ref<eng::GameObject> copyRef = copyObject;
  engine.Step();
  EXPECT_FALSE(copyRef);
  EXPECT_FALSE(copy);
  EXPECT_EQ(game::SoundController::Instance(), sound);
  EXPECT_EQ(game::Sfx::Get(), sound);

  // The raw pointer cannot tell whether the controller outlived the scene load, so this reference
  // is asserted before anything relies on it.
  eng::Ref<game::SoundController> first = sound;
  engine->LoadScene("Splash");
  engine.Step();
  ASSERT_TRUE(first);
  EXPECT_EQ(game::SoundController::Instance(), sound);

  // From the next frame on the sound pointer dangles, so only the static accessors are used. Both
  // must have been cleared with the object.
  engine->Destroy(&sound->Object());
  engine.Step();
  EXPECT_EQ(game::SoundController::Instance(), nullptr);
  EXPECT_EQ(game::Sfx::Get(), nullptr);
}

TEST_F(SoundControllerTest, TheFlowsPlayClipsByName) {
  const Clip win = MakeClip("win", 1.0);
  // The provider stands in for asset files: it knows one name and answers null for the rest, which
  // is how a missing sound is reached below.
  engine->GetAssets().SetProvider<eng::AudioClip>([win](std::string_view name) { return name == "win" ? win : nullptr; });

  ASSERT_NE(game::Sfx::Get(), nullptr);
  game::Sfx::Get()->PlaySingle("win");
  EXPECT_EQ(sound->OverlappingChannel(0).Clip(), win);
  EXPECT_TRUE(sound->OverlappingChannel(0).IsPlaying());

  eng::log::Capture log;
  game::Sfx::Get()->PlaySingle("missing");
  EXPECT_TRUE(log.Contains("Sound \"missing\" not found"));
  // Channel 0 is still busy with the first clip, so a request that had gone ahead would have
  // landed on channel 1.
  EXPECT_EQ(sound->OverlappingChannel(1).Clip(), nullptr);
}

// The same controller heard through a real mixer (SDL's dummy driver in test runs): what the
// channels decide reaches the mixer's channels.
class SoundControllerMixerTest : public SoundControllerTest {
 protected:
  // The audio device is installed before the base SetUp creates the controller. Where it cannot be
  // opened, the skip returns from here and the test body does not run, so the null sound pointer
  // is never used.
  void SetUp() override {
    engine->SetAudio(std::make_unique<eng::Audio>());
    if (!engine->GetAudio()->IsOpen()) GTEST_SKIP() << "no audio driver";
    SoundControllerTest::SetUp();
  }
};

// Passes end at 0.5 s and 1.0 s. The loop is released at 0.7 s, so the mixer must still play at
// 0.9 s and be silent at 1.1 s. Given -1, Mix_Playing returns the number of playing channels.
TEST_F(SoundControllerMixerTest, ALoopThatWasToldToStopLeavesTheMixerAtTheEndOfItsPass) {
  const Clip hum = MakeClip("hum", 0.5);
  sound->PlaySingle(hum, 1, true);
  engine.RunFor(0.7);
  EXPECT_EQ(Mix_Playing(-1), 1);
  sound->StopLoopSound(hum);
  engine.RunFor(0.2);
  EXPECT_EQ(Mix_Playing(-1), 1);
  engine.RunFor(0.2);
  EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(SoundControllerMixerTest, MusicVolumeAndOnePassReachTheMusicChannel) {
  game::GlobalController::IsSoundOn = false;
  sound->PlayMusic(MakeClip("music", 1.0), false);
  EXPECT_EQ(Mix_Playing(eng::Audio::kMusicChannel), 1);
  // A volume of -1 makes Mix_Volume report the present value without changing it.
  EXPECT_EQ(Mix_Volume(eng::Audio::kMusicChannel, -1), 0);
  sound->Unmute();
  EXPECT_EQ(Mix_Volume(eng::Audio::kMusicChannel, -1), MIX_MAX_VOLUME);
  engine.RunFor(1.1);
  EXPECT_EQ(Mix_Playing(eng::Audio::kMusicChannel), 0);
}

}  // namespace
