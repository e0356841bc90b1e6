#pragma once
// The display benchmarks draw on: one hidden 1080 × 1920 window on SDL's offscreen video driver
// with an OpenGL SDL_Renderer, set up as the game's headless host sets up its own. It is made
// once for the whole run (GL contexts are slow to make) and lives until the process ends.
#include <cstdint>
#include <vector>

struct SDL_Renderer;

namespace bench {

constexpr int kScreenWidth = 1080, kScreenHeight = 1920;

// Chooses SDL's headless drivers (offscreen video, dummy audio); call before SDL starts.
void UseHeadlessDrivers();
// The display's renderer; nullptr when there is no offscreen OpenGL (logged to stderr).
SDL_Renderer* OffscreenRenderer();
// Returns once everything queued on RENDERER has been drawn.
void WaitForGpu(SDL_Renderer* renderer);
// Every pixel drawn so far (ARGB), row by row; empty when it cannot be read.
std::vector<std::uint32_t> ReadFrame(SDL_Renderer* renderer);
// The share of pixels in which A and B differ by more than TOLERANCE in some channel.
double DifferingShare(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b, int tolerance);

}  // namespace bench
