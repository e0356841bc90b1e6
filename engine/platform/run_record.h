#pragma once
// The file of a recorded run: everything a run needs to be played again and to end in the same
// state. One JSON object a line, so that a run that crashes or is killed leaves every frame it
// wrote before:
//   {"format":"trickster run record","version":1,"options":{...},"clock":{...},"files":{...}}
//   {"f":1,"dt":0.016666666666666666,"done":["scene load"]}
//   {"f":130,"in":[["down",0,540.0,960.0]]}
//   {"f":132,"in":[["up",0,540.0,960.0]],"pause":[true,false]}
//   {"end":5210,"state":{...}}
// The first line holds what the run started from: the options that change how the game behaves
// (the app's, kept as they are), the calendar clock's start, and the files of the data folder the
// game reads at start-up, their bytes in base64. Then a line for each frame that has anything to
// keep: its step in real seconds when it differs from the frame before ("dt"; the first frame
// always has one), the input queued for it ("in"), the device's own readings from it on ("dev",
// [x, y, z] in g or null for none), the application going to the background and back before it
// ("pause"), and the work finished off the main thread that it took in ("done"). A run that ends
// cleanly ends with its last frame and the state it ended in.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/math.h"
#include "engine/input/input_event.h"

namespace eng {

struct RecordedFrame {
  std::int64_t frame = 0;
  std::optional<double> step;                  // the frame's real seconds, when they changed
  std::vector<InputEvent> input;               // queued for the frame, in order
  std::vector<std::optional<Vec3>> device;     // the device's readings (the last holds on)
  std::vector<bool> pauses;                    // before the frame: true went to the background
  std::vector<std::string> completions;        // work taken in during the frame, in order

  bool Empty() const { return !step && input.empty() && device.empty() && pauses.empty() && completions.empty(); }
};

struct RunRecordStart {
  nlohmann::json options = nlohmann::json::object();  // the app's, as it wrote them
  std::chrono::system_clock::time_point clockStart{};
  std::chrono::seconds utcOffset{0};
  std::map<std::string, std::string> files;           // name in the data folder -> its bytes
};

struct RunRecord {
  static constexpr const char* kFormat = "trickster run record";
  static constexpr int kVersion = 1;

  RunRecordStart start;
  std::vector<RecordedFrame> frames;       // in frame order, only frames with something kept
  std::optional<std::int64_t> lastFrame;   // set when the run ended cleanly
  nlohmann::json endState;                 // what it ended with (null when it did not end)
  bool cutShort = false;                   // its last line was cut off mid-write
};

// Reads a run record. Nothing, with ERROR saying why, for a file that cannot be read, is not a
// run record of this game, is of another version, or is damaged (the message names the line). A
// last line cut off mid-write (a run killed while writing) is left out and noted (cutShort).
std::optional<RunRecord> ReadRunRecord(const std::filesystem::path& file, std::string& error);
std::optional<RunRecord> ParseRunRecord(std::string_view text, std::string& error);

// The lines of a run record, written as the run goes, each flushed to the file at once.
class RunRecordWriter {
 public:
  RunRecordWriter() = default;
  ~RunRecordWriter();
  RunRecordWriter(const RunRecordWriter&) = delete;
  RunRecordWriter& operator=(const RunRecordWriter&) = delete;

  // Creates FILE (replacing it) and writes the first line. False, with ERROR, when it cannot.
  bool Open(const std::filesystem::path& file, const RunRecordStart& start, std::string& error);
  void Write(const RecordedFrame& frame);
  void End(std::int64_t lastFrame, const nlohmann::json& state);
  bool IsOpen() const { return file_ != nullptr; }

 private:
  void WriteLine(const nlohmann::json& line);

  std::FILE* file_ = nullptr;
  std::filesystem::path path_;
  bool failed_ = false;
};

// Base64 of bytes, and back (nothing for text that is not base64).
std::string EncodeBase64(std::string_view bytes);
std::optional<std::string> DecodeBase64(std::string_view text);

}  // namespace eng
