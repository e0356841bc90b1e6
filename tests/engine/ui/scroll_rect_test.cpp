// Scroll lists: clamping, normalised positions, dragging, the glide after a release, the mouse
// wheel, and drags handed over by buttons (switched off or not).
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/screen_clip.h"
#include "engine/ui/scroll_rect.h"
#include "tests/engine/ui/recording_context.h"
#include "tests/engine/ui/ui_test_scene.h"

namespace {

using eng::GameObject;
using eng::Vec2;

// A 400 × 400 viewport at the centre of the screen; its content is 400 × 1000, hung from the top
// (a range of 600 units), with a 200 × 100 button at the viewport's centre.
class ListScene : public ui_test::UiScene {
 public:
  // The content stretches with the viewport's width, so its sizeDelta of 0 in x means 400 wide.
  // Its anchors and pivot are at the top, which makes anchoredPosition.y the distance scrolled.
  // The item hangs 200 below the content's top, half the viewport's height, and so starts at the
  // centre of the screen.
  ListScene() {
    GameObject* viewport = Box("List", {0, 0}, {400, 400});
    viewport->AddComponent<eng::Image>();
    list = viewport->AddComponent<eng::ScrollRect>();
    GameObject* c = Box("Content", {}, {0, 1000}, viewport);
    content = c->GetComponent<eng::UIRect>();
    content->anchorMin = {0, 1};
    content->anchorMax = {1, 1};
    content->pivot = {0.5f, 1};
    list->content.Reset(content);
    GameObject* item = Box("Item", {0, -200}, {200, 100}, c);
    item->GetComponent<eng::UIRect>()->anchorMin = item->GetComponent<eng::UIRect>()->anchorMax = {0.5f, 1};
    item->AddComponent<eng::Image>();
    button = item->AddComponent<eng::Button>();
    button->onClick.AddListener([this] { journal.push_back("click"); });
    button->onDragBegin.AddListener([this](const eng::PointerEvent&) { journal.push_back("dragBegin"); });
    button->onReleased.AddListener([this](const eng::PointerEvent&) { journal.push_back("released"); });
    engine.Step();
  }

  // Grows as the content moves up and later items come into view: 0 at the top, 600 at the end.
  float Offset() const { return content->anchoredPosition.y; }

  // The button covers x 440 to 640 and y 910 to 1010 around this point while the list is at the
  // top.
  static constexpr Vec2 kCentre{540, 960};

