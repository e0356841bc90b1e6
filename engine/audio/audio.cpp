/*
 * Plays clips on a fixed set of mixer channels and hands out voices, each a channel number plus a
 * serial that tells whether the channel still plays that sound. StartOn takes the clip's chunk
 * from a cache keyed by clip and pitch, decoding and resampling where needed, and the voice calls
 * check ownership before touching the mixer. Update must run regularly, since its clock stamps
 * cache entries and drives the release of pitched copies. Without an open device, voices come back
 * empty.
 */
#include "engine/audio/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace eng {

namespace {

// A resampled copy nothing has played for this long is freed.
constexpr double kUnusedCopySeconds = 10;
// Pitch is rounded to hundredths for the cache key; 100 steps is the clip's own pitch, played
// without resampling.
constexpr int kPitchSteps = 100;

int Milliseconds(float seconds) { return static_cast<int>(std::lround(std::max(seconds, 0.0f) * 1000)); }

}  // namespace

Audio::Audio() : music_(*this) {
  if (!SDL_WasInit(SDL_INIT_AUDIO)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      log::Error("Audio is off: no sound device ({})", SDL_GetError());
      return;
    }
    // Remembered so the destructor shuts down the subsystem when it was started here, not one that
    // was already running.
    ownsSubsystem_ = true;
  }
  Mix_Init(MIX_INIT_OGG);
  // No format changes allowed: the mixer converts to the device, so clips stay in one format.
  if (Mix_OpenAudioDevice(AudioClip::kSampleRate, AUDIO_S16SYS, AudioClip::kChannels, 1024, nullptr, 0) != 0) {
    log::Error("Audio is off: the mixer could not open ({})", Mix_GetError());
    return;
  }
  Mix_AllocateChannels(kMixChannels);
  Mix_ReserveChannels(1);
  channels_.resize(kMixChannels);
  open_ = true;
}

Audio::~Audio() {
  if (open_) {
    Mix_HaltChannel(-1);
    for (auto& [key, cached] : chunks_) Mix_FreeChunk(cached.chunk);
    Mix_CloseAudio();
  }
  if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Voice Audio::Play(const std::shared_ptr<AudioClip>& clip, const PlayOptions& options) {
  if (!open_) return {};
  // The mixer counts a paused channel as playing, so a paused voice keeps its place; with no
  // channel free the sound is dropped.
  for (int channel = 0; channel < kMixChannels; ++channel)
    if (channel != kMusicChannel && !Mix_Playing(channel)) return StartOn(channel, clip, options);
  return {};
}

Voice Audio::StartOn(int channel, const std::shared_ptr<AudioClip>& clip, const PlayOptions& options) {
  if (!open_ || !clip) return {};
  // Fetched before the halt, so a clip that yields no chunk leaves the channel's present sound
  // alone.
  Mix_Chunk* chunk = ChunkFor(clip, options.pitch);
  if (!chunk) return {};
  Mix_HaltChannel(channel);
  // The new serial makes earlier voices for this channel stale, so their Stop or SetVolume cannot
  // reach the new sound.
  channels_[channel] = {nextSerial_++, math::Clamp01(options.volume)};
  ApplyVolume(channel);  // before it starts, so nothing is heard at the old volume
  const int loops = options.loop ? -1 : 0;
  const int started = options.fadeIn > 0 ? Mix_FadeInChannel(channel, chunk, loops, Milliseconds(options.fadeIn))
                                         : Mix_PlayChannel(channel, chunk, loops);
  if (started < 0) return {};
  return {channel, channels_[channel].serial};
}

bool Audio::Owns(Voice voice) const {
  return open_ && voice.channel >= 0 && voice.channel < kMixChannels &&
         channels_[voice.channel].serial == voice.serial && Mix_Playing(voice.channel);
}

void Audio::Stop(Voice voice, float fadeOut) {
  if (!Owns(voice)) return;
  // A fade does not advance on a paused channel, so a paused voice is halted outright.
  if (fadeOut > 0 && !Mix_Paused(voice.channel)) Mix_FadeOutChannel(voice.channel, Milliseconds(fadeOut));
  else Mix_HaltChannel(voice.channel);
}

void Audio::Pause(Voice voice) {
  if (Owns(voice)) Mix_Pause(voice.channel);
}

void Audio::Resume(Voice voice) {
  if (Owns(voice)) Mix_Resume(voice.channel);
}

bool Audio::IsPlaying(Voice voice) const { return Owns(voice) && !Mix_Paused(voice.channel); }

bool Audio::IsPaused(Voice voice) const { return Owns(voice) && Mix_Paused(voice.channel); }

void Audio::SetVolume(Voice voice, float volume) {
  if (!Owns(voice)) return;
  channels_[voice.channel].volume = math::Clamp01(volume);
  ApplyVolume(voice.channel);
}

void Audio::StopAll() {
  if (!open_) return;
  for (int channel = 0; channel < kMixChannels; ++channel)
    if (channel != kMusicChannel) Mix_HaltChannel(channel);
}

void Audio::SetSoundVolume(float volume) {
  soundVolume_ = math::Clamp01(volume);
  if (!open_) return;
  for (int channel = 0; channel < kMixChannels; ++channel) ApplyVolume(channel);
}

void Audio::ApplyVolume(int channel) {
  // The music channel ignores the sound volume; elsewhere a voice at 0.5 with sound volume 0.5
  // gives 0.25 of 128, so 32.
  const float master = channel == kMusicChannel ? 1.0f : soundVolume_;
  Mix_Volume(channel, static_cast<int>(std::lround(channels_[channel].volume * master * MIX_MAX_VOLUME)));
}

Mix_Chunk* Audio::ChunkFor(const std::shared_ptr<AudioClip>& clip, float pitch) {
  if (!clip->Decoded()) DecodeWithMixer(*clip);
  if (clip->samples.empty()) return nullptr;
  // A pitch of 1.256 becomes 126 steps and plays at 1.26; 1.004 becomes 100 and shares the
  // unpitched entry; 8 is clamped to 4, so 400.
  const int steps = static_cast<int>(std::lround(std::clamp(pitch, 0.25f, 4.0f) * kPitchSteps));
  CachedChunk& cached = chunks_[{clip.get(), steps}];
  cached.lastUsed = now_;
  if (cached.chunk) return cached.chunk;
  cached.clip = clip;
  if (steps != kPitchSteps) cached.pitched = ResampleForPitch(clip->samples, static_cast<float>(steps) / kPitchSteps);
  // At 100 steps the chunk points straight into the clip's samples, so they must not be changed or
  // reallocated while the entry exists.
  auto& samples = steps == kPitchSteps ? clip->samples : cached.pitched;
  // The mixer only reads the samples; they live as long as the cache entry.
  cached.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(samples.data()),
                                   static_cast<Uint32>(samples.size() * sizeof(std::int16_t)));
  return cached.chunk;
}

