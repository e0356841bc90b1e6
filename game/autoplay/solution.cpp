/*
 * Reads a solution file's JSON into typed steps the bot can perform, rejecting anything it doesn't
 * recognise. ReadSolution loads the text and ParseSolution checks the top level, then hands each
 * step to ReadStep, which is driven by a table of kinds with their allowed keys and default
 * durations. The small readers throw BadStep on a bad value; ParseSolution turns that into an
 * error message and an empty result, so a caller gets either a complete solution or none.
 */
#include "game/autoplay/solution.h"

#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace game::autoplay {

namespace {

using Json = nlohmann::json;

// Doesn't leave ParseSolution, which catches it and adds the step's number where there is one.
struct BadStep : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct KindInfo {
  Step::Kind kind;
  // Serves two checks: a key not listed is refused, and a listed "at", "from" or "to" is also
  // required.
  std::set<std::string> keys;  // besides "do"
  float seconds;               // the default duration
};

// Built on the first call and shared afterwards. A new kind needs an entry here and a case in
// MakeGesture.
const std::map<std::string, KindInfo>& Kinds() {
  static const std::map<std::string, KindInfo> kinds = {
      {"tap", {Step::Kind::Tap, {"at"}, 0}},
      {"doubleTap", {Step::Kind::DoubleTap, {"at"}, 0}},
      {"press", {Step::Kind::Press, {"at", "finger"}, 0}},
      {"moveTo", {Step::Kind::MoveTo, {"at", "finger", "seconds"}, 0.5f}},
      {"release", {Step::Kind::Release, {"finger"}, 0}},
      {"drag", {Step::Kind::Drag, {"from", "to", "seconds"}, 0.5f}},
      {"hold", {Step::Kind::Hold, {"at", "seconds"}, 1}},
      {"twoFingerHold", {Step::Kind::TwoFingerHold, {"at", "seconds"}, 1}},
      {"pinch", {Step::Kind::Pinch, {"at", "spread", "seconds"}, 0.3f}},
      {"shake", {Step::Kind::Shake, {"seconds"}, 1}},
      {"tilt", {Step::Kind::Tilt, {"direction", "seconds"}, 1}},
      {"scratch", {Step::Kind::Scratch, {"at", "size", "seconds"}, 1.5f}},
      {"wait", {Step::Kind::Wait, {"seconds"}, 1}},
      {"waitFor", {Step::Kind::WaitFor, {"at"}, 0}},
  };
  return kinds;
}

float Number(const Json& j, const char* what) {
  if (!j.is_number()) throw BadStep(std::string(what) + " must be a number, found " + j.dump());
  return j.get<float>();
}

eng::Vec2 Pair(const Json& j, const char* what) {
  if (!j.is_array() || j.size() != 2) throw BadStep(std::string(what) + " must be [x, y], found " + j.dump());
  return {Number(j[0], what), Number(j[1], what)};
}

// A string is an object path and an array a world point; the object form adds an offset to a path.
// A point leaves the object name empty, which is how Fingers tells the two apart.
Target ReadTarget(const Json& j) {
  Target t;
  if (j.is_string()) {
    t.object = j.get<std::string>();
  } else if (j.is_array()) {
    t.point = Pair(j, "a point");
  } else if (j.is_object() && j.contains("object")) {
    for (const auto& [key, value] : j.items())
      if (key != "object" && key != "offset") throw BadStep("a target has \"object\" and \"offset\", not \"" + key + "\"");
    if (!j["object"].is_string()) throw BadStep("\"object\" must be a path, found " + j["object"].dump());
    t.object = j["object"].get<std::string>();
    if (j.contains("offset")) t.offset = Pair(j["offset"], "\"offset\"");
  } else {
    throw BadStep("a target is an object path, [x, y] or {\"object\": path, \"offset\": [x, y]}, found " + j.dump());
  }
  // An empty path would later be taken for the point (0, 0), so it is refused here. Arrays are
  // exempt, as they have no path.
  if (j.is_string() || j.is_object())
    if (t.object.empty()) throw BadStep("an object path may not be empty");
  return t;
}

eng::Vec3 ReadTilt(const Json& j) {
  // Three numbers are taken as given, without scaling to 1 g. The named sideways tilts do have
  // length 1: 0.8 squared plus 0.6 squared is 1.
  if (j.is_array() && j.size() == 3) return {Number(j[0], "a tilt"), Number(j[1], "a tilt"), Number(j[2], "a tilt")};
  // As the desktop's arrow keys tilt the phone.
  if (j == "left") return {-0.8f, -0.6f, 0};
  if (j == "right") return {0.8f, -0.6f, 0};
  if (j == "upsideDown") return {0, 1, 0};
  throw BadStep("\"direction\" is \"left\", \"right\", \"upsideDown\" or [x, y, z] in g, found " + j.dump());
}

Step ReadStep(const Json& j) {
  // The order matters: indexing a const JSON object needs the key to exist, so its presence is
  // tested before its type.
  if (!j.is_object() || !j.contains("do") || !j["do"].is_string()) throw BadStep("a step is {\"do\": kind, ...}");
  const std::string kindName = j["do"].get<std::string>();
  auto found = Kinds().find(kindName);
  if (found == Kinds().end()) throw BadStep("unknown kind \"" + kindName + "\"");
  const KindInfo& info = found->second;
  for (const auto& [key, value] : j.items())
    if (key != "do" && !info.keys.count(key)) throw BadStep("\"" + kindName + "\" takes no \"" + key + "\"");
  // Once this loop has passed, the code below may index these keys without checking for them
  // again.
  for (const char* needed : {"at", "from", "to"})
    if (info.keys.count(needed) && !j.contains(needed)) throw BadStep("\"" + kindName + "\" needs \"" + needed + "\"");

  Step step;
  step.kind = info.kind;
  // An omitted duration comes from the table, so a drag without "seconds" takes 0.5 and a scratch
  // 1.5.
  step.seconds = j.contains("seconds") ? Number(j["seconds"], "\"seconds\"") : info.seconds;
  if (step.seconds < 0) throw BadStep("\"seconds\" may not be negative");
  if (j.contains("finger")) {
    if (!j["finger"].is_number_integer() || j["finger"].get<int>() < 0) throw BadStep("\"finger\" is 0, 1, ...");
    step.finger = j["finger"].get<int>();
  }
  if (step.kind == Step::Kind::Drag) {
    // Start and destination become targets 0 and 1, the order in which MakeGesture reads them.
    step.at = {ReadTarget(j["from"]), ReadTarget(j["to"])};
  } else if (step.kind == Step::Kind::TwoFingerHold) {
    // A number in front means a single point was written where two targets belong: [3, 4] is
    // refused, while [[3, 4], [5, 6]] and ["a", "b"] pass.
    if (!j["at"].is_array() || j["at"].size() != 2 || j["at"][0].is_number())
      throw BadStep("\"twoFingerHold\" needs \"at\": [target, target]");
    step.at = {ReadTarget(j["at"][0]), ReadTarget(j["at"][1])};
  } else if (j.contains("at")) {
    step.at = {ReadTarget(j["at"])};
    // A point can't appear or be shown, so only a target that names an object makes sense here.
    if (step.kind == Step::Kind::WaitFor && step.at[0].object.empty()) throw BadStep("\"waitFor\" waits for an object");
  }
  if (j.contains("spread")) {
    if (!j["spread"].is_boolean()) throw BadStep("\"spread\" is true or false");
    step.spread = j["spread"].get<bool>();
  }
  if (step.kind == Step::Kind::Tilt) {
    // "direction" isn't among the keys checked above, so its absence is caught here before it is
    // indexed.
    if (!j.contains("direction")) throw BadStep("\"tilt\" needs \"direction\"");
    step.tilt = ReadTilt(j["direction"]);
  }
  // Left unset when absent, which lets the scratch fall back to the object's drawn size.
  if (j.contains("size")) step.size = Pair(j["size"], "\"size\"");
  return step;
}

}  // namespace

