/*
 * Captures what a run starts from and how it ends, and puts the start back for a replay. When
 * recording, main takes the files before the game touches the data folder, and the options once
 * the seed, region and test mode are settled. A replay applies the options first, then writes the
 * files before the log opens in that folder. Both kinds of run describe their end with EndState,
 * and Difference compares the two.
 */
#include "app/run_files.h"

#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "engine/core/engine.h"
#include "engine/platform/ads/consent_store.h"
#include "engine/platform/platform_settings.h"
#include "engine/storage/prefs.h"
#include "engine/storage/private_files.h"
#include "game/services/analytics/local_services.h"

namespace run_files {

namespace {

using json = nlohmann::json;

std::vector<std::string> StartingFileNames() {
  // SQLite's -wal file can hold committed changes not yet in the store itself, so the store alone
  // could start a replay from older values.
  const std::string store(eng::PrefStore::kFileName);
  return {store, store + "-wal", store + "-journal", eng::ads::ConsentStore::kFileName,
          game::LocalServicesSettings::kServerFileName, eng::PlatformSettings::kFileName};
}

}  // namespace

json RecordedOptions(const AppOptions& options, std::uint64_t seed, const std::string& region, bool testMode) {
  json out = {{"seed", seed},
              {"region", region},
              {"testMode", testMode},
              {"ads", options.ads},
              {"adSeconds", options.adSeconds},
              {"remoteConfig", options.remoteConfig},
              {"screenWidth", options.screenWidth},
              {"screenHeight", options.screenHeight}};
  // Made absolute so that a replay started from another working folder finds it. Without
  // --content-dir nothing is kept, and the replay looks for its content as a new run does.
  if (options.contentDirGiven) out["contentDir"] = std::filesystem::absolute(options.contentDir).lexically_normal().string();
  if (!options.lang.empty()) out["lang"] = options.lang;
  return out;
}

// Fields are written one by one as they pass, so after a failure OUT is partly changed; main quits
// then.
bool ApplyRecordedOptions(const json& options, AppOptions& out, std::string& error) {
  auto fail = [&](const char* key, const char* what) {
    error = fmt::format("the recorded option \"{}\" is not {}", key, what);
    return false;
  };
  auto has = [&](const char* key, json::value_t type) {
    // The type must match exactly, except that a float may be any number: an adSeconds of 5 passes
    // as well as 5.0. A seed of -7 is a signed number in the JSON and is refused.
    auto it = options.find(key);
    return it != options.end() && (it->type() == type || (type == json::value_t::number_float && it->is_number()));
  };
  if (!has("seed", json::value_t::number_unsigned)) return fail("seed", "a number");
  out.seed = options.at("seed").get<std::uint64_t>();
  if (!has("region", json::value_t::string)) return fail("region", "a text");
  // An empty region is accepted; main then sets the locale variables to "C" so that this machine's
  // region isn't used.
  out.region = options.at("region").get<std::string>();
  if (!has("testMode", json::value_t::boolean)) return fail("testMode", "true or false");
  out.testMode = options.at("testMode").get<bool>();
  if (!has("ads", json::value_t::string)) return fail("ads", "a text");
  out.ads = options.at("ads").get<std::string>();
  if (!has("adSeconds", json::value_t::number_float)) return fail("adSeconds", "a number");
  out.adSeconds = options.at("adSeconds").get<float>();
  if (!has("remoteConfig", json::value_t::string)) return fail("remoteConfig", "a text");
  out.remoteConfig = options.at("remoteConfig").get<std::string>();
  for (auto [key, field] : {std::pair{"screenWidth", &out.screenWidth}, std::pair{"screenHeight", &out.screenHeight}}) {
    // True for signed and unsigned whole numbers alike, so 1080 passes and 1080.5 does not.
    if (!options.contains(key) || !options.at(key).is_number_integer()) return fail(key, "a number of pixels");
    const int pixels = options.at(key).get<int>();
    if (pixels < 120 || pixels > 8192) return fail(key, "a number of pixels from 120 to 8192");
    *field = pixels;
  }
  // The language the texts were shown in; a record without one is shown as a new run would be.
  if (options.contains("lang")) {
    if (!has("lang", json::value_t::string) || !eng::ParseLanguage(options.at("lang").get<std::string>()))
      return fail("lang", "zh or en");
    out.lang = options.at("lang").get<std::string>();
  }
  // A folder given on this command line wins over the recorded one.
  if (!out.contentDirGiven && options.contains("contentDir")) {
    if (!has("contentDir", json::value_t::string)) return fail("contentDir", "a folder");
    out.contentDir = options.at("contentDir").get<std::string>();
  }
  return true;
}

std::map<std::string, std::string> StartingFiles(const std::filesystem::path& dataDir) {
  std::map<std::string, std::string> files;
  for (const std::string& name : StartingFileNames()) {
    std::ifstream in(dataDir / name, std::ios::binary);
    // A missing file gets no entry, while an empty one gets an empty text, so a replay starts with
    // the same files present and absent.
    if (!in) continue;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    files[name] = bytes.str();
  }
  return files;
}

// Must run before the log is opened in DATA_DIR, as the log's own file would make the folder count
// as not empty.
bool PutStartingFiles(const std::filesystem::path& dataDir, const std::map<std::string, std::string>& files,
                      std::string& error) {
  std::error_code ec;
  // A missing folder passes. One that exists but can't be read counts as not empty and is refused.
  if (std::filesystem::exists(dataDir, ec) && !std::filesystem::is_empty(dataDir, ec)) {
    error = fmt::format("{} is not empty: a replay starts from its recorded data in a new or empty folder", dataDir.string());
    return false;
  }
  if (!eng::CreatePrivateFolder(dataDir, error)) return false;
  for (const auto& [name, bytes] : files) {
    // The player's files are the player's alone, also in a replay of them.
    const std::filesystem::path file = dataDir / name;
    std::ofstream out;
    // The file is made private before it receives any bytes, not after.
    if (eng::MakePrivateFile(file)) out.open(file, std::ios::binary | std::ios::trunc);
    if (!out || !out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
      error = fmt::format("{} could not be written", (dataDir / name).string());
      return false;
    }
  }
  return true;
}

json EndState(eng::Engine& engine) {
  // Stays an empty object when the engine has no store, so the "store" key is there in either
  // case.
  json store = json::object();
  if (const eng::PrefStore* prefs = engine.GetPrefs())
    for (const auto& entry : prefs->Values()) std::visit([&](const auto& v) { store[entry.first] = v; }, entry.second);
  return {{"frame", engine.GetTime().frameCount}, {"scene", engine.ActiveScene().Name()}, {"store", store}};
}

// Only the first difference is told, frame and scene before the store: frames 120 and 118 give
// "frame: recorded 120, now 118" even if store values differ too.
std::string Difference(const json& recorded, const json& actual) {
  if (recorded == actual) return {};
  for (const char* key : {"frame", "scene"})
    if (recorded.value(key, json()) != actual.value(key, json()))
      return fmt::format("{}: recorded {}, now {}", key, recorded.value(key, json()).dump(), actual.value(key, json()).dump());
  // A named object because WAS and NOW are references and may refer to it until the end.
  const json none = json::object();
  const json& was = recorded.contains("store") ? recorded.at("store") : none;
  const json& now = actual.contains("store") ? actual.at("store") : none;
  // Finds changed and vanished keys. With {a:1, b:2} recorded and {a:1, c:3} now, it reports b as
  // "recorded 2, now none" and c is not reached.
  for (const auto& [key, value] : was.items())
    if (!now.contains(key) || now.at(key) != value)
      return fmt::format("store key \"{}\": recorded {}, now {}", key, value.dump(), now.contains(key) ? now.at(key).dump() : "none");
  // Keys in both were compared above, so only added ones are left to find.
  for (const auto& [key, value] : now.items())
    if (!was.contains(key)) return fmt::format("store key \"{}\": recorded none, now {}", key, value.dump());
  // Reached when the states differ outside the frame, scene and store values.
  return "the state differs";
}

}  // namespace run_files
