// A 1080 × 1920 offscreen frame of 150 rotated, alpha-blended sprites drawn through our renderer,
// beside a bare SDL_Renderer loop drawing the same list (same textures, same transforms) with
// SDL_RenderCopyEx in the same run. The ratio is what our layer costs over plain SDL; the budget
// is 1.2 (llvmpipe draws the frame in a few milliseconds either way). Real scenes are measured
// the same way in scene_render_bench.cpp.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "bench/support/offscreen_display.h"
#include "engine/core/camera.h"
#include "engine/core/engine.h"
#include "engine/render/sdl_renderer.h"
#include "engine/render/sprite_manifest.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"

namespace {

constexpr int kWidth = bench::kScreenWidth, kHeight = bench::kScreenHeight, kSprites = 150;

double Milliseconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

void BM_SpriteFrameVersusBareSdl(benchmark::State& state) {
  SDL_Renderer* sdl = bench::OffscreenRenderer();
  if (!sdl) {
    state.SkipWithError("no offscreen renderer");
    return;
  }
  eng::EngineConfig config;
  config.contentDir = TRICKSTER_CONTENT_DIR;
  eng::Engine engine(config);
  engine.SetScreenSize({kWidth, kHeight});
  auto owned = std::make_unique<eng::SdlRenderer>(sdl);
  eng::SdlRenderer& renderer = *owned;
  engine.SetRenderer(std::move(owned));
  auto manifest = eng::LoadSpriteManifest(engine);
  auto* camera = engine.CreateObject("Camera")->AddComponent<eng::Camera>();
  camera->GetTransform().SetPosition({0, 0, -10});

  const char* names[] = {"star", "coin", "circle", "icon_hint", "emoji_cat", "icon_settings"};
  std::vector<eng::SpriteRenderer*> sprites;
  for (int i = 0; i < kSprites; ++i) {
    eng::GameObject* o = engine.CreateObject("sprite");
    o->GetTransform().SetPosition({static_cast<float>(i % 10) * 0.9f - 4.0f, static_cast<float>(i / 10) * 0.9f - 6.5f, 0});
    o->GetTransform().SetLocalScale({0.8f, 0.8f, 1});  // about 200 px across
    auto* s = o->AddComponent<eng::SpriteRenderer>();
    const char* name = names[i % 6];
    s->sprite = {name, manifest->Find(name)};
    s->color = {1, 1, 1, 0.8f};
    s->sortingOrder = i % 3;
    sprites.push_back(s);
  }

  // The bare loop draws the same sprites in the same order (by sorting order, as the renderer
  // does) from the same textures.
  std::vector<eng::SpriteRenderer*> drawOrder = sprites;
  std::stable_sort(drawOrder.begin(), drawOrder.end(),
                   [](const eng::SpriteRenderer* a, const eng::SpriteRenderer* b) { return a->sortingOrder < b->sortingOrder; });
  struct Bare {
    SDL_Texture* texture;
    SDL_Rect source;
    SDL_FRect dest;
    double angle;
  };
  auto bareList = [&] {
    std::vector<Bare> list;
    const float ppu = camera->PixelsPerUnit();
    for (eng::SpriteRenderer* s : drawOrder) {
      const eng::Sprite& sprite = *s->sprite.Get();
      eng::Texture* texture = sprite.source->Get(sdl);
      const eng::Vec2 centre = camera->WorldToScreen(s->GetTransform().Position().xy());
      const eng::Vec2 size = s->SizeInUnits() * ppu;
      list.push_back({texture->Sdl(),
                      {static_cast<int>(sprite.region.x), static_cast<int>(sprite.region.y),
                       static_cast<int>(sprite.region.w), static_cast<int>(sprite.region.h)},
                      {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y},
                      -s->GetTransform().Rotation()});
    }
    return list;
  };

  double engineMs = 0, bareMs = 0;
  float angle = 0;
  for (auto _ : state) {
    angle += 3;
    for (size_t i = 0; i < sprites.size(); ++i) sprites[i]->GetTransform().SetRotation(angle + static_cast<float>(i) * 7);

    auto start = std::chrono::steady_clock::now();
    engine.Render();
    bench::WaitForGpu(sdl);
    const auto engineTime = std::chrono::steady_clock::now() - start;

    std::vector<Bare> list = bareList();
    start = std::chrono::steady_clock::now();
    SDL_SetRenderDrawColor(sdl, 26, 26, 31, 255);
    SDL_RenderClear(sdl);
    for (const Bare& b : list) {
      SDL_SetTextureAlphaMod(b.texture, 204);
      SDL_RenderCopyExF(sdl, b.texture, &b.source, &b.dest, b.angle, nullptr, SDL_FLIP_NONE);
    }
    bench::WaitForGpu(sdl);
    const auto bareTime = std::chrono::steady_clock::now() - start;
    for (const Bare& b : list) SDL_SetTextureAlphaMod(b.texture, 255);

    state.SetIterationTime(std::chrono::duration<double>(engineTime).count());
    engineMs += Milliseconds(engineTime);
    bareMs += Milliseconds(bareTime);
  }
  const double frames = static_cast<double>(state.iterations());
  state.counters["engine_ms"] = engineMs / frames;
  state.counters["bare_sdl_ms"] = bareMs / frames;
  state.counters["ratio"] = bareMs > 0 ? engineMs / bareMs : 0;
  state.counters["batches"] = renderer.LastFrame().batches;
  engine.SetRenderer(nullptr);  // frees its textures while the SDL renderer lives
}
BENCHMARK(BM_SpriteFrameVersusBareSdl)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
