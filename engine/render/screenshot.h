#pragma once
// Saves the frame drawn so far as a PNG: call it after Engine::Render and before presenting.
#include <filesystem>

struct SDL_Renderer;

namespace eng {

// Reads back the game area (the letterboxed viewport, at the target's real resolution) and
// writes it to PNG. False on failure (logged).
bool SaveScreenshot(SDL_Renderer* renderer, const std::filesystem::path& png);

}  // namespace eng
