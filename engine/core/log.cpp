/*
 * Routes each line to one shared spdlog logger and to the live Capture objects. The logger is
 * built on first use with a console sink; OpenFile adds a rotating file sink beside it and
 * CloseFile takes it away. Levels filter only what the sinks write, while captures receive the
 * line unfiltered.
 */
#include "engine/core/log.h"

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <memory>

#include "engine/storage/private_files.h"

namespace eng::log {
namespace {

struct State {
  std::shared_ptr<spdlog::logger> logger;
  std::shared_ptr<spdlog::sinks::sink> file;
  std::vector<Capture*> captures;
  State() {
    logger = std::make_shared<spdlog::logger>("game", std::make_shared<spdlog::sinks::stdout_sink_mt>());
    logger->set_pattern("%v");
    logger->set_level(spdlog::level::info);
    // Lines at info level or above are flushed as they are written, so they aren't left in a
    // buffer if the game dies.
    logger->flush_on(spdlog::level::info);
  }
};

State& GetState() {
  static State state;
  return state;
}

}  // namespace

void Write(int level, std::string_view line) {
  State& s = GetState();
  // Passed as an argument, not as the format, so braces in the line stay plain text.
  s.logger->log(static_cast<spdlog::level::level_enum>(level), "{}", line);
  for (Capture* c : s.captures) c->lines_.emplace_back(line);
}

void Debug(std::string_view line) { Write(spdlog::level::debug, line); }
void Info(std::string_view line) { Write(spdlog::level::info, line); }
void Error(std::string_view line) { Write(spdlog::level::err, line); }

void OpenFile(const std::filesystem::path& dataDir, std::size_t rotationBytes) {
  CloseFile();
  State& s = GetState();
  std::string error;
  if (!CreatePrivateFolder(dataDir, error)) {
    Error(fmt::format("Log file could not be opened in {}: {}", dataDir.string(), error));
    return;
  }
  spdlog::file_event_handlers handlers;
  // Each file is made private as it is opened, before a line is written to it; rotation opens new ones.
  handlers.after_open = [](const spdlog::filename_t& name, std::FILE*) { MakePrivateFile(name); };
  try {
    // The false keeps an existing game.log and appends to it instead of rotating at every open.
    s.file = std::make_shared<spdlog::sinks::rotating_file_sink_mt>((dataDir / "game.log").string(), rotationBytes,
                                                                    kRotatedFiles, false, handlers);
    s.file->set_pattern("[%Y-%m-%d %H:%M:%S.%e] %v");
    s.logger->sinks().push_back(s.file);
  } catch (const spdlog::spdlog_ex& e) {
    s.file.reset();
    Error(fmt::format("Log file could not be opened in {}: {}", dataDir.string(), e.what()));
  }
}

void CloseFile() {
  State& s = GetState();
  if (!s.file) return;
  auto& sinks = s.logger->sinks();
  // Both references, the logger's and the one in State, must go before the sink closes its file.
  sinks.erase(std::remove(sinks.begin(), sinks.end(), s.file), sinks.end());
  s.file.reset();
}

void SetDebug(bool enabled) { GetState().logger->set_level(enabled ? spdlog::level::debug : spdlog::level::info); }

void SetConsole(bool enabled) {
  State& s = GetState();
  auto& sinks = s.logger->sinks();
  // The console sink is first because State creates it and OpenFile appends. The logger's own
  // level still applies, so trace here doesn't let debug lines through.
  if (!sinks.empty()) sinks.front()->set_level(enabled ? spdlog::level::trace : spdlog::level::off);
}

Capture::Capture() { GetState().captures.push_back(this); }
Capture::~Capture() {
  // The list holds raw pointers, so a capture must leave it before it goes, or Write would follow
  // a dangling one.
  auto& v = GetState().captures;
  v.erase(std::remove(v.begin(), v.end(), this), v.end());
}
bool Capture::Contains(std::string_view fragment) const {
  return std::any_of(lines_.begin(), lines_.end(),
                     [&](const std::string& l) { return l.find(fragment) != std::string::npos; });
}

}  // namespace eng::log
