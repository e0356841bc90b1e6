#include "game/presentation/sound_channel.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio.h"
#include "engine/core/component.h"
#include "engine/core/engine.h"

namespace game {

namespace {

// The pitch range the mixer plays at.
float PlayablePitch(float pitch) { return std::clamp(pitch, 0.25f, 4.0f); }

// A sound on any free mixer channel.
class EffectVoice : public ChannelOutput {
 public:
  explicit EffectVoice(const eng::Component& owner) : owner_(owner) {}

  bool Start(const std::shared_ptr<eng::AudioClip>& clip, float volume, float pitch, bool loop) override {
    Stop();
    if (eng::Audio* audio = Mixer()) voice_ = audio->Play(clip, {volume, pitch, loop, 0});
    return loop;
  }
  void Stop() override {
    if (eng::Audio* audio = Mixer()) audio->Stop(voice_);
    voice_ = {};
  }
  void Pause() override {
    if (eng::Audio* audio = Mixer()) audio->Pause(voice_);
  }
  void Resume() override {
    if (eng::Audio* audio = Mixer()) audio->Resume(voice_);
  }
  void SetVolume(float volume) override {
    if (eng::Audio* audio = Mixer()) audio->SetVolume(voice_, volume);
  }

 private:
  eng::Audio* Mixer() const { return owner_.GetEngine().GetAudio(); }

  const eng::Component& owner_;
  eng::Voice voice_;
};

// The mixer's one music track. It always repeats (and has no pitch), so a track that should
// play once is ended by the channel when its pass is over.
class MusicTrack : public ChannelOutput {
 public:
  explicit MusicTrack(const eng::Component& owner) : owner_(owner) {}

  bool Start(const std::shared_ptr<eng::AudioClip>& clip, float volume, float, bool) override {
    if (eng::Audio* audio = Mixer()) {
      // Stopping first restarts a track that is already playing from its beginning.
      audio->Music().Stop();
      audio->Music().SetVolume(volume);
      audio->Music().Play(clip);
    }
    return true;
  }
  void Stop() override {
    if (eng::Audio* audio = Mixer()) audio->Music().Stop();
  }
  void Pause() override {
    if (eng::Audio* audio = Mixer()) audio->Music().Pause();
  }
  void Resume() override {
    if (eng::Audio* audio = Mixer()) audio->Music().UnPause();
  }
  void SetVolume(float volume) override {
    if (eng::Audio* audio = Mixer()) audio->Music().SetVolume(volume);
  }

 private:
  eng::Audio* Mixer() const { return owner_.GetEngine().GetAudio(); }

  const eng::Component& owner_;
};

}  // namespace

SoundChannel::SoundChannel(const eng::Component& owner, Kind kind) : owner_(&owner) {
  if (kind == Kind::Music) output_ = std::make_unique<MusicTrack>(owner);
  else output_ = std::make_unique<EffectVoice>(owner);
}

SoundChannel::~SoundChannel() {
  if (output_ && playing_) output_->Stop();
}

void SoundChannel::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  if (playing_) output_->SetVolume(volume_);
}

void SoundChannel::SetLoop(bool loop) {
  const bool endsLoopNow = loop_ && !loop && playing_ && std::isinf(endsAfter_);
  loop_ = loop;
  if (!endsLoopNow) return;
  // The pass under way is the last one; a loop switched off as it starts still plays one pass.
  const double passes = passSeconds_ > 0 ? std::max(1.0, std::ceil(Played() / passSeconds_)) : 0.0;
  endsAfter_ = passes * passSeconds_;
}

void SoundChannel::Play() {
  Stop();
  if (!clip_) return;
  outputRepeats_ = output_->Start(clip_, volume_, pitch_, loop_);
  // Read after starting: a compressed clip learns its length when the mixer decodes it.
  passSeconds_ = clip_->Seconds() / PlayablePitch(pitch_);
  playing_ = true;
  paused_ = false;
  playedBeforePause_ = 0;
  resumedAt_ = Now();
  endsAfter_ = loop_ ? std::numeric_limits<double>::infinity() : passSeconds_;
}

void SoundChannel::Stop() {
  if (playing_) output_->Stop();
  playing_ = false;
  paused_ = false;
}

void SoundChannel::Pause() {
  if (!IsPlaying()) return;
  playedBeforePause_ = Played();
  paused_ = true;
  output_->Pause();
}

void SoundChannel::UnPause() {
  if (!playing_ || !paused_) return;
  paused_ = false;
  resumedAt_ = Now();
  output_->Resume();
}

bool SoundChannel::IsPlaying() const { return playing_ && !paused_ && Played() < endsAfter_; }

void SoundChannel::Update() {
  if (!playing_ || paused_ || Played() < endsAfter_) return;
  playing_ = false;
  // A sound started without repeating ends in the mixer by itself, to its last sample.
  if (outputRepeats_) output_->Stop();
}

double SoundChannel::Now() const { return owner_->GetEngine().GetTime().unscaledTime; }

double SoundChannel::Played() const { return paused_ ? playedBeforePause_ : playedBeforePause_ + (Now() - resumedAt_); }

}  // namespace game
