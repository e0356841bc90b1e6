// Recorded runs: the file keeps everything it is given and refuses, with a clear reason, what it
// did not write; and a run played back from it sees the same input on the same frames, with the
// same steps, and takes background work in on the frames the recorded run did, however early or
// late the work finishes this time.
#include <gtest/gtest.h>

#include <SDL.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/platform/host.h"
#include "engine/platform/run_record.h"
#include "engine/platform/run_recording.h"
#include "tests/support/case_name.h"

namespace {

namespace fs = std::filesystem;
using eng::InputEvent;
using Kind = InputEvent::Kind;
using nlohmann::json;

// The process id in the name keeps two test processes that run at once out of each other's files,
// and removing the directory first clears what an earlier process with the same id may have left.
fs::path Scratch(const std::string& test) {
  fs::path dir = fs::temp_directory_path() / fmt::format("run_record_test-{}-{}", test, getpid());
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

// Binary mode keeps line endings as they are, so positions found in the text match the file. A
// file that cannot be opened gives an empty string.
std::string Slurp(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteText(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

// Floats are compared exactly, so a value has to survive the file to the bit. Every field here is
// compared whatever the kind, so the ones a kind does not use must come back equal too; a new
// field that the file should keep belongs here as well.
bool SameEvent(const InputEvent& a, const InputEvent& b) {
  return a.kind == b.kind && a.pointerId == b.pointerId && a.position == b.position && a.key == b.key &&
         a.wheel == b.wheel && a.acceleration == b.acceleration;
}

// ---- The file ---------------------------------------------------------------------------------

TEST(RunRecordTest, KeepsEveryKindOfThingItIsGiven) {
  const fs::path dir = Scratch("round_trip");
  eng::RunRecordStart start;
  start.options = {{"seed", 42u}, {"region", "CN"}};
  // The count ends in 123456 microseconds, so a file that kept only seconds or milliseconds would
  // fail the comparison below.
  start.clockStart = std::chrono::system_clock::time_point(std::chrono::microseconds(1798761600123456));
  start.utcOffset = std::chrono::seconds(8 * 3600);
  // The explicit length keeps the string from stopping at its first zero byte: 15 characters of
  // text, the four escaped bytes and the literal's own closing zero make 20.
  start.files = {{"prefs.sqlite", std::string("SQLite format 3\0\x01\xff\xfe", 20)}, {"ad_consent.json", "{\"consented\":true}"}};

  eng::RecordedFrame first;
  first.frame = 1;
  // Neither this step nor the third used for the second frame is exact in binary, so the writer
  // has to put down enough digits to bring the same value back.
  first.step = 0.016713f;
  first.completions = {"scene load", "analytics dependencies"};
  eng::RecordedFrame second;
  // Frame numbers may skip: nothing is written for frames 2 to 6, and the reader must take the gap
  // as it is.
  second.frame = 7;
  second.step = 1.0 / 3.0;
  // One event of each kind the file must know, with negative, fractional and very small positions
  // and a pointer id other than 0, so that a dropped sign, digit or id shows.
  second.input = {InputEvent::Pointer(Kind::PointerDown, 0, {540.25f, 960.5f}),
                  InputEvent::Pointer(Kind::PointerMove, 2, {-3.75f, 1e-3f}),
                  InputEvent::Pointer(Kind::PointerUp, 0, {1.f / 3.f, 2.f}),
                  InputEvent::Secondary(Kind::SecondaryDown, {10, 20}),
                  InputEvent::Secondary(Kind::SecondaryUp, {11, 21}),
                  InputEvent::Key(Kind::KeyDown, SDL_SCANCODE_LEFT),
                  InputEvent::Key(Kind::KeyUp, SDL_SCANCODE_LSHIFT),
                  InputEvent::Wheel(-1.5f),
                  InputEvent::Acceleration({0.8f, -0.6f, 0.1f}),
                  InputEvent::CancelAll(),
                  InputEvent::Back()};
  // A reading followed by none at all: the empty one must come back as absent, not as a zero
  // vector.
  second.device = {eng::Vec3{0.1f, -0.99f, 0.f}, std::nullopt};
  second.pauses = {true, false};
  eng::RecordedFrame empty;
  empty.frame = 8;  // nothing to keep: no line
  {
    // The writer lives only inside this block, so it is destroyed before the file is read back.
    eng::RunRecordWriter writer;
    std::string error;
    ASSERT_TRUE(writer.Open(dir / "run.jsonl", start, error)) << error;
    writer.Write(first);
    writer.Write(second);
    writer.Write(empty);
    // The end carries its own frame number, 9, later than the last frame that has a line (7), so
    // the reader cannot work it out from the frames.
    writer.End(9, {{"scene", "Game"}});
  }

  std::string error;
  const std::optional<eng::RunRecord> read = eng::ReadRunRecord(dir / "run.jsonl", error);
  ASSERT_TRUE(read) << error;
  EXPECT_EQ(read->start.options, start.options);
  EXPECT_EQ(read->start.clockStart, start.clockStart);
  EXPECT_EQ(read->start.utcOffset, start.utcOffset);
  EXPECT_EQ(read->start.files, start.files) << "bytes of every kind, a zero byte included";
  ASSERT_EQ(read->frames.size(), 2u);
  EXPECT_EQ(read->frames[0].frame, 1);
  EXPECT_EQ(read->frames[0].step, first.step) << "a step comes back to the bit";
  EXPECT_EQ(read->frames[0].completions, first.completions);
  const eng::RecordedFrame& back = read->frames[1];
  EXPECT_EQ(back.step, second.step);
  ASSERT_EQ(back.input.size(), second.input.size());
  for (size_t i = 0; i < back.input.size(); ++i) EXPECT_TRUE(SameEvent(back.input[i], second.input[i])) << "event " << i;
  EXPECT_EQ(back.device, second.device);
  EXPECT_EQ(back.pauses, second.pauses);
  EXPECT_EQ(read->lastFrame, 9);
  EXPECT_EQ(read->endState, json({{"scene", "Game"}}));
  EXPECT_FALSE(read->cutShort);
  fs::remove_all(dir);
}

// The half-written line is the last one and is dropped: frame 1 stays and frame 3 is lost. The
// same damage with more lines after it is refused instead, as the case "a_broken_line" shows.
TEST(RunRecordTest, ARunStoppedMidLineKeepsTheFramesBeforeItAndHasNoEnd) {
  const std::string header = R"({"format":"trickster run record","version":1,"options":{},"clock":{"start":0,"utcOffset":0}})";
  std::string error;
  const auto record = eng::ParseRunRecord(header + "\n{\"f\":1,\"dt\":0.5}\n{\"f\":3,\"in\":[[\"do", error);
  ASSERT_TRUE(record) << error;
  EXPECT_TRUE(record->cutShort);
  ASSERT_EQ(record->frames.size(), 1u);
  EXPECT_FALSE(record->lastFrame);
}

TEST(RunRecordTest, Base64ComesBackForEveryLengthAndRefusesWhatIsNot) {
  std::string bytes;
  // Lengths 0 to 7 meet each remainder of division by three at least twice, so no padding, one "="
  // and two "=" are all tried. The bytes start at 0xf0, above the range of a signed char, where a
  // sign carried into the shifts would spoil the result.
  for (int n = 0; n < 8; ++n) {
    EXPECT_EQ(eng::DecodeBase64(eng::EncodeBase64(bytes)), bytes) << n << " bytes";
    bytes.push_back(static_cast<char>(0xf0 + n));
  }
  EXPECT_EQ(eng::EncodeBase64("Man"), "TWFu");
  EXPECT_EQ(eng::EncodeBase64("Ma"), "TWE=");
  // In order: a length that is not a multiple of four, padding inside a group, a character outside
  // the alphabet, a group after the padding, and padding where a group's first character belongs.
  for (const char* bad : {"TWF", "TW=u", "T!Fu", "TWE=TWFu", "=WFu"}) EXPECT_FALSE(eng::DecodeBase64(bad)) << bad;
}

struct BadRecord {
  std::string name;
  std::string text;
  std::string error;  // a part of the message
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of the
// raw bytes of the struct.
void PrintTo(const BadRecord& c, std::ostream* os) { *os << c.name; }

const std::string kHeader = R"({"format":"trickster run record","version":1,"options":{},"clock":{"start":0,"utcOffset":0}})";

class RunRecordErrorTest : public testing::TestWithParam<BadRecord> {};

// Checks for a part of the message only, so wording around the reason may change without touching
// the cases.
TEST_P(RunRecordErrorTest, IsRefusedWithItsReason) {
  std::string error;
  EXPECT_FALSE(eng::ParseRunRecord(GetParam().text, error));
  EXPECT_NE(error.find(GetParam().error), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RunRecordErrorTest,
    testing::Values(
        BadRecord{"empty", "", "not a run record of this game (the file is empty)"},
        BadRecord{"a_picture", "\x89PNG\r\n\x1a\n\x00\x00", "not a run record of this game"},
        BadRecord{"another_json_file", "{\"seq\":1,\"name\":\"app_open\"}\n", "not a run record of this game"},
        BadRecord{"another_version",
                  R"({"format":"trickster run record","version":2,"options":{},"clock":{"start":0,"utcOffset":0}})"
                  "\n",
                  "a run record of version 2; this game reads version 1"},
        BadRecord{"no_clock", R"({"format":"trickster run record","version":1,"options":{}})"
                              "\n",
                  "line 1 is damaged: \"clock\""},
        BadRecord{"a_broken_line", kHeader + "\n{\"f\":1,\"dt\":0.1}\n{\"f\":2,\"in\"::}\n{\"f\":3}\n", "line 3 is damaged: not JSON"},
        BadRecord{"frames_going_back", kHeader + "\n{\"f\":5,\"dt\":0.1}\n{\"f\":4}\n", "line 3 is damaged: frame 4 comes after frame 5"},
        BadRecord{"no_first_step", kHeader + "\n{\"f\":1}\n", "the first frame has no step"},
        BadRecord{"an_unknown_event", kHeader + "\n{\"f\":1,\"dt\":0.1,\"in\":[[\"teleport\",0]]}\n",
                  "unknown input event \"teleport\""},
        BadRecord{"an_event_short_of_values", kHeader + "\n{\"f\":1,\"dt\":0.1,\"in\":[[\"down\",0,3]]}\n",
                  "input event \"down\" has 2 values, not 3"},
        BadRecord{"a_key_out_of_range", kHeader + "\n{\"f\":1,\"dt\":0.1,\"in\":[[\"keyDown\",100000]]}\n", "key 100000 is no key"},
        BadRecord{"an_unknown_key", kHeader + "\n{\"f\":1,\"dt\":0.1,\"cheat\":true}\n", "unknown key \"cheat\""},
        BadRecord{"a_file_outside_the_folder",
                  R"({"format":"trickster run record","version":1,"options":{},"clock":{"start":0,"utcOffset":0},"files":{"../prefs.sqlite":""}})"
                  "\n",
                  "\"../prefs.sqlite\" is not a plain file name"},
        BadRecord{"a_file_not_base64",
                  R"({"format":"trickster run record","version":1,"options":{},"clock":{"start":0,"utcOffset":0},"files":{"prefs.sqlite":"***"}})"
                  "\n",
                  "\"prefs.sqlite\" is not base64"},
        BadRecord{"a_line_after_the_end", kHeader + "\n{\"f\":1,\"dt\":0.1}\n{\"end\":1}\n{\"f\":2}\n",
                  "line 4 is damaged: a line after the run's end"},
        BadRecord{"an_end_before_its_frames", kHeader + "\n{\"f\":5,\"dt\":0.1}\n{\"end\":3}\n", "\"end\" is not the number"}),
    testing_support::CaseName());

// A missing file is reported by its path, so it is not mistaken for an empty one, which gets the
// "not a run record" message.
TEST(RunRecordTest, AFileThatCannotBeReadSaysSo) {
  std::string error;
  EXPECT_FALSE(eng::ReadRunRecord("/nonexistent/run.jsonl", error));
  EXPECT_EQ(error, "/nonexistent/run.jsonl cannot be read");
}

// ---- Recording and playing back through the host ----------------------------------------------

// What a run shows: every frame's step, what the pointer and keys did, a random number, and the
// frame that took the background work in. WORK_READY says whether the work has finished at a
// frame; WAIT finishes it.
class Watcher : public eng::FrameHook {
 public:
  // Must be set whenever asksForWork is true: calling an empty std::function throws.
  std::function<bool(std::int64_t)> workReady;
  bool asksForWork = true;
  std::vector<std::string> seen;
  // Counts calls of the wait callback, which the engine needs only when the work has to come in
  // before it is ready.
  int waits = 0;

  // Writes one line per frame, so two runs can be compared as plain lists of strings. Frames count
  // from 1, which puts frame N at seen[N - 1].
  void BeforeUpdate(eng::Engine& e) override {
    const std::int64_t frame = e.GetTime().frameCount;
    eng::Input& input = e.GetInput();
    // The random number is drawn every frame, so a run that draws once more or once less than the
    // other differs in the frames after it too. fmt prints a float with as many digits as it takes
    // to read it back exactly, so equal text means an equal step.
    std::string line = fmt::format("{}: dt {} r {}", frame, e.GetTime().unscaledDeltaTime, e.GetRandom().Range(0, 1000));
    if (input.GetMouseButtonDown(0)) line += fmt::format(" down at {},{}", input.MousePosition().x, input.MousePosition().y);
    if (input.GetMouseButtonUp(0)) line += " up";
    if (input.GetKeyDown(SDL_SCANCODE_RIGHT)) line += " right";
    // Written only for a nonzero x, so a phone held upright, or a sensor put back, leaves no
    // "tilt" in the line.
    if (input.Acceleration().x != 0) line += fmt::format(" tilt {}", input.Acceleration().x);
    // The two flags come first, so workReady is not called once the work is taken or when the test
    // asks for none. Ready means the work may come in now; the callback is what a played-back run
    // falls back on when the recorded frame arrives too early for it.
    if (asksForWork && !taken_ && e.TakeCompletion("work", workReady(frame), [this] {
          ++waits;
          return true;
        })) {
      // workReady stays true on later frames, so without this flag the work would be asked for
      // again on each of them.
      taken_ = true;
      line += " took the work";
    }
    seen.push_back(line);
  }

 private:
  bool taken_ = false;
};

struct Seen {
  std::vector<std::string> seen;
  int waits = 0;
  std::string divergence;
};

// Motion and button events use different members of the SDL_Event union, so the type decides which
// one is filled. SDL copies the event into its queue, so the local may go out of scope.
void PushMouse(Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
  } else {
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
  }
  SDL_PushEvent(&e);
}

// Has to lie beyond the last frame the tests act on, which is 20: the sensor is put back there,
// and the late work becomes ready.
constexpr int kFrames = 30;

// What the recorded run is fed before a frame: real window events and injected input.
void FeedWindowAndBot(int frame, eng::Engine& e) {
  // Frames 3, 5 and 6 go through SDL's event queue as a real window's would, while 9, 15 and 16
  // call the engine's input directly. The record must hold both, or the played-back lines lose a
  // part.
  if (frame == 3) PushMouse(SDL_MOUSEBUTTONDOWN, 100, 200);
  if (frame == 5) PushMouse(SDL_MOUSEMOTION, 110, 230);
  if (frame == 6) PushMouse(SDL_MOUSEBUTTONUP, 110, 230);
  if (frame == 9) e.GetInput().InjectKeyDown(SDL_SCANCODE_RIGHT);
  if (frame == 15) e.GetInput().SetAcceleration({0.5f, -0.8f, 0});
  if (frame == 16) e.GetInput().InjectKeyUp(SDL_SCANCODE_RIGHT);
}

// A run in a window (steps as long as the frames took), fed by FEED, recorded into FILE.
Seen Record(const fs::path& file, const std::function<void(int, eng::Engine&)>& feed = FeedWindowAndBot) {
  // SDL reads this hint when video starts, so it must be set before the host opens. The offscreen
  // driver gives a window without a display.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  eng::HostOptions options;
  options.audio = false;
  options.screenWidth = 1080;
  options.screenHeight = 1920;
  eng::Host host(options);
  EXPECT_TRUE(host.Open());
  eng::EngineConfig config;
  config.contentDir = TRICKSTER_CONTENT_DIR;
  config.seed = 7;
  eng::Engine engine(config);
  Watcher watcher;
  watcher.workReady = [](std::int64_t frame) { return frame >= 12; };
  engine.AddFrameHook(&watcher);

  eng::RunRecorder recorder;
  std::string error;
  eng::RunRecordStart start;
  // The same 7 as config.seed: PlayBack seeds its engine from this option, so if the two differ
  // the random numbers no longer match.
  start.options = {{"seed", 7u}};
  EXPECT_TRUE(recorder.Open(file, start, error)) << error;
  // The recorder is tied to both the engine and the host before the run begins, so the first frame
  // is already in the record.
  recorder.Attach(engine);
  host.Record(&recorder);
  int frame = 0;
  // The feed runs ahead of the frame with the same number, so what is fed at frame 4 is seen in
  // that frame's line. The frame that asks to quit is still run to its end, which gives kFrames
  // lines.
  host.Run(engine, [&](eng::Engine& e) {
    ++frame;
    feed(frame, e);
    if (frame == kFrames) e.RequestQuit();
  });
  recorder.Finish(engine.GetTime().frameCount, {{"frames", engine.GetTime().frameCount}});
  recorder.Detach();
  // The watcher is declared after the engine and so destroyed before it; it is unhooked here while
  // both still exist.
  engine.RemoveFrameHook(&watcher);
  return {watcher.seen, watcher.waits, ""};
}

// The recorded run played back headless, with the work finishing at frames of WORK_READY's choice.
Seen PlayBack(const fs::path& file, std::function<bool(std::int64_t)> workReady, bool askForWork = true) {
  std::string error;
  std::optional<eng::RunRecord> record = eng::ReadRunRecord(file, error);
  EXPECT_TRUE(record) << error;
  // The failed expectation above does not stop the function, and an ASSERT cannot be used where a
  // value is returned, so this return keeps the empty optional from being read.
  if (!record) return {};
  eng::HostOptions options;
  options.headless = true;
  options.audio = false;
  eng::Host host(options);
  EXPECT_TRUE(host.Open());
  eng::EngineConfig config;
  config.contentDir = TRICKSTER_CONTENT_DIR;
  // Must be read before the record is moved into the player below.
  config.seed = record->start.options.at("seed").get<std::uint64_t>();
  eng::Engine engine(config);
  Watcher watcher;
  watcher.workReady = std::move(workReady);
  watcher.asksForWork = askForWork;
  engine.AddFrameHook(&watcher);
  eng::RunPlayer player(std::move(*record));
  player.Attach(engine);
  host.PlayBack(&player);
  // A window event arrives too; a played-back run takes none.
  PushMouse(SDL_MOUSEBUTTONDOWN, 500, 500);
  // Nothing here asks to quit. When the record has its end, the run must stop by itself on that
  // frame, or it would have more lines than the recorded one.
  host.Run(engine);
  player.Detach();
  engine.RemoveFrameHook(&watcher);
  return {watcher.seen, watcher.waits, player.Divergence()};
}

TEST(RunRecordingTest, APlayedBackRunSeesWhatTheRecordedOneSawOnTheSameFrames) {
  const fs::path dir = Scratch("play_back");
  const Seen recorded = Record(dir / "run.jsonl");
  ASSERT_EQ(recorded.seen.size(), static_cast<size_t>(kFrames));
  // Index 11 is frame 12, the first on which the recorded run's work was ready.
  ASSERT_NE(recorded.seen[11].find("took the work"), std::string::npos) << recorded.seen[11];

  struct Case {
    const char* name;
    std::function<bool(std::int64_t)> ready;
    int waits;
  };
  const Case cases[] = {
      {"the work finishes on the same frame", [](std::int64_t f) { return f >= 12; }, 0},
      {"the work finishes sooner: it still comes in on frame 12", [](std::int64_t f) { return f >= 2; }, 0},
      {"the work finishes later: frame 12 waits for it", [](std::int64_t f) { return f >= 20; }, 1},
  };
  // The lines must be the same in all three cases; only the waits tell them apart. In the last one
  // 12 >= 20 is false at frame 12, so the callback runs once, waits becomes 1 and the work still
  // comes in there.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Seen played = PlayBack(dir / "run.jsonl", c.ready);
    EXPECT_EQ(played.seen, recorded.seen);
    EXPECT_EQ(played.waits, c.waits);
    EXPECT_EQ(played.divergence, "");
  }
  fs::remove_all(dir);
}

TEST(RunRecordingTest, TheRecordedMachinesAccelerometerIsReadInPlaceOfThePlayingOnes) {
  const fs::path dir = Scratch("device");
  // The recording machine's sensor tilts the phone at frame 4 and puts it back at frame 20.
  const Seen recorded = Record(dir / "run.jsonl", [](int frame, eng::Engine& e) {
    // This reading has an x of 0, so it leaves no "tilt"; the first one appears at frame 4, which
    // is seen[3].
    if (frame == 1) e.GetInput().ReplaceDeviceReading(eng::Vec3{0, -1, 0});
    if (frame == 4) e.GetInput().ReplaceDeviceReading(eng::Vec3{-0.75f, -0.6f, 0});
    if (frame == 20) e.GetInput().ReplaceDeviceReading(std::nullopt);
  });
  ASSERT_NE(recorded.seen[3].find("tilt -0.75"), std::string::npos) << recorded.seen[3];
  ASSERT_EQ(recorded.seen[19].find("tilt"), std::string::npos) << recorded.seen[19];
  const Seen played = PlayBack(dir / "run.jsonl", [](std::int64_t f) { return f >= 12; });
  EXPECT_EQ(played.seen, recorded.seen);
  fs::remove_all(dir);
}

TEST(RunRecordingTest, WorkTheRecordedRunTookInAndThisOneNeverAsksForIsADivergence) {
  const fs::path dir = Scratch("divergence");
  Record(dir / "run.jsonl");
  // The empty function is allowed only because the watcher is told not to ask for the work.
  const Seen played = PlayBack(dir / "run.jsonl", {}, false);
  EXPECT_EQ(played.divergence, "frame 12: the recorded run took in \"work\" here, this one did not");
  fs::remove_all(dir);
}

TEST(RunRecordingTest, ARecordWithoutItsEndPlaysOnPastItsLastLine) {
  const fs::path dir = Scratch("play_on");
  Record(dir / "run.jsonl");
  // Everything up to the frame with the key press; the run was killed there.
  const std::string text = Slurp(dir / "run.jsonl");
  // Frame 9 is where the right key goes down.
  const size_t cut = text.find("\"f\":9,");
  ASSERT_NE(cut, std::string::npos) << text;
  const size_t lineStart = text.rfind('\n', cut) + 1;
  // Keeps everything through the newline before frame 9 and adds a line that breaks off. The work
  // taken in at frame 12 is cut away with the rest, so the record holds no completion for this run
  // to miss and no divergence is expected.
  WriteText(dir / "cut.jsonl", text.substr(0, lineStart) + "{\"f\":9,\"in\":[[\"keyD");
  const Seen played = PlayBack(dir / "cut.jsonl", [](std::int64_t f) { return f >= 1; });
  EXPECT_GT(played.seen.size(), static_cast<size_t>(kFrames)) << "it plays on";
  EXPECT_EQ(played.divergence, "");
  fs::remove_all(dir);
}

}  // namespace