std::optional<Solution> ParseSolution(const std::string& text, std::string& error) {
  Json document;
  try {
    // Comments are skipped because solutions are .jsonc files; plain JSON parsing would stop at
    // the first one.
    document = Json::parse(text, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
  } catch (const Json::exception& e) {
    error = std::string("bad JSON: ") + e.what();
    return std::nullopt;
  }
  if (!document.is_object() || !document.contains("steps") || !document["steps"].is_array()) {
    error = "a solution is {\"steps\": [...]}";
    return std::nullopt;
  }
  Solution solution;
  try {
    for (const auto& [key, value] : document.items()) {
      // A setting that isn't in the file keeps the default from Solution.
      if (key == "timeLimit") solution.timeLimit = Number(value, "\"timeLimit\"");
      else if (key == "settle") solution.settle = Number(value, "\"settle\"");
      else if (key != "steps") throw BadStep("unknown key \"" + key + "\"");
    }
  } catch (const BadStep& e) {
    error = e.what();
    return std::nullopt;
  }
  const Json& steps = document["steps"];
  // Each step has its own try block so that the message can name it, counting from 1: a bad first
  // entry reads "step 1: ...".
  for (size_t i = 0; i < steps.size(); ++i) {
    try {
      solution.steps.push_back(ReadStep(steps[i]));
    } catch (const BadStep& e) {
      error = "step " + std::to_string(i + 1) + ": " + e.what();
      return std::nullopt;
    }
  }
  return solution;
}

std::optional<Solution> ReadSolution(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "no solution file " + file.string();
    return std::nullopt;
  }
  // Reads the whole file in one go; the binary mode above keeps line endings as they are.
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::optional<Solution> solution = ParseSolution(text, error);
  // Parse errors don't know which file they came from, so its name is put in front here.
  if (!solution) error = file.filename().string() + ": " + error;
  return solution;
}

// The suffix is added to the full template path, extension included, so the solution sits beside
// its template: "a/b.x" gives "a/b.x.solution.jsonc".
std::string SolutionPathFor(const std::string& templatePath) { return templatePath + ".solution.jsonc"; }

}  // namespace game::autoplay
