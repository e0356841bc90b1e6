#pragma once
// Sound playback on SDL2_mixer: sounds on mixer channels, each with its own volume, pitch and
// loop, and one music channel (music_channel.h). Opening the mixer may fail (no sound device and
// no dummy driver): that is logged once and every call then does nothing, so the game plays on
// silent. One Audio at a time: the mixer is process-wide.
//
// Pitch plays a clip faster and higher (or slower and lower). Each pitch a clip is played at is
// resampled once, to the nearest hundredth, and kept while in use; pitch 1 plays the clip's own
// samples.
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/music_channel.h"

struct Mix_Chunk;

namespace eng {

class Engine;

struct PlayOptions {
  float volume = 1;   // 0..1
  float pitch = 1;    // 0.25..4
  bool loop = false;
  float fadeIn = 0;   // seconds
};

// A sound started by Audio::Play. It goes stale when that sound ends and its channel is reused,
// so a handle never reaches another sound.
struct Voice {
  int channel = -1;
  std::uint64_t serial = 0;
  explicit operator bool() const { return channel >= 0; }
};

class Audio {
 public:
  static constexpr int kMixChannels = 24;
  static constexpr int kMusicChannel = 0;  // kept for the music; sounds use the others

  Audio();
  virtual ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  bool IsOpen() const { return open_; }

  // Starts CLIP on a free channel; an empty voice when the mixer is closed, the clip is empty or
  // every channel is busy.
  Voice Play(const std::shared_ptr<AudioClip>& clip, const PlayOptions& options = {});
  void Stop(Voice voice, float fadeOut = 0);
  void Pause(Voice voice);
  void Resume(Voice voice);
  // Sounding now (a paused voice is not).
  bool IsPlaying(Voice voice) const;
  bool IsPaused(Voice voice) const;
  void SetVolume(Voice voice, float volume);
  // Stops every sound but the music.
  void StopAll();

  // Scales every sound but the music (the game's sound switch); 0..1.
  void SetSoundVolume(float volume);
  float SoundVolume() const { return soundVolume_; }

  MusicChannel& Music() { return music_; }

  // Once a frame: frees resampled copies nothing has played for a while.
  virtual void Update(Engine& engine);

 private:
  friend class MusicChannel;

  struct Channel {
    std::uint64_t serial = 0;
    float volume = 1;
  };
  struct CachedChunk {
    std::shared_ptr<AudioClip> clip;    // keeps the samples alive while the mixer reads them
    std::vector<std::int16_t> pitched;  // the resampled copy (empty at pitch 1)
    Mix_Chunk* chunk = nullptr;
    double lastUsed = 0;
  };

  Voice StartOn(int channel, const std::shared_ptr<AudioClip>& clip, const PlayOptions& options);
  bool Owns(Voice voice) const;
  void ApplyVolume(int channel);
  Mix_Chunk* ChunkFor(const std::shared_ptr<AudioClip>& clip, float pitch);
  void DecodeWithMixer(AudioClip& clip);
  void ReleaseUnusedCopies();

  bool open_ = false;
  bool ownsSubsystem_ = false;
  float soundVolume_ = 1;
  std::uint64_t nextSerial_ = 1;
  std::vector<Channel> channels_;
  std::map<std::pair<const AudioClip*, int>, CachedChunk> chunks_;  // by clip and pitch in hundredths
  double now_ = 0;          // real seconds, from the engine's clock
  double lastTrim_ = 0;
  MusicChannel music_;
};

}  // namespace eng
