// Pictures of every level at its start, and one contact sheet of them all, labelled with their
// numbers: every main level that has a template and every special level of the catalogue, found
// as the autoplay bot finds them, so the sheet covers whatever levels exist when it runs.
//   level_previews docs/levels/contact_sheet.png [--shots DIR] [--columns 8]
// The game boots headless as it does for a player (no advertisements, a fresh data folder that is
// removed afterwards), each level is started through the stage flow as a level selector starts
// it, and its picture is taken when it has settled (its solution's settle time, else 0.5 s), as
// `--autoplay --shots` takes level_NN_start.png. The sheet shows each level's scene square, the
// part the level selector's picture shows (level_picture.h).
#include <CLI/CLI.hpp>
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/host.h"
#include "engine/render/screenshot.h"
#include "engine/text/fonts.h"
#include "game/autoplay/every_level.h"
#include "game/autoplay/solution.h"
#include "game/core/boot.h"
#include "game/core/level_controller.h"
#include "game/core/stage_controller.h"
#include "tools/level_picture.h"

namespace {

namespace fs = std::filesystem;
using level_picture::Surface;
using game::autoplay::LevelId;

constexpr double kBootTimeout = 60;   // game seconds for the stage to open
constexpr double kLevelTimeout = 10;  // for a level to be placed after it was asked for
constexpr double kStageSettle = 0.1;
constexpr int kLabelHeight = 56;
constexpr int kGap = 16;

struct Shot {
  LevelId level;
  fs::path file;  // empty: the level did not come
};

std::string FileName(const LevelId& level) {
  return level.special ? fmt::format("special_{}_start.png", level.number) : fmt::format("level_{:02}_start.png", level.number);
}

std::string Label(const LevelId& level) {
  return level.special ? fmt::format("special {}", level.number) : std::to_string(level.number);
}

// Starts each level in turn and takes its picture once it has settled.
class Photographer {
 public:
  Photographer(eng::Host& host, fs::path shots) : host_(host), shots_(std::move(shots)) {}

  void BeforeFrame(eng::Engine& engine) {
    engine.WaitForSceneLoad();
    const double now = engine.GetTime().time;
    game::StageController* stage = game::StageController::Instance();
    game::LevelController* catalogue = game::LevelController::Instance();
    if (levels_.empty() && !started_) {
      if (!stage || !catalogue) {
        stageSeenAt_ = -1;
        if (now > kBootTimeout) Quit(engine, "the stage scene did not open");
        return;
      }
      // The stage flow's start sequence runs over a few frames first.
      if (stageSeenAt_ < 0) stageSeenAt_ = now;
      if (now - stageSeenAt_ < kStageSettle) return;
      started_ = true;
      levels_ = game::autoplay::EveryLevel(engine.GetTemplates(), *catalogue);
      Next(engine);
      return;
    }
    if (current_ >= levels_.size()) return;
    const LevelId& level = levels_[current_];
    const bool placed = engine.SceneLoadCount() > loadsBefore_ && catalogue && catalogue->Level;
    if (!placed) {
      if (now - askedAt_ > kLevelTimeout) {
        std::fprintf(stderr, "%s did not start\n", game::autoplay::Describe(level).c_str());
        taken_.push_back({level, {}});
        ++current_;
        Next(engine);
      }
      return;
    }
    if (placedAt_ < 0) {
      placedAt_ = now;
      settle_ = SettleOf(engine, catalogue->LoadedLevel);
    }
    if (now - placedAt_ < settle_) return;
    const fs::path file = shots_ / FileName(level);
    taken_.push_back({level, eng::SaveFrame(engine, host_.SdlRenderer(), file) ? file : fs::path()});
    ++current_;
    Next(engine);
  }

  const std::vector<Shot>& Shots() const { return taken_; }
  const std::string& Failure() const { return failure_; }

 private:
  static double SettleOf(eng::Engine& engine, const std::string& levelTemplate) {
    std::string error;
    const auto solution =
        game::autoplay::ReadSolution(engine.Config().contentDir / game::autoplay::SolutionPathFor(levelTemplate), error);
    return solution ? solution->settle : 0.5;
  }

  void Next(eng::Engine& engine) {
    if (current_ >= levels_.size()) {
      engine.RequestQuit();
      return;
    }
    const LevelId& level = levels_[current_];
    loadsBefore_ = engine.SceneLoadCount();
    askedAt_ = engine.GetTime().time;
    placedAt_ = -1;
    game::StageController* stage = game::StageController::Instance();
    if (!stage) {
      Quit(engine, "the stage scene is gone");
      return;
    }
    if (level.special) stage->ForceStartLevelSpecial(level.number);
    else stage->ForceStartLevel(level.number);
  }

  void Quit(eng::Engine& engine, std::string why) {
    failure_ = std::move(why);
    current_ = levels_.size();
    engine.RequestQuit();
  }

