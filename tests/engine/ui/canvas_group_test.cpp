// Fading groups: the input gate and the alpha of their subtree.
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "tests/engine/ui/recording_context.h"
#include "tests/engine/ui/ui_test_scene.h"

namespace {

using eng::GameObject;
using eng::Vec2;

// Centre of the 1080 × 1920 screen, where boxes placed at {0, 0} in canvas units end up.
constexpr Vec2 kCentre{540, 960};

// A backdrop button under a panel (a fading group) holding a button, both at the centre.
class GroupScene : public ui_test::UiScene {
 public:
  // The backdrop is made before the panel, so the panel and its button lie on top of it. The
  // listeners capture this, so the scene must stay where it was built.
  GroupScene() {
    GameObject* back = Box("Backdrop", {0, 0}, {1000, 1000});
    back->AddComponent<eng::Image>();
    backdrop = back->AddComponent<eng::Button>();
    backdrop->onClick.AddListener([this] { ++backdropClicks; });
    panel = Box("Panel", {0, 0}, {600, 600});
    group = panel->AddComponent<eng::CanvasGroup>();
    GameObject* ok = Box("Ok", {0, 0}, {200, 100}, panel);
    ok->AddComponent<eng::Image>();
    button = ok->AddComponent<eng::Button>();
    button->onClick.AddListener([this] { ++clicks; });
    engine.Step();
  }

  GameObject* panel;
  eng::CanvasGroup* group;
  eng::Button* button;
  eng::Button* backdrop;
  int clicks = 0, backdropClicks = 0;
};

TEST(CanvasGroup, WithoutBlocksRaycastsNothingInItTakesThePointer) {
  GroupScene scene;
  EXPECT_EQ(scene.canvas->Raycast(kCentre), &scene.button->Object());
  scene.group->blocksRaycasts = false;
  // The button is skipped, and the press falls through to the sibling behind the panel.
  EXPECT_EQ(scene.canvas->Raycast(kCentre), &scene.backdrop->Object());
  scene.Tap(kCentre);
  EXPECT_EQ(scene.clicks, 0);
  EXPECT_EQ(scene.backdropClicks, 1);
}

TEST(CanvasGroup, NotInteractableStillCatchesPressesButButtonsIgnoreThem) {
  GroupScene scene;
  scene.group->interactable = false;
  // Unlike blocksRaycasts, this leaves the hit test alone: the button still swallows the tap, so
  // neither counter moves.
  EXPECT_EQ(scene.canvas->Raycast(kCentre), &scene.button->Object());
  scene.Tap(kCentre);
  EXPECT_EQ(scene.clicks, 0);
  EXPECT_EQ(scene.backdropClicks, 0);
  EXPECT_FALSE(scene.button->IsInteractable());
  scene.group->interactable = true;
  scene.Tap(kCentre);
  EXPECT_EQ(scene.clicks, 1);
}

TEST(CanvasGroup, EveryEnclosingGroupMustAllow) {
  GroupScene scene;
  // This group sits on the canvas object, so it encloses the backdrop as well as the panel.
  auto* outer = scene.canvasObject->AddComponent<eng::CanvasGroup>();
  outer->interactable = false;
  EXPECT_FALSE(scene.button->IsInteractable());
  outer->SetEnabled(false);  // a disabled group gates nothing
  EXPECT_TRUE(scene.button->IsInteractable());
  outer->SetEnabled(true);
  outer->interactable = true;
  outer->blocksRaycasts = false;
  // The backdrop is under the outer group too, so nothing is left to hit.
  EXPECT_EQ(scene.canvas->Raycast(kCentre), nullptr);
}

TEST(CanvasGroup, AlphaMultipliesTheSubtree) {
  GroupScene scene;
  scene.group->SetAlpha(0.5f);
  scene.button->Object().GetComponent<eng::Image>()->color.a = 0.8f;
  // A second group on the same object as the first; both factors count.
  auto* inner = scene.panel->AddComponent<eng::CanvasGroup>();
  inner->alpha = 0.5f;
  scene.canvas->color.a = 0.9f;
  ui_test::RecordingContext ctx;
  scene.canvas->Draw(ctx);
  // The panel has no image, so only the backdrop and the button are drawn.
  ASSERT_EQ(ctx.drawn.size(), 2u);
  EXPECT_FLOAT_EQ(ctx.drawn[0].alpha, 0.9f);                      // backdrop: the canvas only
  // 0.9 × 0.5 × 0.5 × 0.8 = 0.18.
  EXPECT_FLOAT_EQ(ctx.drawn[1].alpha, 0.9f * 0.5f * 0.5f * 0.8f);  // both groups and its colour
  // Both stacks start with one entry, so a depth of 1 after drawing shows that every push was
  // popped.
  EXPECT_EQ(ctx.AlphaDepth(), 1u);
  EXPECT_EQ(ctx.ViewDepth(), 1u);
}

TEST(CanvasGroup, AlphaTweensAndStaysInRange) {
  GroupScene scene;
  scene.group->FadeTo(0, 0.5f);
  scene.engine.RunFor(0.25);
  // Halfway through the fade; the wide bounds do not tie the test to one easing curve.
  EXPECT_GT(scene.group->Alpha(), 0.1f);
  EXPECT_LT(scene.group->Alpha(), 0.9f);
  scene.engine.RunFor(0.5);
  EXPECT_FLOAT_EQ(scene.group->Alpha(), 0);
  // 3 is clamped to 1.
  scene.group->SetAlpha(3);
  EXPECT_FLOAT_EQ(scene.group->Alpha(), 1);
}

}  // namespace
