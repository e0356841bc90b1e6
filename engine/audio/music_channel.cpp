/*
 * Drives one looping voice on the audio engine's music channel. Calls address that voice by the
 * fixed channel and the serial kept from the last StartOn.
 */
#include "engine/audio/music_channel.h"

#include "engine/audio/audio.h"
#include "engine/core/math.h"

namespace eng {

namespace {
Voice MusicVoice(std::uint64_t serial) { return {Audio::kMusicChannel, serial}; }
}  // namespace

void MusicChannel::Play(const std::shared_ptr<AudioClip>& clip, float fadeIn) {
  // A paused track counts as current, so asking for it again leaves it paused. Stop clears clip_,
  // so the same clip starts afresh even during its fade-out.
  if (clip && clip == clip_ && (IsPlaying() || IsPaused())) return;
  audio_.Stop(MusicVoice(serial_));
  clip_ = clip;
  if (!clip) return;
  PlayOptions options;
  options.volume = volume_;
  options.loop = true;
  options.fadeIn = fadeIn;
  serial_ = audio_.StartOn(Audio::kMusicChannel, clip, options).serial;
}

void MusicChannel::Stop(float fadeOut) {
  audio_.Stop(MusicVoice(serial_), fadeOut);
  clip_.reset();
}

void MusicChannel::Pause() { audio_.Pause(MusicVoice(serial_)); }
void MusicChannel::UnPause() { audio_.Resume(MusicVoice(serial_)); }
bool MusicChannel::IsPlaying() const { return audio_.IsPlaying(MusicVoice(serial_)); }
bool MusicChannel::IsPaused() const { return audio_.IsPaused(MusicVoice(serial_)); }

void MusicChannel::SetVolume(float volume) {
  volume_ = math::Clamp01(volume);
  audio_.SetVolume(MusicVoice(serial_), volume_);
}

}  // namespace eng
