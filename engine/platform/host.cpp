#include "engine/platform/host.h"

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <thread>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/platform/content_watch.h"
#include "engine/platform/run_recording.h"
#include "engine/render/texture_slot.h"

namespace eng {

namespace {
constexpr double kFixedStep = 1.0 / 60.0;
}

Host::Host(HostOptions options) : options_(std::move(options)) {}

Host::~Host() {
  if (renderer_) {
    // Textures belong to the SDL renderer, so they are let go while it still exists.
    ReleaseRendererTextures(renderer_);
    SDL_DestroyRenderer(renderer_);
  }
  if (window_) SDL_DestroyWindow(window_);
  if (sdlStarted_) SDL_Quit();
}

bool Host::Open() {
  if (options_.headless) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  }
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER | SDL_INIT_GAMECONTROLLER) != 0) {
    log::Error("SDL could not start: {}", SDL_GetError());
    return false;
  }
  sdlStarted_ = true;
  if (options_.audio) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) audioOpen_ = true;
    else log::Error("Audio could not start: {}", SDL_GetError());
  }

  int w = options_.headless ? options_.screenWidth : options_.windowWidth;
  int h = options_.headless ? options_.screenHeight : options_.windowHeight;
  Uint32 flags = SDL_WINDOW_OPENGL | (options_.headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE);
  window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
  if (!window_) {
    log::Error("Window could not open: {}", SDL_GetError());
    return false;
  }
  if (!options_.headless && !options_.iconFile.empty()) {
    if (SDL_Surface* icon = IMG_Load(options_.iconFile.c_str())) {
      SDL_SetWindowIcon(window_, icon);
      SDL_FreeSurface(icon);
    } else {
      log::Error("Window icon {} could not be read: {}", options_.iconFile, IMG_GetError());
    }
  }
  Uint32 rflags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
  if (!options_.headless) rflags |= SDL_RENDERER_PRESENTVSYNC;
  renderer_ = SDL_CreateRenderer(window_, -1, rflags);
  if (!renderer_) {
    log::Error("Renderer could not start: {}", SDL_GetError());
    return false;
  }
  // The game draws at its own screen size; SDL scales it into the window with bars and maps
  // pointer positions back into it.
  SDL_RenderSetLogicalSize(renderer_, options_.screenWidth, options_.screenHeight);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  return true;
}

void Host::ToggleFullscreen() {
  if (!window_ || options_.headless) return;
  const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
  if (!full) SDL_GetWindowSize(window_, &windowedWidth_, &windowedHeight_);
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  // Leaving full screen, SDL waits to hear the window's size from the window manager; where none
  // tells it (or none runs), it keeps the full screen's size and the picture stays laid out for
  // it. Giving the window its size back makes SDL see the change, and the renderer lays the
  // picture out for the drawable again.
  if (full) SDL_SetWindowSize(window_, windowedWidth_, windowedHeight_);
}

int Host::Run(Engine& engine, const std::function<void(Engine&)>& beforeFrame) {
  engine.SetScreenSize({static_cast<float>(options_.screenWidth), static_cast<float>(options_.screenHeight)});
  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  bool running = true;
  // A played-back run takes none of the window's input, and pauses only where the recorded one
  // did; the window still closes and goes full screen.
  auto input = [&](const SDL_Event& e) {
    if (!player_) engine.GetInput().HandleEvent(e);
  };
  auto pause = [&](bool paused) {
    if (player_) return;
    if (recorder_) recorder_->Paused(engine.GetTime().frameCount + 1, paused);
    engine.NotifyApplicationPause(paused);
  };
  while (running && !engine.QuitRequested()) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      switch (e.type) {
        case SDL_QUIT:
          running = false;
          break;
        case SDL_WINDOWEVENT:
          if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && focused_) {
            focused_ = false;
            pause(true);
          }
          if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && !focused_) {
            focused_ = true;
            pause(false);
          }
          input(e);
          break;
        case SDL_KEYDOWN:
          if (e.key.keysym.scancode == SDL_SCANCODE_F11 ||
              (e.key.keysym.scancode == SDL_SCANCODE_RETURN && (e.key.keysym.mod & KMOD_ALT))) {
            ToggleFullscreen();
            break;
          }
          input(e);
          break;
        default:
          input(e);
      }
    }
    if (!running) break;

    auto now = Clock::now();
    double elapsed = std::chrono::duration<double>(now - last).count();
    last = now;
    if (!options_.headless && !focused_ && !player_) {
      // The game pauses while the window is in the background.
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      continue;
    }
    double step = options_.headless ? kFixedStep : elapsed;
    if (player_) {
      const std::optional<double> recorded = player_->BeforeFrame();
      if (!recorded) break;
      step = *recorded;
    }
    if (recorder_) recorder_->BeforeFrame(engine.GetTime().frameCount + 1, step);
    if (beforeFrame) beforeFrame(engine);
    if (watch_) watch_->BeforeFrame(engine);
    engine.Frame(step);
    if (recorder_) recorder_->AfterFrame(engine.GetTime().frameCount);
    if (player_) player_->AfterFrame();
    engine.Render();
    SDL_RenderPresent(renderer_);
    if (options_.runForSeconds > 0 && engine.GetTime().unscaledTime >= options_.runForSeconds) break;
    if (!options_.headless) {
      // Vsync usually paces us; this keeps the loop near 60 fps where it does not (a played-back
      // run near the pace it was recorded at).
      const double pace = player_ ? step : kFixedStep;
      double frame = std::chrono::duration<double>(Clock::now() - now).count();
      if (frame < pace) std::this_thread::sleep_for(std::chrono::duration<double>(pace - frame));
    }
  }
  return 0;
}

}  // namespace eng
