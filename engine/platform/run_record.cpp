/*
 * Turns a run into lines of JSON and reads them back under strict checks. The start, the frame,
 * the event and base64 each have one function to write and one to read, and both sides must agree
 * on keys, order and lengths. The reading helpers throw Damage, which ParseRunRecord turns into a
 * message with the line's number. RunRecordWriter writes nothing before Open or after a failed
 * write, so recording trouble does not stop the run.
 */
#include "engine/platform/run_record.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/storage/private_files.h"

namespace eng {

namespace {

using json = nlohmann::json;
using Kind = InputEvent::Kind;

constexpr std::string_view kBase64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// A line that is not what it should be; the reader adds the line's number.
struct Damage {
  // Completes the sentence "line N is damaged: ...", so it is worded to follow a colon.
  std::string what;
};

struct KindName {
  Kind kind;
  const char* name;
};
// Writing and reading share this table. The names are part of the file format: after a change to
// one, records holding the old name fail with "unknown input event".
constexpr std::array<KindName, 11> kKinds{{
    {Kind::PointerDown, "down"},
    {Kind::PointerMove, "move"},
    {Kind::PointerUp, "up"},
    {Kind::SecondaryDown, "secondaryDown"},
    {Kind::SecondaryUp, "secondaryUp"},
    {Kind::KeyDown, "keyDown"},
    {Kind::KeyUp, "keyUp"},
    {Kind::Wheel, "wheel"},
    {Kind::Acceleration, "acceleration"},
    {Kind::CancelAll, "cancelAll"},
    {Kind::Back, "back"},
}};

// A kind left out of the table is written as "?", which EventFromJson refuses, so a new kind needs
// an entry here as well as a case in both switches.
const char* NameOf(Kind kind) {
  for (const KindName& k : kKinds)
    if (k.kind == kind) return k.name;
  return "?";
}

// The kind decides how many values follow its name, and EventFromJson demands exactly that many in
// the same order. A key event becomes ["keyDown", 44]; a back event is just ["back"].
json EventToJson(const InputEvent& e) {
  json out = json::array({NameOf(e.kind)});
  switch (e.kind) {
    case Kind::PointerDown:
    case Kind::PointerMove:
    case Kind::PointerUp:
      out.insert(out.end(), {e.pointerId, e.position.x, e.position.y});
      break;
    case Kind::SecondaryDown:
    case Kind::SecondaryUp:
      out.insert(out.end(), {e.position.x, e.position.y});
      break;
    case Kind::KeyDown:
    case Kind::KeyUp:
      out.push_back(static_cast<int>(e.key));
      break;
    case Kind::Wheel:
      out.push_back(e.wheel);
      break;
    case Kind::Acceleration:
      out.insert(out.end(), {e.acceleration.x, e.acceleration.y, e.acceleration.z});
      break;
    case Kind::CancelAll:
    case Kind::Back:
      break;
  }
  return out;
}

// Whole numbers pass as well, so a position written by hand as 540 reads as 540.0.
float Number(const json& value, const char* what) {
  if (!value.is_number()) throw Damage{fmt::format("{} is not a number", what)};
  return value.get<float>();
}

// Stricter than Number: a value written as 1.0 counts as floating point and is refused.
int Integer(const json& value, const char* what) {
  if (!value.is_number_integer()) throw Damage{fmt::format("{} is not an integer", what)};
  return value.get<int>();
}

InputEvent EventFromJson(const json& in) {
  if (!in.is_array() || in.empty() || !in[0].is_string()) throw Damage{"an input event is not [kind, ...]"};
  const std::string name = in[0].get<std::string>();
  const KindName* found = nullptr;
  for (const KindName& k : kKinds)
    if (name == k.name) found = &k;
  if (!found) throw Damage{fmt::format("unknown input event \"{}\"", name)};
  // SIZE includes the name, so the message takes one off both counts: ["down",0,540.0] has 3
  // elements where 4 are expected and is reported as "has 2 values, not 3".
  auto expect = [&](size_t size) {
    if (in.size() != size) throw Damage{fmt::format("input event \"{}\" has {} values, not {}", name, in.size() - 1, size - 1)};
  };
  InputEvent e;
  e.kind = found->kind;
  switch (e.kind) {
    case Kind::PointerDown:
    case Kind::PointerMove:
    case Kind::PointerUp:
      expect(4);
      e.pointerId = Integer(in[1], "a pointer id");
      e.position = {Number(in[2], "a position"), Number(in[3], "a position")};
      break;
    case Kind::SecondaryDown:
    case Kind::SecondaryUp:
      expect(3);
      e.position = {Number(in[1], "a position"), Number(in[2], "a position")};
      break;
    case Kind::KeyDown:
    case Kind::KeyUp: {
      expect(2);
      const int key = Integer(in[1], "a key");
      // The range is checked before the cast, so a damaged record cannot bring in a scancode
      // outside SDL's table.
      if (key < 0 || key >= SDL_NUM_SCANCODES) throw Damage{fmt::format("key {} is no key", key)};
      e.key = static_cast<SDL_Scancode>(key);
      break;
    }
    case Kind::Wheel:
      expect(2);
      e.wheel = Number(in[1], "wheel steps");
      break;
    case Kind::Acceleration:
      expect(4);
      e.acceleration = {Number(in[1], "a reading"), Number(in[2], "a reading"), Number(in[3], "a reading")};
      break;
    case Kind::CancelAll:
    case Kind::Back:
      expect(1);
      break;
  }
  return e;
}

// Parts with nothing in them are left out to keep lines short. A missing "dt" does not mean zero:
// it means the step of the frame before still holds.
json FrameToJson(const RecordedFrame& f) {
  json line = {{"f", f.frame}};
  if (f.step) line["dt"] = *f.step;
  if (!f.input.empty()) {
    json& in = line["in"] = json::array();
    for (const InputEvent& e : f.input) in.push_back(EventToJson(e));
  }
  if (!f.device.empty()) {
    json& dev = line["dev"] = json::array();
    for (const std::optional<Vec3>& r : f.device) dev.push_back(r ? json::array({r->x, r->y, r->z}) : json(nullptr));
  }
  if (!f.pauses.empty()) line["pause"] = f.pauses;
  if (!f.completions.empty()) line["done"] = f.completions;
  return line;
}

// Tells a missing key (null) from one of the wrong type (Damage), so callers can treat the first
// as "nothing recorded". The pointer leads into LINE and is good only while LINE lives.
const json* Member(const json& line, const char* key, json::value_t type, const char* what) {
  auto it = line.find(key);
  if (it == line.end()) return nullptr;
  if (it->type() != type) throw Damage{fmt::format("\"{}\" is not {}", key, what)};
  return &*it;
}

// Unknown keys are damage and not skipped: leaving out something the run took in would let the
// playback drift from it without a word.
RecordedFrame FrameFromJson(const json& line) {
  static const std::array<std::string_view, 6> kKeys{"f", "dt", "in", "dev", "pause", "done"};
  for (const auto& [key, value] : line.items())
    if (std::find(kKeys.begin(), kKeys.end(), key) == kKeys.end()) throw Damage{fmt::format("unknown key \"{}\"", key)};
  RecordedFrame f;
  // at() throws the library's own exception when "f" is missing; ParseRunRecord looks for the key
  // before it calls this.
  const json& frame = line.at("f");
  if (!frame.is_number_integer() || frame.get<std::int64_t>() < 1) throw Damage{"\"f\" is not a frame number"};
  f.frame = frame.get<std::int64_t>();
  if (auto it = line.find("dt"); it != line.end()) {
    if (!it->is_number() || it->get<double>() < 0) throw Damage{"\"dt\" is not a step in seconds"};
    f.step = it->get<double>();
  }
  if (const json* in = Member(line, "in", json::value_t::array, "a list of input events"))
    for (const json& e : *in) f.input.push_back(EventFromJson(e));
  if (const json* dev = Member(line, "dev", json::value_t::array, "a list of readings")) {
    for (const json& r : *dev) {
      if (r.is_null()) {
        // An empty optional keeps its place in the list, since "no reading" is itself a state that
        // can hold on from here.
        f.device.emplace_back();
        continue;
      }
      if (!r.is_array() || r.size() != 3) throw Damage{"a device reading is not [x, y, z] or null"};
      f.device.emplace_back(Vec3{Number(r[0], "a reading"), Number(r[1], "a reading"), Number(r[2], "a reading")});
    }
  }
  if (const json* pauses = Member(line, "pause", json::value_t::array, "a list of true and false")) {
    for (const json& p : *pauses) {
      if (!p.is_boolean()) throw Damage{"a pause is not true or false"};
      f.pauses.push_back(p.get<bool>());
    }
  }
  if (const json* done = Member(line, "done", json::value_t::array, "a list of names")) {
    for (const json& d : *done) {
      if (!d.is_string()) throw Damage{"a finished piece of work is not named"};
      f.completions.push_back(d.get<std::string>());
    }
  }
  return f;
}

json StartToJson(const RunRecordStart& start) {
  json files = json::object();
  for (const auto& [name, bytes] : start.files) files[name] = EncodeBase64(bytes);
  // Whole microseconds are kept as an integer, so the number survives the text exactly; a finer
  // part of the clock's tick is cut off.
  const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(start.clockStart.time_since_epoch());
  return {{"format", RunRecord::kFormat},
          {"version", RunRecord::kVersion},
          {"options", start.options},
          {"clock", {{"start", micros.count()}, {"utcOffset", start.utcOffset.count()}}},
          {"files", files}};
}

// The options and the clock are required, while missing "files" just means the run started with
// none. ParseRunRecord has checked the format and version by then.
RunRecordStart StartFromJson(const json& line) {
  RunRecordStart start;
  const json* options = Member(line, "options", json::value_t::object, "an object");
  if (!options) throw Damage{"no \"options\""};
  start.options = *options;
  const json* clock = Member(line, "clock", json::value_t::object, "an object");
  if (!clock || !clock->contains("start") || !clock->at("start").is_number_integer() || !clock->contains("utcOffset") ||
      !clock->at("utcOffset").is_number_integer())
    throw Damage{"\"clock\" is not {\"start\": microseconds, \"utcOffset\": seconds}"};
  start.clockStart = std::chrono::system_clock::time_point(
      std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::microseconds(clock->at("start").get<std::int64_t>())));
  start.utcOffset = std::chrono::seconds(clock->at("utcOffset").get<std::int64_t>());
  if (const json* files = Member(line, "files", json::value_t::object, "an object")) {
    for (const auto& [name, value] : files->items()) {
      // Only plain names: a record must never write outside the folder it is played in.
      const std::filesystem::path path(name);
      if (name.empty() || path.has_parent_path() || name == "." || name == ".." || path.is_absolute())
        throw Damage{fmt::format("the starting file \"{}\" is not a plain file name", name)};
      // A value that is not a string ends up as nullopt, just like bad base64, and gets the same
      // message.
      std::optional<std::string> bytes = value.is_string() ? DecodeBase64(value.get<std::string>()) : std::nullopt;
      if (!bytes) throw Damage{fmt::format("the starting file \"{}\" is not base64", name)};
      start.files[name] = std::move(*bytes);
    }
  }
  return start;
}

}  // namespace

