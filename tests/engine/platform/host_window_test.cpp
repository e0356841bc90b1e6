// The desktop host's window: the game's picture is letterboxed into the window's drawable and
// follows it into full screen (F11, Alt+Enter) and back. SDL's offscreen driver stands in for a
// desktop where no window manager gives the window its size back on leaving full screen.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <string>

#include "engine/core/engine.h"
#include "engine/platform/host.h"

namespace {

struct Size {
  int w, h;
};

Size OutputOf(SDL_Renderer* renderer) {
  Size s{};
  SDL_GetRendererOutputSize(renderer, &s.w, &s.h);
  return s;
}

// Where the renderer puts the game's picture, in pixels of the drawable.
struct Picture {
  float x, y, w, h;
};
Picture PictureIn(SDL_Renderer* renderer) {
  SDL_Rect viewport;
  SDL_RenderGetViewport(renderer, &viewport);
  float sx = 1, sy = 1;
  SDL_RenderGetScale(renderer, &sx, &sy);
  return {viewport.x * sx, viewport.y * sy, viewport.w * sx, viewport.h * sy};
}

// The picture fills DRAWABLE's height or width at the design shape 9:16, centred.
void ExpectLetterboxedInto(const Picture& picture, Size drawable, const std::string& when) {
  SCOPED_TRACE(when);
  const bool fitsHeight = drawable.w * 16 >= drawable.h * 9;
  if (fitsHeight) EXPECT_NEAR(picture.h, drawable.h, 2);
  else EXPECT_NEAR(picture.w, drawable.w, 2);
  EXPECT_NEAR(picture.w * 16.0 / picture.h, 9, 0.05);
  EXPECT_NEAR(picture.x * 2 + picture.w, drawable.w, 3);
  EXPECT_NEAR(picture.y * 2 + picture.h, drawable.h, 3);
}

void PressKey(SDL_Scancode key, Uint16 mod = KMOD_NONE) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.scancode = key;
  e.key.keysym.sym = SDL_GetKeyFromScancode(key);
  e.key.keysym.mod = mod;
  SDL_PushEvent(&e);
}

TEST(HostWindowTest, ThePictureFollowsTheWindowIntoFullScreenAndBackWithEitherKey) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  eng::HostOptions options;
  options.audio = false;
  eng::Host host(options);
  ASSERT_TRUE(host.Open());
  eng::EngineConfig config;
  config.contentDir = TRICKSTER_CONTENT_DIR;
  eng::Engine engine(config);

  const Size windowed{options.windowWidth, options.windowHeight};
  // Each frame's keys, and after a few frames the look of the window they led to.
  const std::map<int, std::function<void()>> keys{
      {2, [] { PressKey(SDL_SCANCODE_F11); }},
      {8, [] { PressKey(SDL_SCANCODE_F11); }},
      {14, [] { PressKey(SDL_SCANCODE_RETURN, KMOD_LALT); }},
      {20, [] { PressKey(SDL_SCANCODE_RETURN, KMOD_LALT); }}};
  int frame = 0;
  host.Run(engine, [&](eng::Engine& e) {
    SDL_Window* window = host.Window();
    SDL_Renderer* renderer = host.SdlRenderer();
    const bool full = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    const std::string when = "frame " + std::to_string(frame);
    if (frame == 7 || frame == 19) {
      EXPECT_TRUE(full) << when;
      ExpectLetterboxedInto(PictureIn(renderer), OutputOf(renderer), "full screen, " + when);
    }
    if (frame == 13 || frame == 25) {
      EXPECT_FALSE(full) << when;
      const Size back = OutputOf(renderer);
      EXPECT_EQ(back.w, windowed.w) << "the window has its own size again, " << when;
      EXPECT_EQ(back.h, windowed.h) << when;
      ExpectLetterboxedInto(PictureIn(renderer), back, "back in the window, " + when);
    }
    if (auto key = keys.find(frame); key != keys.end()) key->second();
    if (++frame == 26) e.RequestQuit();
  });
  EXPECT_EQ(frame, 26);
}

}  // namespace
