/*
 * Plays a component's clip through the engine's Audio and remembers the voice of the latest Play.
 * Stopping, pausing and volume changes act on that voice; one-shots keep none, so they run on even
 * after OnDisable. Without an Audio, calls do nothing.
 */
#include "engine/audio/audio_source.h"

#include "engine/core/engine.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"

namespace eng {

ENG_REGISTER_COMPONENT(AudioSource);

void AudioSource::Reflect(Fields& f) {
  f("clip", clip)("volume", volume)("pitch", pitch)("loop", loop)("playOnAwake", playOnAwake);
}

Audio* AudioSource::GetAudioOrNull() const { return GetEngine().GetAudio(); }

void AudioSource::Start() {
  if (playOnAwake) Play();
}

void AudioSource::LateUpdate() {
  // Sends the volume only when the field has changed; pitch and loop are read just when a sound
  // starts.
  if (volume == appliedVolume_) return;
  appliedVolume_ = volume;
  if (Audio* audio = GetAudioOrNull()) audio->SetVolume(voice_, volume);
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Play() {
  Audio* audio = GetAudioOrNull();
  if (!audio) return;
  // Only one voice is remembered, so an old sound left running would be out of reach.
  audio->Stop(voice_);
  PlayOptions options;
  options.volume = volume;
  options.pitch = pitch;
  options.loop = loop;
  voice_ = audio->Play(clip.asset, options);
  // The voice started at this volume, so LateUpdate need not send it again.
  appliedVolume_ = volume;
}

void AudioSource::Stop(float fadeOut) {
  if (Audio* audio = GetAudioOrNull()) audio->Stop(voice_, fadeOut);
}

void AudioSource::Pause() {
  if (Audio* audio = GetAudioOrNull()) audio->Pause(voice_);
}

void AudioSource::UnPause() {
  if (Audio* audio = GetAudioOrNull()) audio->Resume(voice_);
}

bool AudioSource::IsPlaying() const {
  const Audio* audio = GetAudioOrNull();
  return audio && audio->IsPlaying(voice_);
}

bool AudioSource::IsPaused() const {
  const Audio* audio = GetAudioOrNull();
  return audio && audio->IsPaused(voice_);
}

void AudioSource::PlayOneShot(const AssetRef<AudioClip>& oneShot, float volumeScale) {
  Audio* audio = GetAudioOrNull();
  if (!audio) return;
  PlayOptions options;
  options.volume = volume * volumeScale;
  options.pitch = pitch;
  audio->Play(oneShot.asset, options);
}

}  // namespace eng
