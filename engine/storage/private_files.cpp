/*
 * Creates folders and files that only their owner can open, reporting failure through return
 * values rather than exceptions.
 */
#include "engine/storage/private_files.h"

#include <fstream>
#include <system_error>
#include <vector>

namespace eng {

namespace fs = std::filesystem;

bool CreatePrivateFolder(const fs::path& dir, std::string& error) {
  std::error_code ec;
  std::vector<fs::path> missing;
  // Collects missing folders from the innermost outwards: with only /a present, /a/b/c gives
  // /a/b/c, then /a/b. The loop below walks this backwards, since a folder needs its parent first.
  for (fs::path p = dir; !p.empty() && !fs::exists(p, ec); p = p.parent_path()) {
    missing.push_back(p);
    if (p == p.parent_path()) break;
  }
  for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
    fs::create_directory(*it, ec);
    if (!ec) fs::permissions(*it, fs::perms::owner_all, fs::perm_options::replace, ec);
    if (ec) {
      error = ec.message();
      return false;
    }
  }
  if (!fs::is_directory(dir, ec)) {
    error = "it is not a folder";
    return false;
  }
  return true;
}

bool MakePrivateFile(const fs::path& file) {
  std::error_code ec;
  // Append mode keeps the contents of a file that appears after the check.
  if (!fs::exists(file, ec) && !std::ofstream(file, std::ios::app)) return false;
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace, ec);
  return !ec;
}

}  // namespace eng