  eng::ScrollRect* list;
  eng::UIRect* content;
  eng::Button* button;
  // Button events in the order they fire; tests compare the whole list, so an extra or missing
  // event fails too.
  std::vector<std::string> journal;
};

TEST(ScrollRect, StartsAtTheTopWithTheRangeTheContentLeaves) {
  ListScene scene;
  EXPECT_FLOAT_EQ(scene.list->ScrollRange().y, 600);
  EXPECT_FLOAT_EQ(scene.list->ScrollRange().x, 0);
  EXPECT_FLOAT_EQ(scene.list->VerticalNormalizedPosition(), 1);
  EXPECT_FLOAT_EQ(scene.Offset(), 0);
}

// Moves add to the current offset and the sum is clamped to 0 to 600: 250 + 500 = 750 is held at
// 600, then -100 gives 500, and -900 stops at 0.
TEST(ScrollRect, MovesAreHeldWithinTheContentsBounds) {
  struct Case {
    float move;
    float offset;
  };
  ListScene scene;
  // Each move starts where the one before left the content.
  for (Case c : {Case{250, 250}, Case{500, 600}, Case{-100, 500}, Case{-900, 0}, Case{-50, 0}}) {
    scene.list->MoveContent({0, c.move});
    EXPECT_FLOAT_EQ(scene.Offset(), c.offset) << c.move;
  }
}

// The position runs against the offset, 1 at the top and 0 at the end: offset = (1 - position) ×
// 600, so 0.25 gives 450. Values outside 0 to 1 are clamped, and reading back returns the clamped
// value.
TEST(ScrollRect, NormalisedPositionSetsAndReadsTheOffset) {
  struct Case {
    float set;
    float offset;
    float reads;
  };
  ListScene scene;
  for (Case c : {Case{0, 600, 0}, Case{0.5f, 300, 0.5f}, Case{0.25f, 450, 0.25f}, Case{1, 0, 1}, Case{-2, 600, 0},
                 Case{7, 0, 1}}) {
    scene.list->SetVerticalNormalizedPosition(c.set);
    EXPECT_FLOAT_EQ(scene.Offset(), c.offset) << c.set;
    EXPECT_FLOAT_EQ(scene.list->VerticalNormalizedPosition(), c.reads) << c.set;
  }
}

// With 300 units of content in a 400 viewport there is nothing to scroll. The stray offset of 40
// is reset, moves have no effect, and the position reads 1 even after being set to 0.
TEST(ScrollRect, ContentSmallerThanTheViewportStaysAtTheTop) {
  ListScene scene;
  scene.content->sizeDelta.y = 300;
  scene.content->anchoredPosition.y = 40;
  scene.list->ClampContent();
  EXPECT_FLOAT_EQ(scene.Offset(), 0);
  scene.list->MoveContent({0, 100});
  EXPECT_FLOAT_EQ(scene.Offset(), 0);
  scene.list->SetVerticalNormalizedPosition(0);
  EXPECT_FLOAT_EQ(scene.Offset(), 0);
  EXPECT_FLOAT_EQ(scene.list->VerticalNormalizedPosition(), 1);
}

TEST(ScrollRect, ShrinkingContentIsPulledBackWithinBounds) {
  ListScene scene;
  scene.list->SetVerticalNormalizedPosition(0);
  scene.content->sizeDelta.y = 700;
  // No clamp is called here; the list corrects itself during the frame. The range drops to 700 -
  // 400 = 300, so the old offset of 600 comes back to 300, still the end of the list.
  scene.engine.Step();
  EXPECT_FLOAT_EQ(scene.Offset(), 300);
  EXPECT_FLOAT_EQ(scene.list->VerticalNormalizedPosition(), 0);
}

// Signs differ from the vertical case: position 0 is the left end, and scrolling right takes the
// content's x from 0 down to 400 - 1400 = -1000. Moving by 300 from there gives -700, which reads
// as 700 / 1000 = 0.7.
TEST(ScrollRect, HorizontalListsRunFromTheLeft) {
  ListScene scene;
  scene.list->vertical = false;
  scene.list->horizontal = true;
  scene.content->anchorMin = scene.content->anchorMax = {0, 0.5f};
  scene.content->pivot = {0, 0.5f};
  scene.content->sizeDelta = {1400, 400};
  scene.list->ClampContent();
  EXPECT_FLOAT_EQ(scene.list->HorizontalNormalizedPosition(), 0);
  scene.list->SetHorizontalNormalizedPosition(1);
  EXPECT_FLOAT_EQ(scene.content->anchoredPosition.x, -1000);
  scene.list->MoveContent({300, 300});
  EXPECT_FLOAT_EQ(scene.content->anchoredPosition.x, -700);
  EXPECT_FLOAT_EQ(scene.content->anchoredPosition.y, 0);  // not a scroll axis
  EXPECT_FLOAT_EQ(scene.list->HorizontalNormalizedPosition(), 0.7f);
}

TEST(ScrollRect, ScrollToTweensTheNormalisedPosition) {
  ListScene scene;
  scene.list->ScrollTo({0, 0}, 0.5f);
  // Halfway through, only a wide range is checked, so the test doesn't depend on the easing curve.
  // The second run goes past the 0.5 seconds, after which the end value must be exact.
  scene.engine.RunFor(0.25);
  EXPECT_GT(scene.Offset(), 100);
  EXPECT_LT(scene.Offset(), 500);
  scene.engine.RunFor(0.5);
  EXPECT_FLOAT_EQ(scene.Offset(), 600);
}

TEST(ScrollRect, ContentFollowsTheFinger) {
  ListScene scene;
  const Vec2 gap{540 - 150, 960 + 150};  // in the viewport, off the button
  scene.Press(gap);
  scene.MoveTo(gap - Vec2{0, 120});  // the finger moves up the screen
  EXPECT_FLOAT_EQ(scene.Offset(), 120);
  // The finger goes far past the end, and the content stops at 600. The sideways 40 is ignored, as
  // the list scrolls only vertically.
  scene.MoveTo(gap - Vec2{40, 2000});
  EXPECT_FLOAT_EQ(scene.Offset(), 600);
  // Each move applies its own difference to the clamped offset: 600 - 100 = 500. Measuring from
  // the press would give 1900, clamped to 600, and the content would seem stuck until the finger
  // had come all the way back.
  scene.MoveTo(gap - Vec2{0, 1900});  // back down: the content moves again at once
  EXPECT_FLOAT_EQ(scene.Offset(), 500);
  EXPECT_TRUE(scene.list->IsScrolling());
  scene.Release(gap - Vec2{0, 1900});
  EXPECT_FALSE(scene.list->IsScrolling());
}

// Pointer moves arrive in pixels and offsets are in canvas units, so 200 pixels at scale 2 must
// scroll by 100. The press point is doubled as well, to stay in the gap beside the button.
TEST(ScrollRect, FollowsTheFingerOnAScaledCanvas) {
  ListScene scene;
  scene.engine->SetScreenSize({2160, 3840});  // twice the pixels for every canvas unit
  scene.canvasObject->AddComponent<eng::CanvasScaler>();
  const Vec2 gap{1080 - 300, 1920 + 300};
  scene.Press(gap);
  scene.MoveTo(gap - Vec2{0, 200});
  EXPECT_FLOAT_EQ(scene.Offset(), 100);
}

TEST(ScrollRect, DragAlongTheAxisStartedOnAButtonScrollsTheList) {
  ListScene scene;
  scene.Press(ListScene::kCentre);
  // Mostly vertical, 60 against 5, so the button gives the drag to the list.
  scene.MoveTo(ListScene::kCentre - Vec2{5, 60});
  EXPECT_FLOAT_EQ(scene.Offset(), 60);  // the whole move from the press, not from the threshold
  scene.MoveTo(ListScene::kCentre - Vec2{5, 90});
  EXPECT_FLOAT_EQ(scene.Offset(), 90);
  scene.Release(ListScene::kCentre - Vec2{5, 90});
  EXPECT_EQ(scene.journal, std::vector<std::string>{"released"});  // no click, no drag of its own
  EXPECT_FALSE(scene.list->IsScrolling());
}

TEST(ScrollRect, AHandedOverDragNeverClicksEvenIfTheListGoes) {
  ListScene scene;
  scene.Press(ListScene::kCentre);
  scene.MoveTo(ListScene::kCentre - Vec2{0, 40});
  // The list is gone in mid-drag and the finger returns to where it pressed, still over the
  // button. The button must remember that it gave the drag away, or the release would count as a
  // click.
  scene.engine->Destroy(scene.list);
  scene.MoveTo(ListScene::kCentre);
  scene.Release(ListScene::kCentre);
  EXPECT_EQ(scene.journal, std::vector<std::string>{"released"});
}

// Moving 60 across and 20 up is mainly sideways, so the button keeps the drag. The release at
// (600, 940) is still inside the button, which is why a click follows even after a drag.
TEST(ScrollRect, DragAcrossTheAxisStaysWithTheButton) {
  ListScene scene;
  scene.Press(ListScene::kCentre);
  scene.MoveTo(ListScene::kCentre + Vec2{60, -20});
  scene.Release(ListScene::kCentre + Vec2{60, -20});
  EXPECT_FLOAT_EQ(scene.Offset(), 0);
  EXPECT_EQ(scene.journal, (std::vector<std::string>{"dragBegin", "released", "click"}));
}

TEST(ScrollRect, AQuickReleaseGlidesOnSlowingToAStopWithinBounds) {
  ListScene scene;
  const Vec2 gap{540 - 150, 960 + 150};
  scene.Press(gap);
  // Four moves of 25 pixels in consecutive frames give the list a steady speed to carry on with
  // after the release.
  for (int i = 1; i <= 4; ++i) scene.MoveTo(gap - Vec2{0, 25.0f * i});
  scene.Release(gap - Vec2{0, 100});
  const float released = scene.Offset();
  EXPECT_TRUE(scene.list->IsGliding());
  scene.engine.RunFor(0.2);
  const float early = scene.Offset();
  EXPECT_GT(early, released);
  scene.engine.RunFor(0.2);
  // Two equal spans of 0.2 seconds are compared, so the second must cover less ground, whatever
  // the exact rate of slowing.
  EXPECT_LT(scene.Offset() - early, early - released) << "slowing down";
  scene.engine.RunFor(5);
  EXPECT_FALSE(scene.list->IsGliding());
  EXPECT_LE(scene.Offset(), 600);
}

TEST(ScrollRect, AFingerThatStopsBeforeLiftingDoesNotGlide) {
  ListScene scene;
  const Vec2 gap{540 - 150, 960 + 150};
  scene.Press(gap);
  scene.MoveTo(gap - Vec2{0, 100});
  // Frames without movement bring the measured speed down before the finger lifts, so the release
  // has nothing to glide with.
  scene.engine.RunFor(0.3);  // held still
  scene.Release(gap - Vec2{0, 100});
  scene.engine.RunFor(0.5);
  EXPECT_NEAR(scene.Offset(), 100, 1);
}

// The pointer only hovers here, without a press. One notch must move the list part of a step in
// the first frame and settle at wheelStep. The touch count of 0 shows that the list has used up
// the wheel, which elsewhere stands in for two pinching fingers.
TEST(ScrollRect, TheWheelOverTheListGlidesItAStepAtATimeWithoutAPinch) {
  ListScene scene;
  scene.MoveTo(ListScene::kCentre);
  scene.engine->GetInput().InjectWheel(-1);  // towards the user: down the list
  scene.engine.Step();
  EXPECT_EQ(scene.engine->GetInput().TouchCount(), 0);
  EXPECT_GT(scene.Offset(), 0);
  EXPECT_LT(scene.Offset(), scene.list->wheelStep) << "not in one jump";
  scene.engine.RunFor(0.6);
  EXPECT_NEAR(scene.Offset(), scene.list->wheelStep, 1);
  // All five notches are injected before the next frame, so they have to add up, and the glide
  // must still stop at the end of the range.
  for (int i = 0; i < 5; ++i) scene.engine->GetInput().InjectWheel(-1);
  scene.engine.RunFor(1);
  EXPECT_FLOAT_EQ(scene.Offset(), 600) << "held at the end";
  EXPECT_TRUE(scene.journal.empty()) << "the button under the mouse was never pressed";
}

TEST(ScrollRect, TheWheelAwayFromAnyListStillStandsInForAPinch) {
  ListScene scene;
  // This point is above the viewport, whose top edge is at y = 760, so no list takes the wheel and
  // it turns into two touches.
  scene.MoveTo({540, 200});
  scene.engine->GetInput().InjectWheel(1);
  scene.engine.Step();
  EXPECT_EQ(scene.engine->GetInput().TouchCount(), 2);
  EXPECT_FLOAT_EQ(scene.Offset(), 0);
}

// Being switched off silences the button's own events, yet it must still pass the drag on, or the
// list couldn't be scrolled from there. The later tap confirms that clicks stay off as well.
TEST(ScrollRect, ADragStartedOnASwitchedOffButtonStillScrollsTheList) {
  ListScene scene;
  scene.button->interactable = false;
  scene.Press(ListScene::kCentre);
  scene.MoveTo(ListScene::kCentre - Vec2{0, 60});
  EXPECT_FLOAT_EQ(scene.Offset(), 60);
  scene.Release(ListScene::kCentre - Vec2{0, 60});
  scene.Tap(ListScene::kCentre);
  EXPECT_TRUE(scene.journal.empty()) << "a switched-off button reports nothing";
}

TEST(ScrollRect, TapOnAButtonInTheListClicksIt) {
  ListScene scene;
  scene.Tap(ListScene::kCentre);
  EXPECT_EQ(scene.journal, (std::vector<std::string>{"released", "click"}));
}

TEST(ScrollRect, ClipsItsContentToTheViewportOnScreen) {
  ListScene scene;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(sdl, nullptr) << SDL_GetError();
  {
    // This scope ends the context, which was given the renderer, before the renderer is destroyed.
    ui_test::RecordingContext ctx({}, sdl);
    scene.canvas->Draw(ctx);
    ASSERT_EQ(ctx.drawn.size(), 2u);  // the list's background and the button inside
    ASSERT_TRUE(ctx.drawn[1].clip.has_value());
    const SDL_Rect& clip = *ctx.drawn[1].clip;
    // The viewport is 400 square around (540, 960), so its clip starts at 540 - 200 = 340 and 960
    // - 200 = 760.
    EXPECT_EQ(clip.x, 340);
    EXPECT_EQ(clip.y, 760);
    EXPECT_EQ(clip.w, 400);
    EXPECT_EQ(clip.h, 400);
    EXPECT_FALSE(SDL_RenderIsClipEnabled(sdl));  // put back after the list
  }
  // The renderer goes first because it draws into the surface.
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(surface);
}

TEST(ScreenClip, NestedClipsIntersectAndRestoreInTurn) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 400, 400, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(sdl, nullptr) << SDL_GetError();
  auto current = [&] {
    SDL_Rect r{};
    SDL_RenderGetClipRect(sdl, &r);
    return std::vector<int>{r.x, r.y, r.w, r.h};
  };
  eng::ClipRectState outer = eng::PushClipRect(sdl, {10, 10, 100, 100});
  EXPECT_EQ(current(), (std::vector<int>{10, 10, 100, 100}));
  // Cut to the outer clip, the area runs from 50.5 to 110. Whole pixels that are partly covered
  // stay in, so it starts at 50 and is 110 - 50 = 60 wide.
  eng::ClipRectState inner = eng::PushClipRect(sdl, {50.5f, 50.5f, 200, 200});
  EXPECT_EQ(current(), (std::vector<int>{50, 50, 60, 60}));
  eng::ClipRectState apart = eng::PushClipRect(sdl, {300, 300, 20, 20});
  // Clips that don't meet must leave clipping on with an empty area. Switching it off would let
  // everything be drawn.
  EXPECT_TRUE(SDL_RenderIsClipEnabled(sdl));
  EXPECT_EQ(current()[2] * current()[3], 0);  // nothing left to draw in
  // Each state brings back what was set before its own push, so they're restored in reverse order.
  // The last one returns to no clipping at all.
  eng::RestoreClipRect(sdl, apart);
  eng::RestoreClipRect(sdl, inner);
  EXPECT_EQ(current(), (std::vector<int>{10, 10, 100, 100}));
  eng::RestoreClipRect(sdl, outer);
  EXPECT_FALSE(SDL_RenderIsClipEnabled(sdl));
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(surface);
}

}  // namespace
