// Every widget is built from a template with its fields, choices and references bound.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/number_field.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/scroll_rect.h"
#include "tests/support/test_engine.h"

namespace {

// Builds one menu from a JSON template and reads its values back from the live components. The
// template is written to a temporary folder, an engine opened on that folder instantiates it by
// name, and one frame runs before the checks. Besides plain numbers it covers enum names, colours
// as arrays and as hex strings, and references written as object paths. The expected values in the
// test repeat those in the template, so the two have to be changed together.
constexpr const char* kMenu = R"({
  "name": "Menu",
  "components": [
    { "type": "Canvas", "renderMode": "WorldSpace", "worldSize": [800, 600], "unitsPerWorldUnit": 50,
      "sortingOrder": 3, "color": [1, 1, 1, 0.5] },
    { "type": "CanvasScaler", "referenceResolution": [720, 1280], "matchWidthOrHeight": 0.5 },
    { "type": "CanvasGroup", "alpha": 0.5, "interactable": false, "blocksRaycasts": false }
  ],
  "children": [
    { "name": "List",
      "components": [
        { "type": "UIRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0, 1],
          "anchoredPosition": [5, 6], "sizeDelta": [-40, -40] },
        { "type": "Image", "fillMethod": "Radial360", "fillClockwise": false, "fillAmount": 0.25,
          "color": "#FF000080", "raycastTarget": false, "preserveAspect": true },
        { "type": "ScrollRect", "content": "List/Content", "horizontal": true, "vertical": false, "clip": false }
      ],
      "children": [ { "name": "Content", "components": [ { "type": "UIRect" } ] } ] },
    { "name": "Bar",
      "components": [ { "type": "UIRect" }, { "type": "ProgressBar", "fill": "Bar/Fill", "value": 0.4 } ],
      "children": [ { "name": "Fill", "components": [ { "type": "UIRect" }, { "type": "Image", "fillOrigin": "Right" } ] } ] },
    { "name": "Ok",
      "components": [
        { "type": "UIRect" },
        { "type": "Label", "text": "<size=60>OK</size>", "fontSize": 40, "color": "#102030", "alignment": "Left",
          "verticalAlignment": "Top", "outlineWidth": 3, "outlineColor": [0, 0, 0], "lineSpacing": 1.2,
          "wrap": false, "markup": false },
        { "type": "Button", "targetImage": "", "pressedTint": [0.5, 0.5, 0.5], "disabledTint": [0.2, 0.2, 0.2, 0.2],
          "interactable": false, "dragThreshold": 20 }
      ] },
    { "name": "Code",
      "components": [
        { "type": "UIRect" }, { "type": "Label" },
        { "type": "NumberField", "label": "Code", "maxLength": 3, "text": "12a34", "caretColor": "#FFFFFF",
          "caretWidth": 6, "caretBlinkPeriod": 0.8 }
      ] }
  ]
})";

