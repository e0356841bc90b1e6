#pragma once
// The executable's side of recorded runs (engine/platform/run_recording.h): which options and
// which files of the data folder a run starts from, putting them back for a replay, and the state
// a run ends in, which a replay must end in too.
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "app/options.h"
#include "engine/platform/run_record.h"

namespace eng {
class Engine;
}

namespace run_files {

// What a recording keeps of the options, once they are resolved (the seed drawn, the region read).
nlohmann::json RecordedOptions(const AppOptions& options, std::uint64_t seed, const std::string& region, bool testMode);
// Puts recorded OPTIONS into OUT. False, with ERROR, when they are not what RecordedOptions writes.
bool ApplyRecordedOptions(const nlohmann::json& options, AppOptions& out, std::string& error);

// The files of DATA_DIR the game reads as it starts: the store (with what an interrupted write left
// beside it), the advertisement network's consent answer, the remote configuration's server and
// the platform's settings.
std::map<std::string, std::string> StartingFiles(const std::filesystem::path& dataDir);
// Writes FILES into DATA_DIR, which must be missing or empty. False, with ERROR, otherwise.
bool PutStartingFiles(const std::filesystem::path& dataDir, const std::map<std::string, std::string>& files,
                      std::string& error);

// The state a run ended in: its last frame, its scene and every value of its store.
nlohmann::json EndState(eng::Engine& engine);
// Empty when ACTUAL is RECORDED; otherwise how they differ, in a line.
std::string Difference(const nlohmann::json& recorded, const nlohmann::json& actual);

}  // namespace run_files