  eng::Host& host_;
  fs::path shots_;
  std::vector<LevelId> levels_;
  std::vector<Shot> taken_;
  bool started_ = false;
  double stageSeenAt_ = -1;
  size_t current_ = 0;
  int loadsBefore_ = 0;
  double askedAt_ = 0;
  double placedAt_ = -1;
  double settle_ = 0.5;
  std::string failure_;
};

// TEXT drawn white, centred in the rectangle AREA of SHEET.
void DrawLabel(SDL_Surface* sheet, const std::string& text, SDL_Rect area) {
  Surface label{eng::Fonts::Default().RenderRun(eng::FontFace::Main, 36, text, eng::Color{1, 1, 1, 1})};
  if (!label) return;
  SDL_Rect at{area.x + (area.w - label->w) / 2, area.y + (area.h - label->h) / 2, label->w, label->h};
  SDL_SetSurfaceBlendMode(label.get(), SDL_BLENDMODE_BLEND);
  SDL_BlitSurface(label.get(), nullptr, sheet, &at);
}

// The sheet: COLUMNS pictures a row, SIDE pixels each, with their labels below.
bool WriteSheet(const std::vector<Shot>& shots, int columns, int side, const fs::path& out) {
  const int count = static_cast<int>(shots.size());
  const int rows = (count + columns - 1) / columns;
  const int cellW = side + kGap, cellH = side + kLabelHeight + kGap;
  Surface sheet{SDL_CreateRGBSurfaceWithFormat(0, columns * cellW + kGap, rows * cellH + kGap, 32, SDL_PIXELFORMAT_RGB888)};
  if (!sheet) return false;
  SDL_FillRect(sheet.get(), nullptr, SDL_MapRGB(sheet->format, 0x24, 0x26, 0x2b));
  for (int i = 0; i < count; ++i) {
    const SDL_Rect cell{kGap + (i % columns) * cellW, kGap + (i / columns) * cellH, side, side};
    SDL_Rect picture = cell;
    Surface shot{shots[i].file.empty() ? nullptr : IMG_Load(shots[i].file.string().c_str())};
    Surface square = shot ? level_picture::CutSceneSquare(shot.get(), side) : nullptr;
    if (square) SDL_BlitSurface(square.get(), nullptr, sheet.get(), &picture);
    else SDL_FillRect(sheet.get(), &picture, SDL_MapRGB(sheet->format, 0x60, 0x20, 0x20));  // did not start
    DrawLabel(sheet.get(), Label(shots[i].level), {cell.x, cell.y + side, side, kLabelHeight});
  }
  return IMG_SavePNG(sheet.get(), out.string().c_str()) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string output, shotsDir, contentDir = TRICKSTER_CONTENT_DIR;
  int columns = 8, side = 216;
  CLI::App app{"Pictures of every level at its start and a contact sheet of them all"};
  app.add_option("sheet", output, "PNG file of the contact sheet (docs/levels/contact_sheet.png)")->required();
  app.add_option("--shots", shotsDir, "Keep each level's 1080 x 1920 start picture in this folder");
  app.add_option("--content-dir", contentDir, "Content folder")->check(CLI::ExistingDirectory);
  app.add_option("--columns", columns, "Pictures a row")->check(CLI::Range(1, 40));
  app.add_option("--side", side, "Pixels a picture is wide and high")->check(CLI::Range(32, 960));
  CLI11_PARSE(app, argc, argv);

  const fs::path work = fs::temp_directory_path() / fmt::format("level_previews-{}", SDL_GetPerformanceCounter());
  const fs::path data = work / "data";
  const fs::path shots = shotsDir.empty() ? work / "shots" : fs::path(shotsDir);
  std::error_code ec;
  fs::create_directories(shots, ec);
  eng::log::OpenFile(data);
  eng::log::SetConsole(false);

  int code = 0;
  {
    eng::HostOptions hostOptions;
    hostOptions.headless = true;
    hostOptions.audio = false;
    hostOptions.title = "Trickster";
    eng::Host host(hostOptions);
    if (!host.Open()) return 1;
    eng::EngineConfig config;
    config.contentDir = contentDir;
    eng::Engine engine(config);
    game::BootOptions boot;
    boot.dataDir = data;
    boot.testMode = true;  // no advertisement comes between
    game::Boot(engine, host, boot);
    engine.SuspendDrawing(true);  // only the pictures are drawn

    Photographer photographer(host, shots);
    host.Run(engine, [&](eng::Engine& e) { photographer.BeforeFrame(e); });
    if (!photographer.Failure().empty()) {
      std::fprintf(stderr, "No pictures: %s (the log: %s)\n", photographer.Failure().c_str(), (data / "game.log").c_str());
      return 1;
    }
    int missing = 0;
    for (const Shot& s : photographer.Shots()) missing += s.file.empty();
    if (!WriteSheet(photographer.Shots(), columns, side, output)) {
      std::fprintf(stderr, "%s could not be written: %s\n", output.c_str(), SDL_GetError());
      return 1;
    }
    std::printf("%s: %zu levels%s\n", output.c_str(), photographer.Shots().size(),
                missing ? fmt::format(", {} of them did not start (a red square)", missing).c_str() : "");
    code = missing ? 1 : 0;
  }
  if (code == 0) fs::remove_all(work, ec);
  return code;
}
