#pragma once
// The engine log: plain text lines at three levels. Information and errors go to the console and,
// once a data folder is known, to a log file in it that rotates before it grows large. Debug
// lines (one per haptic, per event: noise in a player's log) are written only when asked for.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace eng::log {

void Debug(std::string_view line);
void Info(std::string_view line);
void Error(std::string_view line);

template <class... Args>
void Debug(fmt::format_string<Args...> f, Args&&... args) { Debug(std::string_view(fmt::format(f, std::forward<Args>(args)...))); }
template <class... Args>
void Info(fmt::format_string<Args...> f, Args&&... args) { Info(std::string_view(fmt::format(f, std::forward<Args>(args)...))); }
template <class... Args>
void Error(fmt::format_string<Args...> f, Args&&... args) { Error(std::string_view(fmt::format(f, std::forward<Args>(args)...))); }

// game.log is moved to game.1.log (and that to game.2.log, the oldest one dropped) once it would
// pass this size.
inline constexpr std::size_t kFileRotationBytes = 1024 * 1024;
inline constexpr std::size_t kRotatedFiles = 2;

// Starts writing to DIR/game.log as well as the console; DIR is made (private) when missing and
// the log files are the player's alone. Replaces the file of an earlier call.
void OpenFile(const std::filesystem::path& dataDir, std::size_t rotationBytes = kFileRotationBytes);
// Stops writing to the log file.
void CloseFile();
void SetConsole(bool enabled);
// Whether debug lines are written to the console and the file (a Capture sees them either way).
void SetDebug(bool enabled);

// Keeps every line in memory while alive, so tests can check what was written.
class Capture {
 public:
  Capture();
  ~Capture();
  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;
  const std::vector<std::string>& Lines() const { return lines_; }
  bool Contains(std::string_view fragment) const;

 private:
  friend void Write(int, std::string_view);
  std::vector<std::string> lines_;
};

}  // namespace eng::log
