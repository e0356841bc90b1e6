// The interface through the real renderer, into a software surface: where pixels end up.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>

#include "engine/assets/load_counts.h"
#include "engine/render/sdl_renderer.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_rect.h"
#include "tests/engine/ui/ui_test_scene.h"

namespace {

using eng::GameObject;

// A 540 × 960 surface: the canvas scales the 1080 × 1920 layout by a half.
class RenderScene : public ui_test::UiScene {
 public:
  RenderScene() : UiScene({540, 960}) {
    canvasObject->AddComponent<eng::CanvasScaler>();
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
    sdl_ = SDL_CreateSoftwareRenderer(surface_);
    renderer_ = std::make_unique<eng::SdlRenderer>(sdl_);
  }
  ~RenderScene() {
    renderer_.reset();
    SDL_DestroyRenderer(sdl_);
    SDL_FreeSurface(surface_);
  }

  void Render() {
    ASSERT_NE(sdl_, nullptr) << SDL_GetError();
    renderer_->Render(*engine);
    SDL_RenderFlush(sdl_);
  }
  // Red, green and blue of the pixel at X, Y.
  SDL_Color At(int x, int y) const {
    Uint32 p = static_cast<const Uint32*>(surface_->pixels)[y * (surface_->pitch / 4) + x];
    SDL_Color c;
    SDL_GetRGBA(p, surface_->format, &c.r, &c.g, &c.b, &c.a);
    return c;
  }
  bool IsRed(int x, int y) const {
    SDL_Color c = At(x, y);
    return c.r > 200 && c.g < 60 && c.b < 60;
  }
  // Pixels in the rectangle that are not black.
  int LitPixels(int x0, int y0, int x1, int y1) const {
    int lit = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        SDL_Color c = At(x, y);
        if (c.r + c.g + c.b > 60) ++lit;
      }
    return lit;
  }

 private:
  SDL_Surface* surface_;
  SDL_Renderer* sdl_;
  std::unique_ptr<eng::SdlRenderer> renderer_;
};

TEST(CanvasRender, ImageCoversItsRectangleOnScreen) {
  RenderScene scene;
  // 200 units square, 200 units right of centre: 100 pixels at half scale, centred on (370, 480).
  scene.Box("Red", {200, 0}, {200, 200})->AddComponent<eng::Image>()->color = {1, 0, 0, 1};
  scene.Render();
  EXPECT_TRUE(scene.IsRed(370, 480));
  EXPECT_TRUE(scene.IsRed(323, 433));
  EXPECT_TRUE(scene.IsRed(417, 527));
  EXPECT_FALSE(scene.IsRed(315, 480));
  EXPECT_FALSE(scene.IsRed(425, 480));
  EXPECT_FALSE(scene.IsRed(370, 425));
}

TEST(CanvasRender, ListShowsItsContentOnlyInsideTheViewport) {
  RenderScene scene;
  GameObject* viewport = scene.Box("List", {0, 0}, {400, 400});  // pixels 170..370, 380..580
  auto* list = viewport->AddComponent<eng::ScrollRect>();
  GameObject* content = scene.Box("Content", {0, 0}, {400, 1200}, viewport);
  content->AddComponent<eng::Image>()->color = {1, 0, 0, 1};
  list->content.Reset(content->GetComponent<eng::UIRect>());
  scene.Render();
  EXPECT_TRUE(scene.IsRed(270, 480));
  EXPECT_TRUE(scene.IsRed(175, 385));
  EXPECT_FALSE(scene.IsRed(270, 370));  // content above the viewport
  EXPECT_FALSE(scene.IsRed(270, 590));  // and below it
  list->clip = false;
  scene.Render();
  EXPECT_TRUE(scene.IsRed(270, 370));
}

TEST(CanvasRender, LabelWrapsInsideItsRectangle) {
  RenderScene scene;
  // A 400 × 400 unit box at the centre: 200 × 200 pixels from (170, 380).
  auto* label = scene.Box("Text", {0, 0}, {400, 400})->AddComponent<eng::Label>();
  label->text = "A long line of words that must wrap to fit <size=80>big</size> 中文也要换行";
  label->fontSize = 50;
  scene.Render();
  EXPECT_GT(scene.LitPixels(170, 380, 370, 580), 500);
  EXPECT_EQ(scene.LitPixels(0, 0, 540, 370), 0);
  EXPECT_EQ(scene.LitPixels(0, 590, 540, 960), 0);
  EXPECT_EQ(scene.LitPixels(0, 370, 160, 590), 0);
  EXPECT_EQ(scene.LitPixels(380, 370, 540, 590), 0);
  label->color.a = 0;
  scene.Render();
  EXPECT_EQ(scene.LitPixels(0, 0, 540, 960), 0);
}

TEST(CanvasRender, ATextPreparedAheadDrawsWithoutRasterisingWhenShown) {
  RenderScene scene;
  auto* label = scene.Box("Title", {0, 0}, {400, 100})->AddComponent<eng::Label>();
  label->fontSize = 50;
  label->PrepareText("关卡 12 prepared");
  const int before = eng::Loads().texts;
  scene.Render();  // shows nothing, but makes the picture
  EXPECT_EQ(scene.LitPixels(0, 0, 540, 960), 0);
  EXPECT_EQ(eng::Loads().texts, before + 1);

  label->text = "关卡 12 prepared";
  scene.Render();
  EXPECT_GT(scene.LitPixels(170, 455, 370, 505), 100);
  EXPECT_EQ(eng::Loads().texts, before + 1);  // found made
  label->text = "关卡 13 prepared";
  scene.Render();
  EXPECT_EQ(eng::Loads().texts, before + 2);  // another text is rasterised as ever

  // Hidden (as the bar is while the end screen shows), the label is not drawn, yet what it is
  // about to show is made before the next frame, at the width it was last drawn at.
  label->Object().SetActive(false);
  label->PrepareText("关卡 14 prepared");
  scene.Render();
  EXPECT_EQ(eng::Loads().texts, before + 3);
  label->Object().SetActive(true);
  label->text = "关卡 14 prepared";
  scene.Render();
  EXPECT_GT(scene.LitPixels(170, 455, 370, 505), 100);
  EXPECT_EQ(eng::Loads().texts, before + 3);
}

}  // namespace
