#pragma once
// Saves the frame drawn so far as a PNG: call it after Engine::Render and before presenting.
#include <filesystem>

struct SDL_Renderer;

namespace eng {

class Engine;

// Reads back the game area (the letterboxed viewport, at the target's real resolution) and
// writes it to PNG. False on failure (logged).
bool SaveScreenshot(SDL_Renderer* renderer, const std::filesystem::path& png);
// Draws ENGINE's world now, even while its drawing is suspended (Engine::SuspendDrawing), and
// saves it as SaveScreenshot does: runs that draw nothing else still take their pictures.
bool SaveFrame(Engine& engine, SDL_Renderer* renderer, const std::filesystem::path& png);

}  // namespace eng
