/*
 * Turns sound requests into playback on a fixed set of channels. An effect request checks the
 * sound setting, picks a channel and starts it through Assign. Update lets the channels stop
 * repeating outputs whose last pass is over. Music has a single channel, which the mute, fade and
 * replay calls share, so its volume carries over from one track to the next.
 */
#include "game/presentation/sound_controller.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "engine/tween/tweens.h"
#include "game/core/global_controller.h"

namespace game {

ENG_REGISTER_COMPONENT(SoundController);

// Runs while the owner is still being constructed, so the channels may only keep the reference
// here and not use its engine.
std::vector<SoundChannel> SoundController::Channels(const SoundController& owner, int count) {
  std::vector<SoundChannel> channels;
  channels.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) channels.emplace_back(owner, SoundChannel::Kind::Effect);
  return channels;
}

void SoundController::Reflect(eng::Fields& f) {
  f("lowPitchRange", lowPitchRange);
  f("highPitchRange", highPitchRange);
  f("SfxButton", SfxButton);
}

void SoundController::OnSingletonAwake() {
  GetEngine().DontDestroyOnLoad(&Object());
  Sfx::Register(this);
}

void SoundController::OnDestroy() {
  Sfx::Unregister(this);
  Singleton::OnDestroy();
}

void SoundController::Update() {
  for (SoundChannel& channel : overlapping_) channel.Update();
  for (SoundChannel& channel : exclusive_) channel.Update();
  music_.Update();
}

// Play comes last because it passes the volume, pitch and loop flag to the output; a pitch set
// later would wait for the next Play.
void SoundController::Assign(SoundChannel& channel, const Clip& clip, float pitch, bool loop, float volume) {
  channel.SetClip(clip);
  channel.SetVolume(volume);
  channel.SetPitch(pitch);
  channel.SetLoop(loop);
  channel.Play();
}

SoundChannel* SoundController::PlaySingle(const Clip& clip, float pitch, bool loop, float volume) {
  if (!GlobalController::IsSoundOn || !clip) return nullptr;
  // The loop below leaves the last channel out, so it is the fallback whether it is idle or busy.
  SoundChannel* chosen = &overlapping_.back();  // cut off when every other channel is busy
  for (size_t i = 0; i + 1 < overlapping_.size(); ++i) {
    if (!overlapping_[i].IsPlaying()) {
      chosen = &overlapping_[i];
      break;
    }
  }
  Assign(*chosen, clip, pitch, loop, volume);
  return chosen;
}

void SoundController::PlaySingle(const std::string& clip, float pitch, bool loop, float volume) {
  if (!GlobalController::IsSoundOn) return;
  Clip found = GetEngine().GetAssets().Get<eng::AudioClip>(clip);
  if (!found) {
    eng::log::Info("Sound \"{}\" not found", clip);
    return;
  }
  PlaySingle(found, pitch, loop, volume);
}

// The clip check comes before the idle check, so a looping request is refused even by a channel
// whose sound has ended, as channels keep their clip.
SoundChannel* SoundController::PlaySingleExclusive(const Clip& clip, float pitch, bool loop, float volume) {
  if (!GlobalController::IsSoundOn || !clip) return nullptr;
  for (size_t i = 0; i < exclusive_.size(); ++i) {
    SoundChannel& channel = exclusive_[i];
    // A loop is never started twice: the first channel still holding the clip ends the search.
    if (loop && channel.Clip() == clip) return nullptr;
    const bool last = i + 1 == exclusive_.size();
    if (channel.IsPlaying() && !last) continue;
    Assign(channel, clip, pitch, loop, volume);
    return &channel;
  }
  return nullptr;
}

// A 2-second loop stopped 3 seconds in is in its second pass and ends at 4 seconds.
void SoundController::StopLoopSound(const Clip& clip) {
  if (!clip) return;
  for (SoundChannel& channel : overlapping_) {
    if (channel.Clip() == clip) {
      channel.SetLoop(false);
      return;
    }
  }
}

void SoundController::StopAllSounds() {
  for (SoundChannel& channel : overlapping_) channel.Stop();
}

void SoundController::PauseSounds() {
  for (SoundChannel& channel : overlapping_) channel.Pause();
}

void SoundController::UnpauseSounds() {
  for (SoundChannel& channel : overlapping_) channel.UnPause();
}

void SoundController::PlayMusic(const Clip& clip, bool loop) {
  // Set before Play, which starts the output at the channel's volume. The 0 stays after the
  // setting is switched on, until Unmute or another volume change.
  if (!GlobalController::IsSoundOn) music_.SetVolume(0);
  music_.SetClip(clip);
  music_.SetLoop(loop);
  music_.Play();
}

// The clip is remembered even if the music has already ended, since the channel keeps it assigned.
void SoundController::StopMusic() {
  stoppedMusic_ = music_.Clip();
  music_.Stop();
}

void SoundController::ReplayMusic() {
  if (!stoppedMusic_) return;
  music_.SetClip(stoppedMusic_);
  music_.Play();
}

void SoundController::Mute() { music_.SetVolume(0); }

void SoundController::Unmute() { music_.SetVolume(1); }

void SoundController::FadeMusic(float to, float duration, bool revertOrigin, float from) {
  if (from >= 0) music_.SetVolume(from);
  // Read after FROM is applied, so a fade given FROM 0.3 reverts to 0.3 and not to the volume
  // before the call.
  const float origin = music_.Volume();
  GetEngine()
      .GetTweens()
      .Value(origin, to, duration, [this](float volume) { music_.SetVolume(volume); }, this)
      .OnComplete([this, to, revertOrigin, origin] {
        if (to == 0) StopMusic();
        // After a fade to 0 the music has already stopped here, so the restored level is not heard
        // but is kept for the next Play.
        if (revertOrigin) music_.SetVolume(origin);
      });
}

}  // namespace game
