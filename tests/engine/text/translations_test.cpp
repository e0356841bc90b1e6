// The English table and the texts shown through it: a text's own entry, its pattern with numbers
// put back, a context's own reading, what falls back to the Chinese, and labels and world texts
// that show the language in use from the next frame they draw.
#include "engine/text/translations.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/text/text_renderer.h"
#include "engine/ui/label.h"
#include "tests/support/test_engine.h"

namespace {

namespace fs = std::filesystem;
using eng::Language;
using eng::TextTable;

// Shows the three kinds of key: a plain text, a pattern with {} where a number stands, and a text
// behind a context and a bar. 关卡 is there both plain and for home, so a test can tell which
// reading was picked.
TextTable SmallTable() {
  TextTable table;
  table.Add("开始", "Play");
  table.Add("关卡 {}", "Level {}");
  table.Add("关卡", "Level");
  table.Add("home|关卡", "Levels");
  table.Add("第 {} 关，共 {} 关", "{} of {}");
  table.Add("还剩 {} 秒", "{} s left");
  return table;
}

// "关卡 7" in home has no entry under that context, so the lookup goes on to the plain pattern "关卡
// {}", takes 7 out and puts it into "Level {}". One {} stands for one number, so "关卡 7 8" finds
// nothing; std::nullopt is how a miss is told apart from a translation.
TEST(TextTable, FindsATextItsPatternOrItsContext) {
  struct Case {
    const char* text;
    const char* context;
    std::optional<std::string> shown;
  };
  const std::vector<Case> cases{
      {"开始", "", "Play"},
      {"关卡 7", "", "Level 7"},
      {"关卡 1234", "", "Level 1234"},
      {"第 3 关，共 50 关", "", "3 of 50"},        // the numbers keep their order
      {"关卡", "", "Level"},
      {"关卡", "home", "Levels"},                  // the context's own reading first
      {"关卡 7", "home", "Level 7"},               // else the plain one
      {"开始", "nowhere", "Play"},
      {"关卡 ", "", std::nullopt},                  // no number: not the pattern
      {"关卡 7 8", "", std::nullopt},
      {"结束", "", std::nullopt},
  };
  const TextTable table = SmallTable();
  for (const Case& c : cases) EXPECT_EQ(table.Find(c.text, c.context), c.shown) << c.text << " in " << c.context;
}

TEST(TextTable, ReadsAJsonObjectOfStringsWithComments) {
  // The process id keeps test runs going on at the same time out of each other's directory.
  const fs::path dir = fs::temp_directory_path() / ("text_table_" + std::to_string(getpid()));
  fs::create_directories(dir);
  struct Case {
    const char* contents;
    bool reads;
  };
  // The failing contents are a value that is not a string, an array at the top level, and an
  // object that breaks off. The one that reads has both kinds of comment in it.
  for (const Case& c : {Case{"// English\n{ \"开始\": \"Play\", /* a note */ \"关卡 {}\": \"Level {}\" }", true},
                        Case{"{ \"开始\": 3 }", false}, Case{"[\"开始\"]", false}, Case{"{ \"开始\": ", false}}) {
    // The stream is a temporary that closes at the end of this statement, so the contents are on
    // disk before Read opens the file.
    std::ofstream(dir / "en.json", std::ios::trunc) << c.contents;
    std::string error;
    const std::optional<TextTable> table = TextTable::Read(dir / "en.json", error);
    EXPECT_EQ(table.has_value(), c.reads) << c.contents;
    // Looking up a number proves that the pattern entry was loaded, not merely that the file
    // parsed.
    if (table) EXPECT_EQ(table->Find("关卡 3"), "Level 3");
    else EXPECT_FALSE(error.empty());
  }
  std::string error;
  EXPECT_FALSE(TextTable::Read(dir / "missing.json", error));
  // The checks above are EXPECTs, which do not leave the test when they fail, so the directory is
  // removed either way.
  fs::remove_all(dir);
}

TEST(Translations, ShowsChineseUntilEnglishIsChosenAndFallsBackWhereTheTableHasNothing) {
  // This reads the game's own content, so the expectations below depend on its entries for 开始 and
  // for 关卡 with a number.
  eng::Translations texts(TRICKSTER_CONTENT_DIR);
  EXPECT_EQ(texts.Current(), Language::Chinese);
  EXPECT_EQ(texts.Shown("开始"), "开始");
  std::vector<Language> heard;
  texts.SetListener([&](Language l) { heard.push_back(l); });
  // Only the difference is compared, so the test does not depend on where the count starts.
  const int before = texts.Generation();
  texts.SetLanguage(Language::English);
  EXPECT_EQ(texts.Generation(), before + 1);
  EXPECT_EQ(texts.Shown("开始"), "Play");
  EXPECT_EQ(texts.Shown("关卡 12"), "Level 12");
  EXPECT_EQ(texts.Shown("120"), "120") << "no Chinese: shown as it is";
  // Capturing starts just before the two lookups of the same missing text, which must leave a
  // single line between them.
  eng::log::Capture capture;
  EXPECT_EQ(texts.Shown("没有这个"), "没有这个");
  EXPECT_EQ(texts.Shown("没有这个"), "没有这个");
  EXPECT_EQ(std::count_if(capture.Lines().begin(), capture.Lines().end(),
                          [](const std::string& l) { return l.find("no English text for \"没有这个\"") != std::string::npos; }),
            1)
      << "a missing text is logged once";
  // English is already in use here, so the listener must stay silent and heard must still hold one
  // entry.
  texts.SetLanguage(Language::English);
  EXPECT_EQ(heard, std::vector<Language>{Language::English}) << "choosing the language in use changes nothing";
  texts.SetLanguage(Language::Chinese);
  EXPECT_EQ(texts.Shown("开始"), "开始");
}

TEST(Translations, WithoutItsTableEnglishShowsTheChinese) {
  // Made before the Translations, so the message is caught whether the table is read on
  // construction or when English is chosen.
  eng::log::Capture capture;
  eng::Translations texts(fs::temp_directory_path() / ("no_content_" + std::to_string(getpid())));
  texts.SetLanguage(Language::English);
  EXPECT_EQ(texts.Shown("开始"), "开始");
  EXPECT_TRUE(capture.Contains("the English table cannot be read"));
}

TEST(Translations, LanguageCodesReadBothWays) {
  // The round trip shows that the two functions agree with each other; the exact codes are pinned
  // below, since a change to both at once would pass here.
  for (Language l : {Language::Chinese, Language::English}) EXPECT_EQ(eng::ParseLanguage(eng::LanguageCode(l)), l);
  EXPECT_EQ(eng::LanguageCode(Language::Chinese), "zh");
  EXPECT_EQ(eng::LanguageCode(Language::English), "en");
  // Codes must match exactly: capitals, a region suffix or an empty string give no language.
  for (const char* bad : {"", "EN", "fr", "zh_CN"}) EXPECT_FALSE(eng::ParseLanguage(bad)) << bad;
}

TEST(Translations, ChineseTextIsFound) {
  // One Chinese character among digits or emoji is enough, and so is a lone 「.
  for (const char* text : {"开始", "🔊  音效", "关卡 7", "加载中…", "喜欢这个游戏吗？", "「"}) EXPECT_TRUE(eng::HasChineseText(text)) << text;
  // Emoji, signs such as × and size markup do not count as Chinese.
  for (const char* text : {"", "Lv.12", "+25", "×", "English", "🌐", "UNLOCK AT\n<size=60>Lv.3</size>"})
    EXPECT_FALSE(eng::HasChineseText(text)) << text;
}

// A label and a world text keep their Chinese text and show the language in use, switched while
// they are up, on the next frame; a label marked not to translate keeps its text in both.
TEST(Translations, LabelsAndWorldTextsShowTheLanguageInUse) {
  testing_support::TestEngine engine;
  auto* label = engine->CreateObject("Label")->AddComponent<eng::Label>();
  label->text = "关卡 7";
  auto* home = engine->CreateObject("Home")->AddComponent<eng::Label>();
  home->text = "关卡";
  // The same text as the world text's, told apart only by its context: Levels here, Level there.
  home->context = "home";
  auto* name = engine->CreateObject("Name")->AddComponent<eng::Label>();
  name->text = "中文";
  name->translate = false;
  auto* world = engine->CreateObject("World")->AddComponent<eng::TextRenderer>();
  world->text = "关卡";
  // One frame passes in Chinese first, so the switch below happens to components already in use.
  engine.Step();
  EXPECT_EQ(label->ShownText(), "关卡 7");
  EXPECT_EQ(home->ShownText(), "关卡");
  EXPECT_EQ(world->ShownText(), "关卡");

  // No frame is stepped between the switch and the checks, so ShownText has to follow the language
  // at the moment it is asked.
  engine->GetTranslations().SetLanguage(Language::English);
  EXPECT_EQ(label->ShownText(), "Level 7");
  EXPECT_EQ(home->ShownText(), "Levels");
  EXPECT_EQ(name->ShownText(), "中文");
  EXPECT_EQ(world->ShownText(), "Level");
  // Changing the text while English is in use must give a new translation and not the one found
  // for 关卡 7.
  label->text = "关卡 8";
  EXPECT_EQ(label->ShownText(), "Level 8");
  EXPECT_EQ(label->text, "关卡 8") << "the text itself stays Chinese";

  engine->GetTranslations().SetLanguage(Language::Chinese);
  EXPECT_EQ(label->ShownText(), "关卡 8");
  EXPECT_EQ(home->ShownText(), "关卡");
}

}  // namespace
