#pragma once
// The language the texts are shown in. Every text of the content and the code is written in
// Chinese, the game's own language; English is a table beside it (content/assets/text/en.json)
// from each Chinese text to its English one. Labels and world texts keep their Chinese text and show it
// through the table, so only what the player reads changes: names, keys and saved values never
// do, and a language switched while a screen is up shows on its next frame.
//
// A table key may hold "{}" where the text has a number: "关卡 {}" serves "关卡 7" and "关卡 12",
// and the English "Level {}" gets the numbers back in their order. Where one Chinese text reads
// two ways in English, the text's component names a context and the table's key "CONTEXT|TEXT"
// comes before the plain one ("nav|关卡": "Levels" beside "关卡": "Level").
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace eng {

enum class Language { Chinese, English };

// "zh" or "en", as the command line and the platform's settings write them.
std::string_view LanguageCode(Language language);
std::optional<Language> ParseLanguage(std::string_view code);

// One language's table: Chinese text (or pattern) to the text shown.
class TextTable {
 public:
  static constexpr const char* kEnglishFile = "assets/text/en.json";

  // Reads a table file, a JSON object of strings (comments allowed). Nothing, with ERROR, when it
  // cannot be read or holds anything but strings.
  static std::optional<TextTable> Read(const std::filesystem::path& file, std::string& error);

  void Add(std::string chinese, std::string shown);
  // The text for CHINESE: its own entry, else the entry of its pattern (each run of digits
  // written "{}") with the numbers put back; nothing when neither is there. A CONTEXT's own
  // entries come first.
  std::optional<std::string> Find(std::string_view chinese, std::string_view context = {}) const;
  // The key of the entry that serves CHINESE in CONTEXT: "CONTEXT|TEXT", "CONTEXT|PATTERN", then
  // the text and its pattern without the context.
  std::optional<std::string> KeyFor(std::string_view chinese, std::string_view context = {}) const;
  // Every key, as written in the table.
  std::vector<std::string> Keys() const;
  const std::string* Entry(const std::string& key) const;

 private:
  std::unordered_map<std::string, std::string> entries_;
};

// The texts of one engine: the language in use and its table.
class Translations {
 public:
  explicit Translations(std::filesystem::path contentDir);

  Language Current() const { return language_; }
  // Shows every text in LANGUAGE from the next frame; English reads its table the first time.
  // The listener hears of every change (the platform keeps the choice).
  void SetLanguage(Language language);
  void SetListener(std::function<void(Language)> listener) { listener_ = std::move(listener); }
  // Counts every change, so a label knows its shown text is stale.
  int Generation() const { return generation_; }

  // What the player reads for TEXT: TEXT itself in Chinese, for a text of no Chinese character
  // and when the table has no entry (logged once per text).
  std::string Shown(const std::string& text, const std::string& context = {});

 private:
  std::filesystem::path contentDir_;
  Language language_ = Language::Chinese;
  int generation_ = 0;
  std::optional<TextTable> english_;
  bool englishRead_ = false;
  std::unordered_set<std::string> missing_;
  std::function<void(Language)> listener_;
};

// A text component's shown text, looked up again only when its text or the language changed.
class ShownText {
 public:
  const std::string& Of(const std::string& text, const std::string& context, Translations& translations);

 private:
  std::string source_;
  std::string context_;
  std::string shown_;
  int generation_ = -1;
};

// Whether TEXT holds a CJK character (a text the English table must cover).
bool HasChineseText(std::string_view text);

}  // namespace eng
