#pragma once
// One playback channel of a component: a clip, a volume, a pitch, a loop flag and a playing
// state. Starting it plays the clip from its beginning, through the mixer of the component's
// engine when there is one.
//
// The playing state is kept here on the real clock, from the clip's length and the pitch, rather
// than asked of the mixer: the controller picks channels by it, and that choice must be the same
// with a sound device, without one, and in headless runs.
#include <limits>
#include <memory>

#include "engine/audio/audio_clip.h"

namespace eng {
class Component;
}

namespace game {

// Where a channel is heard: a sound voice or the music track.
class ChannelOutput {
 public:
  virtual ~ChannelOutput() = default;
  // Returns whether the sound repeats until stopped.
  virtual bool Start(const std::shared_ptr<eng::AudioClip>& clip, float volume, float pitch, bool loop) = 0;
  virtual void Stop() = 0;
  virtual void Pause() = 0;
  virtual void Resume() = 0;
  virtual void SetVolume(float volume) = 0;
};

class SoundChannel {
 public:
  enum class Kind { Effect, Music };

  // OWNER is only asked for its engine when the channel plays.
  SoundChannel(const eng::Component& owner, Kind kind);
  ~SoundChannel();
  SoundChannel(SoundChannel&&) noexcept = default;
  SoundChannel(const SoundChannel&) = delete;
  SoundChannel& operator=(const SoundChannel&) = delete;

  // Settings for the next Play. The clip stays assigned after the sound ends or stops.
  const std::shared_ptr<eng::AudioClip>& Clip() const { return clip_; }
  void SetClip(std::shared_ptr<eng::AudioClip> clip) { clip_ = std::move(clip); }
  float Pitch() const { return pitch_; }
  void SetPitch(float pitch) { pitch_ = pitch; }
  // 0..1, applied at once.
  float Volume() const { return volume_; }
  void SetVolume(float volume);
  // Switching looping off while the clip plays lets it finish the pass it is in; switching it on
  // takes effect at the next Play.
  bool Loop() const { return loop_; }
  void SetLoop(bool loop);

  // Plays the clip from its beginning; nothing without a clip.
  void Play();
  void Stop();
  void Pause();
  void UnPause();
  // Started, not paused, and not past its end.
  bool IsPlaying() const;
  bool IsPaused() const { return playing_ && paused_; }

  // Once a frame: ends the sound whose last pass is over.
  void Update();

  // Seconds of one pass of the clip at the pitch it was started with.
  double PassSeconds() const { return passSeconds_; }

 private:
  double Now() const;
  double Played() const;  // seconds heard since Play, pauses left out

  const eng::Component* owner_;
  std::unique_ptr<ChannelOutput> output_;
  std::shared_ptr<eng::AudioClip> clip_;
  float volume_ = 1;
  float pitch_ = 1;
  bool loop_ = false;

  bool playing_ = false;
  bool paused_ = false;
  bool outputRepeats_ = false;
  double passSeconds_ = 0;
  double playedBeforePause_ = 0;
  double resumedAt_ = 0;
  double endsAfter_ = std::numeric_limits<double>::infinity();  // seconds played
};

}  // namespace game
