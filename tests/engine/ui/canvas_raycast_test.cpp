// Which element a press lands on, within a canvas and between canvases.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "tests/engine/ui/ui_test_scene.h"
#include "tests/support/case_name.h"

namespace {

using eng::GameObject;
using eng::Vec2;
using ui_test::UiScene;

// The point where a Box at {0, 0} has its centre.
constexpr Vec2 kCentre{540, 960};

TEST(CanvasRaycast, TopmostElementThatAcceptsThePointerWins) {
  UiScene scene;
  GameObject* back = scene.Box("Back", {0, 0}, {400, 400});
  back->AddComponent<eng::Image>();
  GameObject* front = scene.Box("Front", {0, 0}, {100, 100});
  front->AddComponent<eng::Image>();
  // Centred 150 to the right, it covers 125 to 175: inside Back, which reaches 200, and clear of
  // Front, which reaches 50. The points at 150 and -150 therefore have Front out of the way, and
  // 300 lies beyond all three.
  GameObject* child = scene.Box("Child", {150, 0}, {50, 50}, back);
  child->AddComponent<eng::Image>();

  EXPECT_EQ(scene.canvas->Raycast(kCentre), front);                       // later sibling over earlier
  EXPECT_EQ(scene.canvas->Raycast(scene.Screen({150, 0})), child);        // child over its parent
  EXPECT_EQ(scene.canvas->Raycast(scene.Screen({-150, 0})), back);
  EXPECT_EQ(scene.canvas->Raycast(scene.Screen({300, 0})), nullptr);      // outside everything
}

TEST(CanvasRaycast, ElementsThatDoNotTakeThePointerAreSeenThrough) {
  UiScene scene;
  GameObject* back = scene.Box("Back", {0, 0}, {400, 400});
  back->AddComponent<eng::Image>();
  GameObject* front = scene.Box("Front", {0, 0}, {100, 100});
  auto* frontImage = front->AddComponent<eng::Image>();

  // The ways of being seen through are tried one at a time, and each is undone before the next, so
  // an answer has a single cause. They take effect without a frame being stepped. Disabling the
  // canvas comes last and hides Back as well.
  frontImage->raycastTarget = false;
  EXPECT_EQ(scene.canvas->Raycast(kCentre), back);
  frontImage->raycastTarget = true;
  frontImage->SetEnabled(false);
  EXPECT_EQ(scene.canvas->Raycast(kCentre), back);
  frontImage->SetEnabled(true);
  front->SetActive(false);
  EXPECT_EQ(scene.canvas->Raycast(kCentre), back);
  front->SetActive(true);
  EXPECT_EQ(scene.canvas->Raycast(kCentre), front);
  scene.canvas->SetEnabled(false);
  EXPECT_EQ(scene.canvas->Raycast(kCentre), nullptr);
}

// The image under the pointer is found first, then the search goes up its parents for something
// that handles presses. The icon's hit therefore ends at the button, while Plain, with no such
// parent, is returned itself.
TEST(CanvasRaycast, PressesOnPartsOfAWidgetGoToTheWidget) {
  UiScene scene;
  GameObject* button = scene.Box("Button", {0, 0}, {300, 120});
  button->AddComponent<eng::Image>();
  button->AddComponent<eng::Button>();
  GameObject* icon = scene.Box("Icon", {-100, 0}, {80, 80}, button);
  icon->AddComponent<eng::Image>();
  GameObject* plain = scene.Box("Plain", {0, 400}, {80, 80});
  plain->AddComponent<eng::Image>();

  EXPECT_EQ(scene.canvas->Raycast(scene.Screen({-100, 0})), button);
  EXPECT_EQ(scene.canvas->Raycast(scene.Screen({0, 400})), plain);  // nothing above it handles presses
}

TEST(CanvasRaycast, ClippingListHidesContentOutsideItsViewport) {
  UiScene scene;
  GameObject* list = scene.Box("List", {0, 0}, {400, 400});
  list->AddComponent<eng::ScrollRect>();
  GameObject* content = scene.Box("Content", {0, 0}, {400, 1200}, list);
  // It spans -450 to -350 vertically, while the list's viewport ends at -200, so it lies wholly
  // outside. Content reaches -600 and contains it but has no image, so Below is the only thing
  // there to hit.
  GameObject* below = scene.Box("Below", {0, -400}, {400, 100}, content);
  below->AddComponent<eng::Image>();
  const Vec2 belowOnScreen = scene.Screen({0, -400});

  EXPECT_EQ(scene.canvas->Raycast(belowOnScreen), nullptr);
  list->GetComponent<eng::ScrollRect>()->clip = false;
  EXPECT_EQ(scene.canvas->Raycast(belowOnScreen), list);  // the press goes to the list, to scroll it
}

// A canvas of either kind with one full-size image whose presses are written down.
struct Layer {
  const char* name;
  eng::RenderMode mode;
  int sortingOrder;
};

struct OrderCase {
  const char* name;
  // Order of making and sortingOrder are given separately, so a case can set one against the
  // other.
  std::vector<Layer> layers;  // made in this order
  const char* expected;       // the canvas whose image the press reaches
};
void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }

class RaycastOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(RaycastOrder, PressReachesTheCanvasOnTop) {
  UiScene scene;
  // Canvases in world space need a camera to be placed on the screen.
  scene.AddCamera();
  // The scene's own canvas is switched off so that only the layers of the case compete for the
  // press.
  scene.canvasObject->SetActive(false);
  std::vector<std::string> pressed;
  for (const Layer& l : GetParam().layers) {
    GameObject* o = scene.engine->CreateObject(l.name);
    auto* canvas = o->AddComponent<eng::Canvas>();
    canvas->renderMode = l.mode;
    canvas->sortingOrder = l.sortingOrder;
    canvas->worldSize = {400, 400};
    GameObject* image = scene.engine->CreateObject("Image", o);
    // Stretch makes the image fill its canvas, so all the layers lie under the tapped point and
    // only their order decides.
    image->AddComponent<eng::UIRect>()->Stretch();
    image->AddComponent<eng::Image>();
    // The name is copied into the listener, while pressed is captured by reference and has to
    // outlive the tap.
    image->AddComponent<eng::Button>()->onPressed.AddListener(
        [&pressed, name = std::string(l.name)](const eng::PointerEvent&) { pressed.push_back(name); });
  }
  scene.engine.Step();
  scene.Tap(kCentre);
  // Comparing the whole list also checks that the press stops at the top canvas and does not reach
  // the one below.
  EXPECT_EQ(pressed, std::vector<std::string>{GetParam().expected});
}

using eng::RenderMode;
// The first two cases swap the order of making and expect the same winner, so sortingOrder decides
// between screen canvases. In ScreenAboveWorld the kind outweighs the number: -5 on the screen
// beats 100 in the world. Between world canvases the higher order wins again, 3 over 1.
INSTANTIATE_TEST_SUITE_P(
    Canvases, RaycastOrder,
    ::testing::Values(
        OrderCase{"HigherOrderFirst", {{"Low", RenderMode::ScreenSpace, 0}, {"High", RenderMode::ScreenSpace, 5}}, "High"},
        OrderCase{"HigherOrderFirstWhenMadeFirst",
                  {{"High", RenderMode::ScreenSpace, 5}, {"Low", RenderMode::ScreenSpace, -2}}, "High"},
        OrderCase{"ScreenAboveWorld", {{"World", RenderMode::WorldSpace, 100}, {"Screen", RenderMode::ScreenSpace, -5}},
                  "Screen"},
        OrderCase{"WorldByOrder", {{"WorldA", RenderMode::WorldSpace, 3}, {"WorldB", RenderMode::WorldSpace, 1}}, "WorldA"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(CanvasRaycast, WorldSpaceCanvasIsHitThroughTheMainCamera) {
  UiScene scene;
  eng::Camera* camera = scene.AddCamera();
  scene.canvasObject->SetActive(false);
  GameObject* o = scene.engine->CreateObject("WorldCanvas");
  // Away from the origin, so a hit test that ignored the canvas's position would miss.
  o->GetTransform().SetPosition({2, 3, 0});
  auto* canvas = o->AddComponent<eng::Canvas>();
  canvas->renderMode = RenderMode::WorldSpace;
  GameObject* badge = scene.engine->CreateObject("Badge", o);
  auto* rect = badge->AddComponent<eng::UIRect>();
  rect->sizeDelta = {100, 100};  // one world unit at 100 units per world unit
  auto* image = badge->AddComponent<eng::Image>();

  Vec2 centre = camera->WorldToScreen({2, 3});
  EXPECT_EQ(canvas->Raycast(centre), badge);
  // The badge is one world unit wide around {2, 3}, so it covers 1.5 to 2.5 across and 2.5 to 3.5
  // up. {2.45, 3.45} is just inside its corner and 2.55 just outside its edge.
  EXPECT_EQ(canvas->Raycast(camera->WorldToScreen({2.45f, 3.45f})), badge);
  EXPECT_EQ(canvas->Raycast(camera->WorldToScreen({2.55f, 3})), nullptr);
  EXPECT_NEAR(image->ScreenRect().w, 120, 0.01f);  // 120 pixels per world unit
  EXPECT_NEAR(image->ScreenCenter().x, centre.x, 0.01f);
  EXPECT_NEAR(image->ScreenCenter().y, centre.y, 0.01f);
}

TEST(CanvasRaycast, ElementsInTheCanvasKeepPressesFromTheWorldBehind) {
  UiScene scene;
  scene.AddCamera();
  GameObject* panel = scene.Box("Panel", {0, 0}, {400, 400});
  // The panel has an image but nothing that handles presses, and that is enough to take the
  // pointer and keep it from what lies behind.
  panel->AddComponent<eng::Image>();
  scene.engine.Step();
  scene.Press(kCentre);
  EXPECT_EQ(scene.engine->GetInput().PressedObject(0), panel);
  // Pointer 0 has to be let go before it can press again at a new point.
  scene.Release(kCentre);
  // The panel covers 400 × 400 around the centre, so this corner is clear of it and no object is
  // held.
  scene.Press({10, 10});
  EXPECT_EQ(scene.engine->GetInput().PressedObject(0), nullptr);
}

}  // namespace
