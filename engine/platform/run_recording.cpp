/*
 * Records what reaches the engine from outside, frame by frame, and feeds it back in the same
 * frames. RunRecorder gathers input, readings, pauses and finished work under their frame's number
 * and writes them out once that frame is over. RunPlayer supplies the same things before each
 * frame and, as the completion journal, decides when background work may be taken in. Both work
 * between Attach and Detach, with BeforeFrame and AfterFrame called around each frame.
 */
#include "engine/platform/run_recording.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace eng {

// ---- Recording ---------------------------------------------------------------------------------

bool RunRecorder::Open(const std::filesystem::path& file, const RunRecordStart& start, std::string& error) {
  return writer_.Open(file, start, error);
}

void RunRecorder::Attach(Engine& engine) {
  engine_ = &engine;
  engine.GetInput().SetObserver(this);
  engine.SetCompletionJournal(this);
}

void RunRecorder::Detach() {
  if (!engine_) return;
  engine_->GetInput().SetObserver(nullptr);
  engine_->SetCompletionJournal(nullptr);
  engine_ = nullptr;
}

RecordedFrame& RunRecorder::At(std::int64_t frame) {
  // The entry is made on first use, so events can arrive in any order, also for a frame that has
  // not begun.
  RecordedFrame& f = pending_[frame];
  f.frame = frame;
  return f;
}

void RunRecorder::BeforeFrame(std::int64_t frame, double step) {
  // Only an exactly equal step may be left out, because playback reuses the last one written.
  if (lastStep_ && *lastStep_ == step) return;
  At(frame).step = step;
  lastStep_ = step;
}

void RunRecorder::Paused(std::int64_t frame, bool paused) { At(frame).pauses.push_back(paused); }

void RunRecorder::AfterFrame(std::int64_t frame) {
  // Goes from the lowest number up, the order the reader demands. Input already queued for frame
  // 131 stays pending when frame 130 ends.
  while (!pending_.empty() && pending_.begin()->first <= frame) {
    writer_.Write(pending_.begin()->second);
    pending_.erase(pending_.begin());
  }
}

void RunRecorder::Finish(std::int64_t lastFrame, const nlohmann::json& state) {
  AfterFrame(lastFrame);
  // Whatever was queued after the last frame never reached the game.
  pending_.clear();
  writer_.End(lastFrame, state);
}

void RunRecorder::Queued(std::int64_t frame, const InputEvent& event) { At(frame).input.push_back(event); }

void RunRecorder::DeviceRead(std::int64_t frame, std::optional<Vec3> reading) { At(frame).device.push_back(reading); }

bool RunRecorder::Take(std::string_view what, bool ready, const std::function<bool()>&) {
  // Work that is not ready is not noted; it counts in the frame that really took it in.
  if (ready && engine_) At(engine_->GetTime().frameCount).completions.emplace_back(what);
  return ready;
}

// ---- Playing back ------------------------------------------------------------------------------

RunPlayer::RunPlayer(RunRecord record) : record_(std::move(record)) {}

void RunPlayer::Attach(Engine& engine) {
  engine_ = &engine;
  engine.SetCompletionJournal(this);
  // The machine playing may have an accelerometer the recorded one had not, or another one.
  engine.GetInput().ReplaceDeviceReading(std::nullopt);
}

void RunPlayer::Detach() {
  if (!engine_) return;
  engine_->SetCompletionJournal(nullptr);
  engine_ = nullptr;
}

std::optional<double> RunPlayer::BeforeFrame() {
  if (!engine_) return std::nullopt;
  // The engine has not counted the coming frame yet, hence the one added; Take runs during the
  // frame and compares without it.
  const std::int64_t frame = engine_->GetTime().frameCount + 1;
  current_ = nullptr;
  taken_.clear();
  if (record_.lastFrame && frame > *record_.lastFrame) return std::nullopt;
  if (!record_.lastFrame && next_ >= record_.frames.size()) {
    if (playOnUntil_ == 0) {
      const std::int64_t last = record_.frames.empty() ? 0 : record_.frames.back().frame;
      // The fallback also keeps a zero step out of the division. At 1/60, each second played on
      // adds sixty frames.
      const double step = step_ > 0 ? step_ : 1.0 / 60.0;
      playOnUntil_ = std::max(frame, last) + static_cast<std::int64_t>(std::ceil(kPlayOnSeconds / step));
      log::Info("The run record ends without its run's end (it was stopped, or crashed): playing on {:g} s",
                kPlayOnSeconds);
    }
    if (frame > playOnUntil_) return std::nullopt;
  }
  if (next_ < record_.frames.size() && record_.frames[next_].frame == frame) {
    current_ = &record_.frames[next_++];
    if (current_->step) step_ = *current_->step;
    for (bool paused : current_->pauses) engine_->NotifyApplicationPause(paused);
    for (const InputEvent& e : current_->input) engine_->GetInput().Feed(e);
    // Each reading replaces the one before, so only the frame's last matters.
    if (!current_->device.empty()) engine_->GetInput().ReplaceDeviceReading(current_->device.back());
    taken_.assign(current_->completions.size(), false);
  }
  return step_;
}

void RunPlayer::AfterFrame() {
  if (!current_) return;
  for (size_t i = 0; i < taken_.size(); ++i)
    if (!taken_[i])
      Diverge(fmt::format("frame {}: the recorded run took in \"{}\" here, this one did not", current_->frame,
                          current_->completions[i]));
}

bool RunPlayer::Take(std::string_view what, bool ready, const std::function<bool()>& wait) {
  // Work the record does not list for this frame is refused even when ready, so it is not taken in
  // earlier than in the recorded run.
  if (!current_ || !engine_ || current_->frame != engine_->GetTime().frameCount) return false;
  for (size_t i = 0; i < taken_.size(); ++i) {
    // A name may stand twice in one frame; each call uses up one entry.
    if (taken_[i] || current_->completions[i] != what) continue;
    taken_[i] = true;
    // Work slower than in the recorded run is waited for here. Its entry is already marked, so
    // AfterFrame does not report it again.
    if (!ready && !(wait && wait())) {
      Diverge(fmt::format("frame {}: \"{}\" never finished", current_->frame, what));
      return false;
    }
    return true;
  }
  return false;
}

void RunPlayer::Diverge(std::string what) {
  log::Error("Replay: {}", what);
  // The first divergence is kept, as later ones may just follow from it.
  if (divergence_.empty()) divergence_ = std::move(what);
}

}  // namespace eng
