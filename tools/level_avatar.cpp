// Cuts a level's picture for the level selector out of its start screenshot: the square in the
// middle of the scene, below the in-game bar, scaled to the selector's 288 × 288.
//   level_avatar docs/levels/level_20_start.png content/UI/art/avatars/level_20.png
#include <CLI/CLI.hpp>
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <memory>
#include <string>

#include "tools/level_picture.h"

namespace {

using level_picture::Surface;
constexpr int kAvatarSide = 288;

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Cuts a level's selector picture out of its start screenshot"};
  std::string screenshot;
  std::string avatar;
  app.add_option("screenshot", screenshot, "Start screenshot, 1080 x 1920 PNG")->required()->check(CLI::ExistingFile);
  app.add_option("avatar", avatar, "PNG file to write")->required();
  CLI11_PARSE(app, argc, argv);

  Surface shot{IMG_Load(screenshot.c_str())};
  if (!shot) {
    std::fprintf(stderr, "%s could not be read: %s\n", screenshot.c_str(), IMG_GetError());
    return 1;
  }
  if (shot->w != level_picture::kShotWidth || shot->h != level_picture::kShotHeight) {
    std::fprintf(stderr, "%s is %d x %d, not a 1080 x 1920 screenshot\n", screenshot.c_str(), shot->w, shot->h);
    return 1;
  }
  Surface out = level_picture::CutSceneSquare(shot.get(), kAvatarSide);
  if (!out || IMG_SavePNG(out.get(), avatar.c_str()) != 0) {
    std::fprintf(stderr, "%s could not be written: %s\n", avatar.c_str(), SDL_GetError());
    return 1;
  }
  return 0;
}
