/*
 * Sends each line to one shared spdlog logger, then copies it into the Capture objects registered
 * at that moment. The shared State holds the logger and the capture list, and is built on first
 * use. Its console sink comes first and the file sink is appended later, an order SetConsole
 * depends on.
 */
#include "engine/core/log.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <memory>

namespace eng::log {
namespace {

struct State {
  std::shared_ptr<spdlog::logger> logger;
  std::vector<Capture*> captures;
  State() {
    logger = std::make_shared<spdlog::logger>("game", std::make_shared<spdlog::sinks::stdout_sink_mt>());
    logger->set_pattern("%v");
    logger->flush_on(spdlog::level::info);
  }
};

State& GetState() {
  // Being a function-local static, it is ready even when another file logs during static
  // initialization.
  static State state;
  return state;
}

}  // namespace

void Write(bool error, std::string_view line) {
  State& s = GetState();
  if (error) s.logger->error("{}", line);
  else s.logger->info("{}", line);
  for (Capture* c : s.captures) c->lines_.emplace_back(line);
}

void Info(std::string_view line) { Write(false, line); }
void Error(std::string_view line) { Write(true, line); }

void OpenFile(const std::filesystem::path& dataDir) {
  State& s = GetState();
  std::error_code ec;
  std::filesystem::create_directories(dataDir, ec);
  try {
    auto file = std::make_shared<spdlog::sinks::basic_file_sink_mt>((dataDir / "game.log").string(), false);
    // Set on this sink alone, so the file gets timestamps while the console keeps bare text.
    file->set_pattern("[%Y-%m-%d %H:%M:%S.%e] %v");
    // From here on the logger writes to both; earlier lines are not copied into the file.
    s.logger->sinks().push_back(file);
  } catch (const spdlog::spdlog_ex& e) {
    Error(fmt::format("Log file could not be opened in {}: {}", dataDir.string(), e.what()));
  }
}

void SetConsole(bool enabled) {
  State& s = GetState();
  auto& sinks = s.logger->sinks();
  // Mutes just the console; the file and captures still receive lines.
  if (!sinks.empty()) sinks.front()->set_level(enabled ? spdlog::level::trace : spdlog::level::off);
}

Capture::Capture() { GetState().captures.push_back(this); }
Capture::~Capture() {
  auto& v = GetState().captures;
  v.erase(std::remove(v.begin(), v.end(), this), v.end());
}
bool Capture::Contains(std::string_view fragment) const {
  return std::any_of(lines_.begin(), lines_.end(),
                     [&](const std::string& l) { return l.find(fragment) != std::string::npos; });
}

}  // namespace eng::log
