/*
 * Chooses the text a player reads, using the Chinese text itself as the key into an English table.
 * A lookup tries the exact text, then a pattern with its digit runs replaced, and puts the numbers
 * back into the entry it finds. The English table is read on the first switch to English, and any
 * text it cannot serve stays as written. Each language change raises a generation count, which the
 * per-component cache compares to know when to look up again.
 */
#include "engine/text/translations.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/text/utf8.h"

namespace eng {

namespace {

constexpr std::string_view kNumber = "{}";

// Only ASCII digits count. No byte of a multi-byte UTF-8 character falls in this range, so text
// can be scanned byte by byte.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// TEXT with each run of digits written "{}", and the runs in order.
std::string Pattern(std::string_view text, std::vector<std::string_view>& numbers) {
  // "3-10" becomes "{}-{}" with the numbers "3" and "10".
  std::string pattern;
  for (size_t i = 0; i < text.size();) {
    if (!IsDigit(text[i])) {
      pattern += text[i++];
      continue;
    }
    const size_t start = i;
    while (i < text.size() && IsDigit(text[i])) ++i;
    // These are views into the caller's text, which must outlive them.
    numbers.push_back(text.substr(start, i - start));
    pattern += kNumber;
  }
  return pattern;
}

// SHOWN with its "{}" filled by NUMBERS in order (a "{}" beyond them stays as written).
std::string Fill(std::string_view shown, const std::vector<std::string_view>& numbers) {
  std::string out;
  size_t next = 0;
  for (size_t i = 0; i < shown.size();) {
    if (next < numbers.size() && shown.substr(i, kNumber.size()) == kNumber) {
      out += numbers[next++];
      i += kNumber.size();
    } else {
      out += shown[i++];
    }
  }
  return out;
}

}  // namespace

std::string_view LanguageCode(Language language) { return language == Language::English ? "en" : "zh"; }

std::optional<Language> ParseLanguage(std::string_view code) {
  if (code == "zh") return Language::Chinese;
  if (code == "en") return Language::English;
  return std::nullopt;
}

bool HasChineseText(std::string_view text) {
  for (size_t at = 0; at < text.size();) {
    const char32_t cp = utf8::Next(text, at);
    // Punctuation and full-width forms count too: "。" (U+3002) is in the first range and "！"
    // (U+FF01) in the last.
    if ((cp >= 0x3000 && cp <= 0x303F) || (cp >= 0x3400 && cp <= 0x4DBF) || (cp >= 0x4E00 && cp <= 0x9FFF) ||
        (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFFEF))
      return true;
  }
  return false;
}

std::optional<TextTable> TextTable::Read(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot open " + file.string();
    return std::nullopt;
  }
  // Parsing without exceptions gives a discarded value on bad JSON, which the object check below
  // turns into an error.
  const nlohmann::json json = nlohmann::json::parse(in, nullptr, false, true);
  if (!json.is_object()) {
    error = file.string() + " is not a JSON object";
    return std::nullopt;
  }
  TextTable table;
  for (const auto& [key, value] : json.items()) {
    if (!value.is_string()) {
      error = file.string() + ": the text of \"" + key + "\" is not a string";
      // One value that is not a string rejects the whole table, so a partly read one is never
      // returned.
      return std::nullopt;
    }
    table.Add(key, value.get<std::string>());
  }
  return table;
}

// Adding a key again replaces its text.
void TextTable::Add(std::string chinese, std::string shown) { entries_[std::move(chinese)] = std::move(shown); }

std::optional<std::string> TextTable::KeyFor(std::string_view chinese, std::string_view context) const {
  std::vector<std::string_view> numbers;
  const std::string pattern = Pattern(chinese, numbers);
  // The context's own reading first; in each, the text's own entry before its pattern's.
  for (std::string_view prefix : {context, std::string_view()}) {
    for (bool usePattern : {false, true}) {
      // Without digits the pattern equals the text, so a second lookup would find nothing new.
      if (usePattern && numbers.empty()) continue;
      std::string key = prefix.empty() ? std::string() : std::string(prefix) + "|";
      key += usePattern ? pattern : std::string(chinese);
      if (entries_.count(key)) return key;
    }
    // With no context both prefixes are empty, and one pass is enough.
    if (context.empty()) break;
  }
  return std::nullopt;
}

std::optional<std::string> TextTable::Find(std::string_view chinese, std::string_view context) const {
  const std::optional<std::string> key = KeyFor(chinese, context);
  if (!key) return std::nullopt;
  const std::string& shown = entries_.at(*key);
  std::vector<std::string_view> numbers;
  const std::string pattern = Pattern(chinese, numbers);
  // The key may carry a context prefix, so its tail tells whether the pattern matched: for "关卡 7",
  // "nav|关卡 {}" ends in the pattern and gets its number, while "关卡 7" is returned unfilled.
  const bool byPattern = !numbers.empty() && key->size() >= pattern.size() &&
                         key->compare(key->size() - pattern.size(), pattern.size(), pattern) == 0;
  return byPattern ? Fill(shown, numbers) : shown;
}

std::vector<std::string> TextTable::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(entries_.size());
  // The order is that of the hash map, so callers cannot rely on it.
  for (const auto& [key, shown] : entries_) keys.push_back(key);
  return keys;
}

// Takes the full key, with any context prefix, and does no pattern matching; null when there is no
// entry.
const std::string* TextTable::Entry(const std::string& key) const {
  auto it = entries_.find(key);
  return it == entries_.end() ? nullptr : &it->second;
}

Translations::Translations(std::filesystem::path contentDir) : contentDir_(std::move(contentDir)) {}

void Translations::SetLanguage(Language language) {
  if (language == language_) return;
  language_ = language;
  ++generation_;
  if (language == Language::English && !englishRead_) {
    // Set before reading, so a table that failed to load is not tried again on later switches.
    englishRead_ = true;
    std::string error;
    english_ = TextTable::Read(contentDir_ / TextTable::kEnglishFile, error);
    if (!english_) log::Error("Texts: the English table cannot be read ({}); texts stay in Chinese", error);
  }
  log::Info("Texts shown in {}", language == Language::English ? "English" : "Chinese");
  // Called last, so the listener already sees the new language, generation and table.
  if (listener_) listener_(language);
}

std::string Translations::Shown(const std::string& text, const std::string& context) {
  if (language_ == Language::Chinese || !english_ || !HasChineseText(text)) return text;
  if (std::optional<std::string> shown = english_->Find(text, context)) return std::move(*shown);
  // The insert succeeds only the first time, so a label asking again does not repeat the message.
  if (missing_.insert(text).second) log::Error("Texts: no English text for \"{}\"", text);
  return text;
}

const std::string& ShownText::Of(const std::string& text, const std::string& context, Translations& translations) {
  // The cached generation starts at -1 and the translations' at 0, so the first call does a lookup
  // even for an empty text.
  if (generation_ != translations.Generation() || text != source_ || context != context_) {
    source_ = text;
    context_ = context;
    shown_ = translations.Shown(text, context);
    generation_ = translations.Generation();
  }
  return shown_;
}

}  // namespace eng
