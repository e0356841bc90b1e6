/*
 * Draws text into an offscreen target and judges it by the pixels read back, and by how often a
 * block was rasterised. In the fixture's drawing tests, Set gives the probe's block its text,
 * Render reaches the probe's Draw, and bright or dark pixels are then counted in chosen areas. The
 * TextRenderer tests build their own engines to cover loading from a template and drawing in world
 * units.
 */
#include "engine/text/text_block.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "engine/core/camera.h"
#include "engine/core/renderable.h"
#include "engine/render/render_context.h"
#include "engine/text/text_renderer.h"
#include "tests/engine/render/offscreen_target.h"
#include "tests/engine/storage/temp_dir.h"

namespace {

using namespace eng;
using testing_support::RenderedEngine;
using testing_support::Rgba;

// An interface element showing a text block in a box around the screen centre (1 unit = 1 px).
class TextProbe : public Renderable {
  ENG_COMPONENT(TextProbe)
 public:
  TextBlock block;
  // Centred on the origin. On the 216 by 384 screen the centre is 108, 192, so the box covers x
  // 108 - 100 = 8 to 208 and y 142 to 242.
  Rect box{-100, -50, 200, 100};
  Color tint{1, 1, 1, 1};
  Affine2 model{};
  // Passes the current fields on each frame, so a test can change tint, model or box between
  // renders without calling Set.
  void Draw(RenderContext& ctx) override { block.Draw(ctx, box, model, tint, 1); }
  bool IsInterface() const override { return true; }
};

TextStyle White(float size = 40) {
  TextStyle s;
  s.size = size;
  return s;
}

class TextBlockTest : public testing::Test {
 protected:
  void SetUp() override {
    // Skipping here also skips the test body, so a probe that was never created is not used.
    if (!r.Target().Ok()) GTEST_SKIP() << "no offscreen renderer: " << SDL_GetError();
    // Half grey is about 128 in each channel, between the limits of Dark (60) and Bright (200), so
    // the background counts as neither.
    r.AddCamera()->background = {0.5f, 0.5f, 0.5f, 1};
    probe = r.Engine().CreateObject("text")->AddComponent<TextProbe>();
  }
  // Pixels of the screen columns [X0, X1) and rows [Y0, Y1) brighter than the grey background.
  int Bright(int x0, int y0, int x1, int y1) {
    // Pixels takes a position and a size, so the corners are turned into a width and a height.
    auto px = r.Target().Pixels({x0, y0, x1 - x0, y1 - y0});
    return static_cast<int>(std::count_if(px.begin(), px.end(), [](Rgba p) { return p.r > 200 && p.g > 200; }));
  }
  int Dark(int x0, int y0, int x1, int y1) {
    auto px = r.Target().Pixels({x0, y0, x1 - x0, y1 - y0});
    return static_cast<int>(std::count_if(px.begin(), px.end(), [](Rgba p) { return p.r < 60; }));
  }

