/*
 * Builds a fixed scene on an offscreen engine, renders one frame, saves it as a PNG, then loads
 * that file back and compares it with the live target. The scene mixes manifest sprites and world
 * text, but the checks touch only the picture's size, one background pixel and the opacity of
 * another. The order matters: the camera and scene must exist before Render, and Render must run
 * before the target is saved or its pixels are read.
 */
#include "engine/render/screenshot.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include "engine/core/camera.h"
#include "engine/render/sprite_manifest.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_renderer.h"
#include "tests/engine/render/offscreen_target.h"
#include "tests/engine/storage/temp_dir.h"

namespace {

using namespace eng;
using testing_support::RenderedEngine;

// A little scene of manifest sprites and world text: the saved picture is also the one to look
// at when the art or the text drawing changes.
void BuildSampleScene(Engine& engine) {
  LoadSpriteManifest(engine);
  // One name serves as both the object's name and the manifest key, so the manifest has to be
  // loaded before the first call. The renderer is returned so that a caller can go on to change
  // its object.
  auto sprite = [&](const char* name, Vec2 at, float scale, Color tint = Color::White(), int order = 0) {
    GameObject* o = engine.CreateObject(name);
    o->GetTransform().SetPosition({at.x, at.y, 0});
    o->GetTransform().SetLocalScale({scale, scale, 1});
    auto* r = o->AddComponent<SpriteRenderer>();
    r->sprite = {name, engine.GetAssets().Get<Sprite>(name)};
    r->color = tint;
    r->sortingOrder = order;
    return r;
  };
  sprite("panel", {0, 3.2f}, 3.8f, {1.0f, 0.96f, 0.88f, 1}, -1);
  const char* icons[] = {"icon_hint", "icon_skip", "icon_restart", "icon_home", "icon_settings", "icon_shop", "icon_phone"};
  // Seven icons 1.1 apart run from x = -3.3 to -3.3 + 6.6 = 3.3, which centres the row on 0.
  for (int i = 0; i < 7; ++i) sprite(icons[i], {-3.3f + 1.1f * static_cast<float>(i), 5.6f}, 0.45f);
  const char* things[] = {"star", "coin", "hand_point", "hand_press", "circle", "ring", "shadow"};
  for (int i = 0; i < 7; ++i)
    sprite(things[i], {-3.3f + 1.1f * static_cast<float>(i), -1.2f}, 0.45f, i >= 4 ? Color{1.0f, 0.5f, 0.3f, 1} : Color::White());
  const char* emoji[] = {"emoji_star", "emoji_smile", "emoji_icecream", "emoji_money", "emoji_tophat", "emoji_cat", "emoji_apple", "emoji_key"};
  for (int i = 0; i < 8; ++i) sprite(emoji[i], {-3.5f + 1.0f * static_cast<float>(i), -2.8f}, 0.8f);

  GameObject* label = engine.CreateObject("Label");
  label->GetTransform().SetPosition({0, 3.2f, 0});
  auto* text = label->AddComponent<TextRenderer>();
  text->text = "关卡 <size=96>12</size> Level up！\n找到隐藏的🐱，然后点击它。";
  text->fontSize = 0.45f;
  text->textColor = {0.18f, 0.14f, 0.22f, 1};
  text->boxSize = {7, 3.5f};
  GameObject* button = engine.CreateObject("ButtonText");
  button->GetTransform().SetPosition({0, -4.8f, 0});
  // The later SetLocalScale replaces the uniform 1.6 with 2.6 by 0.8, stretching the panel into a
  // button shape; order -1 is below the default 0 of the other sprites.
  sprite("panel", {0, -4.8f}, 1.6f, {0.3f, 0.75f, 0.4f, 1}, -1)->Object().GetTransform().SetLocalScale({2.6f, 0.8f, 1});
  auto* caption = button->AddComponent<TextRenderer>();
  caption->text = "下一关 Next";
  caption->fontSize = 0.55f;
  caption->outlineWidth = 0.05f;
  caption->boxSize = {5, 1.4f};
}

TEST(Screenshot, SavesTheFrameAsDrawn) {
  RenderedEngine r(540, 960);
  ASSERT_TRUE(r.Target().Ok()) << SDL_GetError();
  Camera* camera = r.AddCamera();
  camera->background = {0.62f, 0.85f, 0.95f, 1};
  BuildSampleScene(r.Engine());
  r.Render();

  const storage_test::TempDir dir;  // the test's own: other builds run it at the same time
  const auto png = dir / "render_sample.png";
  ASSERT_TRUE(SaveScreenshot(r.Target().Sdl(), png));
  SDL_Surface* loaded = IMG_Load(png.string().c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  EXPECT_EQ(loaded->w, 540);
  EXPECT_EQ(loaded->h, 960);
  // The loader picks its own pixel format, so the picture is converted to ARGB8888 before the
  // shifts below take red from bits 16 to 23, green from 8 to 15 and blue from 0 to 7.
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  // The background pixel in the corner, the same in the file as on screen, and opaque.
  const auto corner = r.Pixel({2, 950});
  const std::uint32_t topLeft = *static_cast<const std::uint32_t*>(argb->pixels);
  // The pitch counts bytes, so the row offset is added to a byte pointer before the cast to
  // texels; row[2] is then the pixel at (2, 950).
  const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) + 950 * argb->pitch);
  EXPECT_EQ(static_cast<int>((row[2] >> 16) & 0xff), corner.r);
  EXPECT_EQ(static_cast<int>((row[2] >> 8) & 0xff), corner.g);
  EXPECT_EQ(static_cast<int>(row[2] & 0xff), corner.b);
  EXPECT_EQ(topLeft >> 24, 0xffu);
  SDL_FreeSurface(argb);
}

// A null renderer has to give false instead of a crash.
TEST(Screenshot, FailsWithoutRenderer) { EXPECT_FALSE(SaveScreenshot(nullptr, "/tmp/never.png")); }

}  // namespace
