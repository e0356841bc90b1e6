#pragma once
// The engine log: plain text lines at two levels, information and error. Lines go to the console
// and, once a data folder is known, to a log file in it.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace eng::log {

void Info(std::string_view line);
void Error(std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> f, Args&&... args) { Info(std::string_view(fmt::format(f, std::forward<Args>(args)...))); }
template <class... Args>
void Error(fmt::format_string<Args...> f, Args&&... args) { Error(std::string_view(fmt::format(f, std::forward<Args>(args)...))); }

// Starts writing to DIR/game.log as well as the console.
void OpenFile(const std::filesystem::path& dataDir);
void SetConsole(bool enabled);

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
  friend void Write(bool, std::string_view);
  std::vector<std::string> lines_;
};

}  // namespace eng::log
