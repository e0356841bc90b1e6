// Draws the game's icon (an SVG) as the PNG sizes a desktop's icon theme wants, with the same
// SVG rasteriser the game draws its sprites with:
//   app_icon content/Desktop/icon.svg app/icons
// writes app/icons/trickster_16.png ... trickster_512.png.
#include <CLI/CLI.hpp>
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  CLI::App app{"Draws the game's icon at the sizes of a desktop icon theme"};
  std::string svg;
  std::string out;
  std::vector<int> sizes{16, 24, 32, 48, 64, 128, 256, 512};
  app.add_option("svg", svg, "The icon, an SVG file")->required()->check(CLI::ExistingFile);
  app.add_option("folder", out, "Where trickster_N.png go")->required();
  app.add_option("--sizes", sizes, "Sides in pixels");
  CLI11_PARSE(app, argc, argv);

  std::filesystem::create_directories(out);
  for (int size : sizes) {
    SDL_RWops* rw = SDL_RWFromFile(svg.c_str(), "rb");
    if (!rw) {
      std::fprintf(stderr, "%s could not be opened: %s\n", svg.c_str(), SDL_GetError());
      return 1;
    }
    SDL_Surface* picture = IMG_LoadSizedSVG_RW(rw, size, size);
    SDL_RWclose(rw);
    if (!picture) {
      std::fprintf(stderr, "%s could not be drawn at %d: %s\n", svg.c_str(), size, IMG_GetError());
      return 1;
    }
    const std::string file = (std::filesystem::path(out) / ("trickster_" + std::to_string(size) + ".png")).string();
    const int saved = IMG_SavePNG(picture, file.c_str());
    SDL_FreeSurface(picture);
    if (saved != 0) {
      std::fprintf(stderr, "%s could not be written: %s\n", file.c_str(), IMG_GetError());
      return 1;
    }
    std::printf("%s\n", file.c_str());
  }
  IMG_Quit();
  SDL_Quit();
  return 0;
}
