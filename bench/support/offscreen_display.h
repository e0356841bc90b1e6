#pragma once
// The display benchmarks draw on: one hidden 1080 × 1920 window on SDL's offscreen video driver
// with an OpenGL SDL_Renderer, set up as the game's headless host sets up its own. It is made
// once for the whole run (GL contexts are slow to make) and lives until the process ends.
struct SDL_Renderer;

namespace bench {

constexpr int kScreenWidth = 1080, kScreenHeight = 1920;

// Chooses SDL's headless drivers (offscreen video, dummy audio); call before SDL starts.
void UseHeadlessDrivers();
// The display's renderer; nullptr when there is no offscreen OpenGL (logged to stderr).
SDL_Renderer* OffscreenRenderer();
// Returns once everything queued on RENDERER has been drawn.
void WaitForGpu(SDL_Renderer* renderer);

}  // namespace bench