// Owns the folder for as long as the object lives: the constructor writes the template and the
// destructor deletes the folder with all its contents.
class ContentDir {
 public:
  ContentDir() {
    // The process id keeps test programs that run side by side apart. Two of these objects alive
    // in one process would share a folder, and the first to go would delete it for both.
    path_ = std::filesystem::temp_directory_path() / ("trickster-ui-tests-" + std::to_string(::getpid()));
    std::filesystem::create_directories(path_);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before an engine reads it.
    std::ofstream(path_ / "Menu.json") << kMenu;
  }
  ~ContentDir() {
    std::error_code ec;
    // The overload with an error code reports a failure without throwing, which matters in a
    // destructor.
    std::filesystem::remove_all(path_, ec);
  }
  std::string Path() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

TEST(UiTemplates, WidgetsBindTheirFieldsAndReferences) {
  // Declared before the engine, so the folder is removed after the engine has gone.
  ContentDir dir;
  testing_support::TestEngine engine(dir.Path().c_str());
  // The template is asked for by its file name without the extension.
  eng::GameObject* menu = engine->Instantiate("Menu");
  engine.Step();

  auto* canvas = menu->GetComponent<eng::Canvas>();
  EXPECT_EQ(canvas->renderMode, eng::RenderMode::WorldSpace);
  EXPECT_EQ(canvas->worldSize, eng::Vec2(800, 600));
  EXPECT_FLOAT_EQ(canvas->unitsPerWorldUnit, 50);
  EXPECT_EQ(canvas->sortingOrder, 3);
  EXPECT_FLOAT_EQ(canvas->color.a, 0.5f);
  EXPECT_FLOAT_EQ(menu->GetComponent<eng::CanvasScaler>()->matchWidthOrHeight, 0.5f);
  auto* group = menu->GetComponent<eng::CanvasGroup>();
  EXPECT_FALSE(group->interactable);
  EXPECT_FALSE(group->blocksRaycasts);

  eng::GameObject* list = menu->Find("List");
  auto* rect = list->GetComponent<eng::UIRect>();
  EXPECT_EQ(rect->anchorMax, eng::Vec2(1, 1));
  EXPECT_EQ(rect->pivot, eng::Vec2(0, 1));
  EXPECT_EQ(rect->anchoredPosition, eng::Vec2(5, 6));
  EXPECT_EQ(rect->sizeDelta, eng::Vec2(-40, -40));
  auto* image = list->GetComponent<eng::Image>();
  EXPECT_EQ(image->fillMethod, eng::FillMethod::Radial360);
  EXPECT_FALSE(image->fillClockwise);
  EXPECT_FALSE(image->raycastTarget);
  EXPECT_TRUE(image->preserveAspect);
  // The hex colour ends in 80, and 128 / 255 is about 0.502, hence a tolerance where the other
  // values are compared as equal floats.
  EXPECT_NEAR(image->color.a, 0.5f, 0.01f);
  auto* scroll = list->GetComponent<eng::ScrollRect>();
  // The path in the template starts below the menu, just as Find does here, and binds to the
  // UIRect of this instance.
  EXPECT_EQ(scroll->content.Get(), menu->Find("List/Content")->GetComponent<eng::UIRect>());
  EXPECT_TRUE(scroll->horizontal);
  EXPECT_FALSE(scroll->vertical);
  EXPECT_FALSE(scroll->clip);

  auto* fill = menu->Find("Bar/Fill")->GetComponent<eng::Image>();
  EXPECT_FLOAT_EQ(menu->Find("Bar")->GetComponent<eng::ProgressBar>()->Value(), 0.4f);
  // The template gives this image no fill amount. The 0.4 comes from the progress bar, which
  // drives the image that its path names.
  EXPECT_FLOAT_EQ(fill->fillAmount, 0.4f);
  // The template says Right, but Left is expected once the bar drives the image.
  EXPECT_EQ(fill->fillOrigin, eng::FillOrigin::Left);

  auto* label = menu->Find("Ok")->GetComponent<eng::Label>();
  // The tags stay in the text as written. With markup off they are ordinary characters.
  EXPECT_EQ(label->text, "<size=60>OK</size>");
  EXPECT_EQ(label->alignment, eng::HAlign::Left);
  EXPECT_EQ(label->verticalAlignment, eng::VAlign::Top);
  EXPECT_FALSE(label->Style().markup);
  EXPECT_FLOAT_EQ(label->Style().outlineWidth, 3);
  EXPECT_FLOAT_EQ(label->Style().size, 40);
  auto* button = menu->Find("Ok")->GetComponent<eng::Button>();
  EXPECT_FALSE(button->interactable);
  EXPECT_FLOAT_EQ(button->dragThreshold, 20);
  EXPECT_FLOAT_EQ(button->disabledTint.a, 0.2f);

  auto* field = menu->Find("Code")->GetComponent<eng::NumberField>();
  // Letters are dropped before the length is cut: 12a34 becomes 1234 and then 123. Cutting first
  // would leave 12a, and so only 12.
  EXPECT_EQ(field->Text(), "123");
  // The field's label reference names its own object, and the filtered text is what the label
  // shows.
  EXPECT_EQ(menu->Find("Code")->GetComponent<eng::Label>()->text, "123");
  EXPECT_FLOAT_EQ(field->caretWidth, 6);
}

}  // namespace