// ---- Base64 ------------------------------------------------------------------------------------

std::string EncodeBase64(std::string_view bytes) {
  std::string out;
  // Each group of three bytes, even one only begun, takes four characters: 4 bytes give (4 + 2) /
  // 3 * 4 = 8.
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (size_t i = 0; i < bytes.size(); i += 3) {
    const size_t n = std::min<size_t>(3, bytes.size() - i);
    std::uint32_t v = 0;
    // Missing bytes count as zero. The cast matters where char is signed: a byte of 0x80 or more
    // would otherwise become negative and overwrite the bytes already in V.
    for (size_t k = 0; k < 3; ++k) v = (v << 8) | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0u);
    // N bytes fill N + 1 digits and "=" takes the rest. The single byte "M" (0x4D) makes V
    // 0x4D0000, whose first two digits are 19 and 16: "TQ==".
    for (size_t k = 0; k < 4; ++k) out.push_back(k <= n ? kBase64[(v >> (18 - 6 * k)) & 63] : '=');
  }
  return out;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
  // Text without its padding is refused here. Empty text passes and decodes to no bytes, so an
  // empty starting file survives the round trip.
  if (text.size() % 4 != 0) return std::nullopt;
  std::string out;
  out.reserve(text.size() / 4 * 3);
  for (size_t i = 0; i < text.size(); i += 4) {
    std::uint32_t v = 0;
    int padding = 0;
    for (size_t k = 0; k < 4; ++k) {
      const char c = text[i + k];
      std::uint32_t digit = 0;
      if (c == '=') {
        // Padding only at the very end, in the last one or two places.
        if (i + 4 != text.size() || k < 2) return std::nullopt;
        ++padding;
      } else {
        const size_t at = kBase64.find(c);
        // A digit after padding is refused too, as in "TQ=A".
        if (at == std::string_view::npos || padding > 0) return std::nullopt;
        digit = static_cast<std::uint32_t>(at);
      }
      // Padding adds a zero digit, so V has 24 bits in every group and the shifts below need no
      // special case.
      v = (v << 6) | digit;
    }
    // Each "=" takes one byte off the end: "TQ==" has two, so only the top byte of 0x4D0000 comes
    // out, "M".
    for (int k = 0; k < 3 - padding; ++k) out.push_back(static_cast<char>((v >> (16 - 8 * k)) & 0xff));
  }
  return out;
}