  RenderedEngine r{216, 384};  // the box spans x 8..208, y 142..242
  TextProbe* probe = nullptr;
};

TEST_F(TextBlockTest, AlignsTheTextInItsBox) {
  struct Case {
    HAlign h;
    VAlign v;
    // Each is x, y, width, height: {8, 142, 60, 50} is the box's top left part, x 8 to 68 and y
    // 142 to 192.
    SDL_Rect inked, blank;  // screen areas that must and must not show text
  };
  for (Case c : {Case{HAlign::Left, VAlign::Top, {8, 142, 60, 50}, {150, 142, 58, 100}},
                 Case{HAlign::Right, VAlign::Top, {150, 142, 58, 50}, {8, 142, 60, 100}},
                 Case{HAlign::Center, VAlign::Bottom, {78, 192, 60, 50}, {8, 142, 200, 45}}}) {
    TextStyle style = White();
    style.hAlign = c.h;
    style.vAlign = c.v;
    probe->block.Set("HH", style);
    r.Render();
    SCOPED_TRACE(testing::Message() << "align " << static_cast<int>(c.h) << "/" << static_cast<int>(c.v));
    EXPECT_GT(Bright(c.inked.x, c.inked.y, c.inked.x + c.inked.w, c.inked.y + c.inked.h), 40);
    EXPECT_EQ(Bright(c.blank.x, c.blank.y, c.blank.x + c.blank.w, c.blank.y + c.blank.h), 0);
  }
}

TEST_F(TextBlockTest, LinesAlignWithinTheBlock) {
  TextStyle style = White();
  style.hAlign = HAlign::Right;
  style.vAlign = VAlign::Top;
  probe->block.Set("HHHH\nH", style);
  r.Render();
  // The short second line hugs the right edge, not the block's left one.
  EXPECT_GT(Bright(170, 195, 208, 235), 40);
  EXPECT_EQ(Bright(90, 195, 150, 235), 0);
}

TEST_F(TextBlockTest, ColourAndOutlineAreBakedIn) {
  TextStyle style = White(60);
  style.color = {1, 0, 0, 1};
  probe->block.Set("口口", style);
  r.Render();
  auto px = r.Target().Pixels({8, 142, 200, 100});
  EXPECT_TRUE(std::any_of(px.begin(), px.end(), [](Rgba p) { return p.r > 230 && p.g < 30 && p.b < 30; }));
  // Red glyphs and the grey behind them both keep a red channel far above 60, so any dark pixel
  // would have to come from an outline.
  EXPECT_EQ(Dark(8, 142, 208, 242), 0);

  style.outlineWidth = 4;
  probe->block.Set("口口", style);
  r.Render();
  EXPECT_GT(Dark(8, 142, 208, 242), 50);
}

TEST_F(TextBlockTest, RasterisesOnlyWhenWhatItShowsChanges) {
  probe->block.Set("关卡 12", White());
  r.Render();
  r.Render();
  EXPECT_EQ(probe->block.RasterCount(), 1);

  // Drawing differently costs nothing: tint, fade, position.
  probe->tint = {1, 0, 0, 0.5f};
  // Moving, turning and scaling apply to the finished image, so the count must stay at 1.
  probe->model = Affine2::TRS({10, 5}, 15, {1.2f, 1.2f});
  r.Render();
  probe->block.Set("关卡 12", White());  // the same again
  r.Render();
  EXPECT_EQ(probe->block.RasterCount(), 1);

  // The helper demands exactly one more rasterisation per change: text 2, size 3, style 4, wrap
  // width 5, wrap off 6. The last width change must leave it at 6.
  int expected = 1;
  auto changed = [&](const char* what) {
    r.Render();
    EXPECT_EQ(probe->block.RasterCount(), ++expected) << what;
  };
  probe->block.Set("关卡 13", White());
  changed("text");
  probe->block.Set("关卡 13", White(44));
  changed("size");
  TextStyle outlined = White(44);
  outlined.outlineWidth = 2;
  probe->block.Set("关卡 13", outlined);
  changed("style");
  // Changed without a Set: the block learns the new width from the box passed to Draw.
  probe->box.w = 120;
  changed("wrap width");

  outlined.wrap = false;
  probe->block.Set("关卡 13", outlined);
  changed("wrap off");
  probe->box.w = 160;
  r.Render();
  EXPECT_EQ(probe->block.RasterCount(), expected) << "the width does not matter without wrapping";
}

TEST_F(TextBlockTest, EmptyTextDrawsNothing) {
  probe->block.Set("", White());
  r.Render();
  EXPECT_EQ(probe->block.RasterCount(), 0);
  EXPECT_EQ(Bright(0, 0, 216, 384), 0);
}

// Eleven full-width characters of 40 pixels take about 440 on one line. A width of 130 holds three
// of them (120), which makes four lines and so more than three times the height.
TEST_F(TextBlockTest, MeasureWrapsToTheWidth) {
  TextBlock block;
  block.Set("找到隐藏的猫然后点击它", White(40));
  const Vec2 wide = block.Measure(1000), narrow = block.Measure(130);
  EXPECT_GT(wide.x, 400);
  EXPECT_LE(narrow.x, 130);
  EXPECT_GT(narrow.y, 3 * wide.y);
}

TEST(TextRenderer, BindsFromATemplate) {
  const storage_test::TempDir dir;  // the test's own: other builds run it at the same time
  // The temporary stream closes at the end of the statement, so the template is complete before
  // the engine reads it under the name Sign.
  std::ofstream(dir / "Sign.json") << R"({ "components": [ { "type": "TextRenderer", "text": "出口 Exit",
      "fontSize": 0.5, "hAlign": "Left", "vAlign": "Bottom", "boxSize": [3, 1], "outlineWidth": 0.02 } ] })";
  testing_support::TestEngine engine(dir.Path().c_str());
  auto* sign = engine->Instantiate("Sign")->GetComponent<TextRenderer>();
  ASSERT_NE(sign, nullptr);
  EXPECT_EQ(sign->text, "出口 Exit");
  EXPECT_EQ(sign->hAlign, HAlign::Left);
  EXPECT_EQ(sign->vAlign, VAlign::Bottom);
  EXPECT_FLOAT_EQ(sign->boxSize.x, 3);
}

TEST(TextRenderer, DrawsInTheWorldAtTheCameraDensity) {
  RenderedEngine r(108, 192);  // 12 pixels per unit
  if (!r.Target().Ok()) GTEST_SKIP() << SDL_GetError();
  r.AddCamera();
  GameObject* sign = r.Engine().CreateObject("Sign");
  sign->GetTransform().SetPosition({-2, 3, 0});
  auto* text = sign->AddComponent<TextRenderer>();
  text->text = "口";
  text->fontSize = 2;  // 24 pixels
  text->boxSize = {3, 3};
  r.Render();
  // Two units left of the centre is 54 - 24 = 30 pixels across. The 28 pixel square around it has
  // room for the 24 pixel glyph.
  const Vec2 centre = r.Engine().MainCamera()->WorldToScreen({-2, 3});
  auto inside = r.Target().Pixels({static_cast<int>(centre.x) - 14, static_cast<int>(centre.y) - 14, 28, 28});
  auto lit = [](Rgba p) { return p.r > 200; };
  EXPECT_GT(std::count_if(inside.begin(), inside.end(), lit), 30);
  // Starts at x 60, beyond the sign's 36 pixel wide box, which ends at 48.
  auto elsewhere = r.Target().Pixels({60, 100, 40, 80});
  EXPECT_EQ(std::count_if(elsewhere.begin(), elsewhere.end(), lit), 0);
}

}  // namespace
