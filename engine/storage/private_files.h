#pragma once
// The player's data folder and the files in it (the store, the log) are the player's alone: new
// folders are made 0700 and files 0600, whatever the process's umask.
#include <filesystem>
#include <string>

namespace eng {

// Creates DIR and any missing parent, each folder it makes private. A folder that exists already
// is left as it is (it may be one the player chose and shares). False, with ERROR, on failure.
bool CreatePrivateFolder(const std::filesystem::path& dir, std::string& error);

// Makes FILE private, creating it empty first when it does not exist. False when it cannot.
bool MakePrivateFile(const std::filesystem::path& file);

}  // namespace eng