// ---- Reading -----------------------------------------------------------------------------------

std::optional<RunRecord> ReadRunRecord(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = fmt::format("{} cannot be read", file.string());
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  std::optional<RunRecord> record = ParseRunRecord(text.str(), error);
  // The parser knows only the text, so the file's name is put before its message here.
  if (!record) error = fmt::format("{}: {}", file.string(), error);
  return record;
}

std::optional<RunRecord> ParseRunRecord(std::string_view text, std::string& error) {
  RunRecord record;
  size_t lineNumber = 0;
  size_t at = 0;
  std::int64_t lastFrame = 0;
  bool ended = false;
  // A newline at the very end leaves AT at the text's size and starts no further line. An empty
  // line elsewhere does not parse and counts as damage.
  while (at < text.size()) {
    const size_t end = text.find('\n', at);
    const bool complete = end != std::string_view::npos;
    const std::string_view lineText = text.substr(at, complete ? end - at : std::string_view::npos);
    at = complete ? end + 1 : text.size();
    ++lineNumber;
    json line = json::parse(lineText, nullptr, false);
    // The first line is judged before the rule for cut-off lines. A run killed while writing it
    // left nothing to start from, so it is reported as no run record and not as an empty one.
    if (lineNumber == 1) {
      if (line.is_discarded() || !line.is_object() || line.value("format", json()) != RunRecord::kFormat) {
        error = "not a run record of this game";
        return std::nullopt;
      }
      // The version comes before the rest of the line, so a record laid out differently is named
      // by its version and not called damaged.
      if (!line.contains("version") || line.at("version") != RunRecord::kVersion) {
        error = fmt::format("a run record of version {}; this game reads version {}",
                            line.contains("version") ? line.at("version").dump() : "none", RunRecord::kVersion);
        return std::nullopt;
      }
    }
    // Both signs are needed, text that does not parse and no newline after it. A last line that
    // parses is kept even without its newline, and a broken line that has one is damage.
    if (line.is_discarded() && !complete && lineNumber > 1) {
      // The run was stopped while it wrote this line: what came before is whole.
      record.cutShort = true;
      break;
    }
    try {
      if (line.is_discarded()) throw Damage{"not JSON"};
      if (!line.is_object()) throw Damage{"not a JSON object"};
      if (ended) throw Damage{"a line after the run's end"};
      if (lineNumber == 1) {
        record.start = StartFromJson(line);
      } else if (line.contains("end")) {
        const json& last = line.at("end");
        // The end may lie well past the last line read, since frames with nothing to keep have
        // none: frame 132 followed by "end" 5210 is fine. It may not lie before it.
        if (!last.is_number_integer() || last.get<std::int64_t>() < lastFrame)
          throw Damage{"\"end\" is not the number of the run's last frame"};
        record.lastFrame = last.get<std::int64_t>();
        record.endState = line.value("state", json());
        ended = true;
      } else if (line.contains("f")) {
        RecordedFrame f = FrameFromJson(line);
        // Frame numbers must rise strictly. RunPlayer waits for the exact number of the next
        // entry, so a repeated or earlier one would never match and would hold up all that follow.
        if (f.frame <= lastFrame) throw Damage{fmt::format("frame {} comes after frame {}", f.frame, lastFrame)};
        // Later frames can fall back on the step before them; the first has nothing to fall back
        // on.
        if (record.frames.empty() && !f.step) throw Damage{"the first frame has no step (\"dt\")"};
        lastFrame = f.frame;
        record.frames.push_back(std::move(f));
      } else {
        throw Damage{"neither a frame (\"f\") nor the end (\"end\")"};
      }
    } catch (const Damage& d) {
      error = fmt::format("line {} is damaged: {}", lineNumber, d.what);
      // A failed conversion inside the JSON library throws its own type, which becomes the same
      // kind of message with the line's number.
      return std::nullopt;
    } catch (const json::exception& e) {
      error = fmt::format("line {} is damaged: {}", lineNumber, e.what());
      return std::nullopt;
    }
  }
  // Empty text never enters the loop, so the first line's checks have not run.
  if (lineNumber == 0) {
    error = "not a run record of this game (the file is empty)";
    return std::nullopt;
  }
  // A record without an "end" line is still a result: lastFrame stays unset, and RunPlayer takes
  // that as a run that was stopped.
  return record;
}

