// The floor under the game's start-up: a bare SDL program that starts SDL as the headless host
// does (the same hints and subsystems, the dummy audio driver), opens the same hidden 1080 × 1920
// OpenGL window and renderer, draws and presents one frame, waits for it as our renderer does on
// the offscreen driver, and prints the line the game logs for its first frame. bench/run times
// it from spawn to that line alternately with the game and reports the game's start-up over it.
#include <SDL.h>

#include <cstdio>

int main(int, char**) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER | SDL_INIT_GAMECONTROLLER) != 0) return 1;
  SDL_InitSubSystem(SDL_INIT_AUDIO);
  SDL_Window* window = SDL_CreateWindow("Trickster", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1080, 1920,
                                        SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (!window) return 1;
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  if (!renderer) return 1;
  SDL_RenderSetLogicalSize(renderer, 1080, 1920);
  SDL_SetRenderDrawColor(renderer, 40, 60, 90, 255);
  SDL_RenderClear(renderer);
  Uint32 pixel;
  const SDL_Rect one{0, 0, 1, 1};
  SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
  SDL_RenderPresent(renderer);
  std::printf("First frame drawn: scene Splash\n");
  std::fflush(stdout);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