void Audio::DecodeWithMixer(AudioClip& clip) {
  // Closed here rather than by the mixer, which leaves it open when the data is too short to tell
  // its kind.
  SDL_RWops* bytes = SDL_RWFromConstMem(clip.encoded.data(), static_cast<int>(clip.encoded.size()));
  Mix_Chunk* decoded = Mix_LoadWAV_RW(bytes, /*freesrc=*/0);
  SDL_RWclose(bytes);
  clip.encoded.clear();
  if (!decoded) {
    log::Error("Sound \"{}\" could not be decoded: {}", clip.name, Mix_GetError());
    return;
  }
  // The mixer decodes to the device's format, which is the clips' format.
  const auto* begin = reinterpret_cast<const std::int16_t*>(decoded->abuf);
  clip.samples.assign(begin, begin + decoded->alen / sizeof(std::int16_t));
  Mix_FreeChunk(decoded);
}

void Audio::Update(Engine& engine) {
  now_ = engine.GetTime().unscaledTime;
  if (now_ - lastTrim_ >= 1) {
    lastTrim_ = now_;
    ReleaseUnusedCopies();
  }
}

void Audio::ReleaseUnusedCopies() {
  if (!open_) return;
  for (auto it = chunks_.begin(); it != chunks_.end();) {
    CachedChunk& cached = it->second;
    // Entries at the clip's own pitch stay until the destructor. lastUsed is set when a sound
    // starts, so a loop begun over ten seconds ago looks unused, and the channel scan below is
    // what keeps its copy; freeing it would cut the sound.
    bool inUse = it->first.second == kPitchSteps || now_ - cached.lastUsed < kUnusedCopySeconds;
    for (int channel = 0; channel < kMixChannels && !inUse; ++channel)
      inUse = Mix_Playing(channel) && Mix_GetChunk(channel) == cached.chunk;
    if (inUse) {
      ++it;
      continue;
    }
    Mix_FreeChunk(cached.chunk);
    it = chunks_.erase(it);
  }
}

}  // namespace eng