// ---- Writing -----------------------------------------------------------------------------------

RunRecordWriter::~RunRecordWriter() {
  // Closes without an "end" line, so a recorder dropped before End leaves a record that reads as
  // stopped.
  if (file_) std::fclose(file_);
}

bool RunRecordWriter::Open(const std::filesystem::path& file, const RunRecordStart& start, std::string& error) {
  path_ = file;
  // It holds the player's saved data: the player's alone, as the data folder's files are.
  MakePrivateFile(file);
  file_ = std::fopen(file.string().c_str(), "wb");
  if (!file_) {
    error = fmt::format("{} cannot be written", file.string());
    return false;
  }
  WriteLine(StartToJson(start));
  if (failed_) {
    error = fmt::format("{} cannot be written", file.string());
    return false;
  }
  return true;
}

void RunRecordWriter::Write(const RecordedFrame& frame) {
  // Frames with nothing to keep are dropped here, which is why gaps in the frame numbers are
  // normal.
  if (!frame.Empty()) WriteLine(FrameToJson(frame));
}

void RunRecordWriter::End(std::int64_t lastFrame, const nlohmann::json& state) {
  // After an earlier failure this writes nothing, so a record with missing lines never gets an
  // "end" and cannot pass for a whole run.
  WriteLine({{"end", lastFrame}, {"state", state}});
  if (file_) std::fclose(file_);
  // Makes later writes do nothing and keeps the destructor from closing the file twice.
  file_ = nullptr;
}

void RunRecordWriter::WriteLine(const nlohmann::json& line) {
  if (!file_ || failed_) return;
  // An indent of -1 keeps the object on one line, and line breaks inside strings are escaped, so
  // the newline added here is the only one. Bytes that are not UTF-8 are replaced, where the
  // default would throw in the middle of a run.
  const std::string text = line.dump(-1, ' ', false, json::error_handler_t::replace) + "\n";
  // The flush hands each line to the system at once, so a crash of the game loses none written
  // before. A failure is final: going on would leave a hole between frames.
  if (std::fwrite(text.data(), 1, text.size(), file_) != text.size() || std::fflush(file_) != 0) {
    failed_ = true;
    log::Error("The run record {} could not be written further; it stops here", path_.string());
  }
}

}  // namespace eng
