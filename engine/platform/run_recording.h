#pragma once
// Recording a run and playing it back (the file: run_record.h). What a run depends on beyond its
// starting data and options comes in through four doors, and both sides stand at each:
//   - the frame's step: a window's frames last as long as they last; the recorder keeps each step
//     and the player hands the host the recorded one;
//   - the input queue (Input): the recorder sees every event queued, from the window or injected
//     (the autoplay bot), and the device's own readings; the player feeds them in again before
//     the same frames, while the window's own input is ignored;
//   - work finished off the main thread (Engine::TakeCompletion: background scene loads, the
//     analytics services' answers): the recorder notes the frame that took each in, and the
//     player takes it in on that frame, waiting for it there when needed;
//   - the application going to the background and back, which the host reports between frames.
// The calendar clock follows the game in both (WallClock::Following from the recorded start), and
// the random numbers start from the recorded seed; both are the app's to set up.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/completion_journal.h"
#include "engine/input/input.h"
#include "engine/platform/run_record.h"

namespace eng {

class Engine;

class RunRecorder final : public InputObserver, public CompletionJournal {
 public:
  // Writes into FILE from START on. False, with ERROR, when the file cannot be made.
  bool Open(const std::filesystem::path& file, const RunRecordStart& start, std::string& error);
  // Watches ENGINE's input and completions until Detach.
  void Attach(Engine& engine);
  void Detach();

  // The host's part, around each frame it runs.
  void BeforeFrame(std::int64_t frame, double step);
  void Paused(std::int64_t frame, bool paused);
  void AfterFrame(std::int64_t frame);
  // The run ended cleanly after LAST_FRAME, in STATE.
  void Finish(std::int64_t lastFrame, const nlohmann::json& state);

  void Queued(std::int64_t frame, const InputEvent& event) override;
  void DeviceRead(std::int64_t frame, std::optional<Vec3> reading) override;
  bool Take(std::string_view what, bool ready, const std::function<bool()>& wait) override;

 private:
  RecordedFrame& At(std::int64_t frame);

  RunRecordWriter writer_;
  Engine* engine_ = nullptr;
  std::map<std::int64_t, RecordedFrame> pending_;  // frames not written yet
  std::optional<double> lastStep_;
};

class RunPlayer final : public CompletionJournal {
 public:
  // A record that did not end cleanly plays on this long past its last line, with no input, so
  // that whatever came next (a crash) comes again.
  static constexpr double kPlayOnSeconds = 10;

  explicit RunPlayer(RunRecord record);
  const RunRecord& Record() const { return record_; }

  // Plays into ENGINE until Detach: its input takes only the recorded events from now on.
  void Attach(Engine& engine);
  void Detach();

  // Before the coming frame: feeds the engine what the recording had for it (input, device
  // readings, the application's pauses) and gives the frame's step; nothing once the recording
  // is over.
  std::optional<double> BeforeFrame();
  // After the frame: a completion the recording took in on it and this run did not is a
  // divergence.
  void AfterFrame();
  // The first place this run went another way than the recorded one; empty while it has not.
  const std::string& Divergence() const { return divergence_; }

  bool Take(std::string_view what, bool ready, const std::function<bool()>& wait) override;

 private:
  void Diverge(std::string what);

  RunRecord record_;
  Engine* engine_ = nullptr;
  size_t next_ = 0;                        // the next recorded frame
  const RecordedFrame* current_ = nullptr;  // the recorded frame running now, if it has a line
  std::vector<bool> taken_;                 // of current_'s completions
  double step_ = 0;
  std::int64_t playOnUntil_ = 0;
  std::string divergence_;
};

}  // namespace eng
