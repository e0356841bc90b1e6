/*
 * Reads the settings into memory once, answers from there, and writes the whole object out again
 * on each change. A write goes to a ".partial" file, is synced to disk, and only then takes the
 * real file's name. Failures are logged and the values in memory stay in force.
 */
#include "engine/platform/platform_settings.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "engine/core/log.h"

namespace eng {

namespace {

constexpr const char* kLanguageKey = "language";

// Writes TEXT to FILE (0600) and makes it reach the disk before returning true.
bool WriteDurably(const std::filesystem::path& file, const std::string& text) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  bool ok = true;
  for (size_t done = 0; ok && done < text.size();) {
    // One call may take fewer bytes than asked, so the loop goes on from DONE; an error or a zero
    // result ends it as a failure.
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n > 0) done += static_cast<size_t>(n);
    else ok = false;
  }
  // Sync and close run even after a failed write, so the descriptor is always given back, and an
  // error from either makes the result false.
  ok = ::fsync(fd) == 0 && ok;
  return ::close(fd) == 0 && ok;
}

}  // namespace

PlatformSettings::PlatformSettings(std::filesystem::path dataDir) {
  if (dataDir.empty()) return;
  file_ = dataDir / kFileName;
  std::ifstream in(file_, std::ios::binary);
  if (!in) return;
  nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
  // Parsing without exceptions turns bad text into a discarded value, which is no object, so
  // values_ keeps its empty one.
  if (json.is_object()) {
    values_ = std::move(json);
  } else {
    log::Info("Settings: {} cannot be read; it is written again at the next change", file_.string());
  }
}

std::optional<Language> PlatformSettings::ChosenLanguage() const {
  const auto it = values_.find(kLanguageKey);
  if (it == values_.end()) return std::nullopt;
  if (it->is_string())
    if (std::optional<Language> language = ParseLanguage(it->get<std::string>())) return language;
  log::Info("Settings: the language {} is not one of ours; the system's is used", it->dump());
  return std::nullopt;
}

void PlatformSettings::SetChosenLanguage(Language language) {
  values_[kLanguageKey] = std::string(LanguageCode(language));
  Write();
}

void PlatformSettings::Write() {
  if (file_.empty()) return;
  const std::filesystem::path partial = file_.string() + ".partial";
  if (!WriteDurably(partial, values_.dump(2) + "\n")) {
    log::Error("Settings: cannot write {}", partial.string());
    return;
  }
  std::error_code error;
  std::filesystem::rename(partial, file_, error);
  if (error) log::Error("Settings: cannot keep {}: {}", file_.string(), error.message());
}

}  // namespace eng
