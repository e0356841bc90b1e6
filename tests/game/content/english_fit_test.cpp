// Every label of the interface, of our advertisement network and of the desktop's help fits its place in English as it
// does in Chinese: laid out in each language at its rectangle's width, the English text is no
// wider and no taller than the rectangle, or than the Chinese text where that already passes it.
// Numbers a text is given by code are tried at two digits too ("关卡 88").
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/scene/templates.h"
#include "engine/storage/prefs.h"
#include "engine/text/translations.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "game/ui/level_title.h"
#include "tests/game/support/game_test.h"
#include "tests/support/test_engine.h"

namespace {

using eng::Language;

std::string WithTwoDigitNumbers(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size();) {
    if (text[i] >= '0' && text[i] <= '9') {
      while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
      out += "88";
    } else {
      out += text[i++];
    }
  }
  return out;
}

class EnglishFit : public testing_support::GameTest {
 protected:
  EnglishFit() { engine->SetPrefs(eng::PrefStore::InMemory()); }

  // Lays out LABEL's text in both languages at its rectangle and checks the English one.
  void Check(eng::Label& label, const std::string& where) {
    const eng::Rect rect = label.GetPlacement().rect;
    eng::Translations& texts = engine->GetTranslations();
    texts.SetLanguage(Language::Chinese);
    const eng::Vec2 chinese = label.PreferredSize(rect.w);
    texts.SetLanguage(Language::English);
    const eng::Vec2 english = label.PreferredSize(rect.w);
    const std::string shown = label.ShownText();
    texts.SetLanguage(Language::Chinese);
    constexpr float kSlack = 1;
    EXPECT_LE(english.x, std::max(rect.w, chinese.x) + kSlack)
        << where << ": \"" << shown << "\" is " << english.x << " wide in a place " << rect.w << " wide";
    EXPECT_LE(english.y, std::max(rect.h, chinese.y) + kSlack)
        << where << ": \"" << shown << "\" is " << english.y << " tall in a place " << rect.h << " tall";
  }

  testing_support::TestEngine engine;
};

TEST_F(EnglishFit, EveryLabelFitsItsPlaceInEnglish) {
  std::vector<std::string> paths;
  for (const char* folder : {"UI", "Ads", "Desktop"}) {
    const std::vector<std::string> more = engine->GetTemplates().TemplatePaths(folder);
    paths.insert(paths.end(), more.begin(), more.end());
  }
  ASSERT_GT(paths.size(), 10u);
  int checked = 0;
  for (const std::string& path : paths) {
    eng::GameObject* canvas = engine->CreateObject("Canvas");
    canvas->AddComponent<eng::Canvas>();
    eng::GameObject* root = engine->Instantiate(path, canvas);
    engine.Step();
    // The in-game bar's title is written by the code.
    if (path == "UI/InGame")
      if (eng::GameObject* title = root->Find("Top/Level")) title->GetComponent<eng::Label>()->text = game::LevelTitle(88);
    for (eng::Label* label : engine->FindObjectsOfType<eng::Label>()) {
      if (!eng::HasChineseText(label->text) || !label->translate) continue;
      const std::string where = path + ": " + label->Object().Name();
      Check(*label, where);
      ++checked;
      if (label->text != WithTwoDigitNumbers(label->text)) {
        const std::string written = label->text;
        label->text = WithTwoDigitNumbers(written);
        Check(*label, where);
        label->text = written;
      }
    }
    engine->Destroy(canvas);
    engine.Step();
  }
  EXPECT_GT(checked, 40);
}

}  // namespace
