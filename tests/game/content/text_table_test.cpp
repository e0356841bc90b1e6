// The English table covers every Chinese text the game can show: each text of the content (a
// label's, with its context) and each Chinese string of the game's and the engine's code has its
// entry, so a label added without one fails here rather than showing Chinese to an English
// player. And the table holds only English, each entry with the numbers of its Chinese text, and
// no entry nothing uses.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/text/translations.h"

namespace {

namespace fs = std::filesystem;

const fs::path kContent = TRICKSTER_CONTENT_DIR;
const fs::path kSource = fs::path(TRICKSTER_CONTENT_DIR).parent_path();

// The engine's showcase scene mixes both languages on purpose and is not one of the game's screens.
const fs::path kShowcase = kContent / "scenes" / "Showcase.json";

struct FoundText {
  std::string text;
  std::string context;
  std::string where;
};

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void CollectJson(const nlohmann::json& json, const std::string& where, std::vector<FoundText>& out) {
  if (json.is_object()) {
    const std::string context = json.contains("context") && json["context"].is_string() ? json["context"].get<std::string>() : "";
    const bool translated = !(json.contains("translate") && json["translate"] == false);
    for (const auto& [key, value] : json.items()) {
      if (value.is_string() && key != "context" && translated && eng::HasChineseText(value.get<std::string>()))
        out.push_back({value.get<std::string>(), context, where + " (" + key + ")"});
      else CollectJson(value, where, out);
    }
  } else if (json.is_array()) {
    for (const auto& value : json) CollectJson(value, where, out);
  }
}

std::vector<FoundText> ContentTexts() {
  std::vector<FoundText> out;
  for (const auto& entry : fs::recursive_directory_iterator(kContent)) {
    const fs::path& file = entry.path();
    if (!entry.is_regular_file() || (file.extension() != ".json" && file.extension() != ".jsonc")) continue;
    if (file == kShowcase || file.parent_path() == kContent / "assets" / "text") continue;
    const nlohmann::json json = nlohmann::json::parse(ReadAll(file), nullptr, false, true);
    EXPECT_FALSE(json.is_discarded()) << file;
    CollectJson(json, file.lexically_relative(kSource).string(), out);
  }
  return out;
}

// The string literals of a C++ source, comments skipped (raw strings are read to their end).
std::vector<std::string> StringLiterals(const std::string& code) {
  std::vector<std::string> out;
  for (size_t i = 0; i < code.size();) {
    if (code.compare(i, 2, "//") == 0) {
      i = code.find('\n', i);
      if (i == std::string::npos) break;
    } else if (code.compare(i, 2, "/*") == 0) {
      i = code.find("*/", i + 2);
      if (i == std::string::npos) break;
      i += 2;
    } else if (code[i] == '\'') {
      for (++i; i < code.size() && code[i] != '\''; ++i)
        if (code[i] == '\\') ++i;
      ++i;
    } else if (code.compare(i, 3, "R\"(") == 0) {
      const size_t end = code.find(")\"", i + 3);
      if (end == std::string::npos) break;
      out.push_back(code.substr(i + 3, end - i - 3));
      i = end + 2;
    } else if (code[i] == '"') {
      std::string literal;
      for (++i; i < code.size() && code[i] != '"'; ++i) {
        if (code[i] == '\\' && i + 1 < code.size()) {
          ++i;
          literal += code[i] == 'n' ? '\n' : code[i];
        } else {
          literal += code[i];
        }
      }
      out.push_back(literal);
      ++i;
    } else {
      ++i;
    }
  }
  return out;
}

std::vector<FoundText> CodeTexts() {
  std::vector<FoundText> out;
  for (const char* folder : {"game", "engine"}) {
    for (const auto& entry : fs::recursive_directory_iterator(kSource / folder)) {
      const fs::path& file = entry.path();
      if (!entry.is_regular_file() || (file.extension() != ".cpp" && file.extension() != ".h")) continue;
      // The line breaker's character classes are punctuation, not texts.
      if (file.parent_path() == kSource / "engine" / "text") continue;
      for (const std::string& literal : StringLiterals(ReadAll(file)))
        if (eng::HasChineseText(literal)) out.push_back({literal, "", file.lexically_relative(kSource).string()});
    }
  }
  return out;
}

eng::TextTable English() {
  std::string error;
  std::optional<eng::TextTable> table = eng::TextTable::Read(kContent / eng::TextTable::kEnglishFile, error);
  EXPECT_TRUE(table) << error;
  return table ? std::move(*table) : eng::TextTable{};
}

size_t Numbers(const std::string& text) {
  size_t n = 0;
  for (size_t at = text.find("{}"); at != std::string::npos; at = text.find("{}", at + 2)) ++n;
  return n;
}

TEST(EnglishTable, CoversEveryChineseTextOfTheContentAndTheCode) {
  const eng::TextTable table = English();
  std::vector<FoundText> texts = ContentTexts();
  const std::vector<FoundText> code = CodeTexts();
  texts.insert(texts.end(), code.begin(), code.end());
  ASSERT_GT(texts.size(), 40u) << "the scan found the game's texts";
  for (const FoundText& t : texts)
    EXPECT_TRUE(table.KeyFor(t.text, t.context))
        << "no English for \"" << t.text << "\"" << (t.context.empty() ? "" : " (context " + t.context + ")")
        << " in " << t.where << ": add it to content/" << eng::TextTable::kEnglishFile;
}

TEST(EnglishTable, HoldsEnglishWithTheNumbersOfItsChineseAndNothingUnused) {
  const eng::TextTable table = English();
  std::set<std::string> used;
  std::vector<FoundText> texts = ContentTexts();
  const std::vector<FoundText> code = CodeTexts();
  texts.insert(texts.end(), code.begin(), code.end());
  for (const FoundText& t : texts)
    if (auto key = table.KeyFor(t.text, t.context)) used.insert(*key);
  for (const std::string& key : table.Keys()) {
    const std::string& english = *table.Entry(key);
    EXPECT_FALSE(english.empty()) << key;
    EXPECT_FALSE(eng::HasChineseText(english)) << key << " → " << english;
    EXPECT_EQ(Numbers(english), Numbers(key)) << key << " → " << english;
    EXPECT_TRUE(used.count(key)) << "nothing shows \"" << key << "\" any more";
  }
}

}  // namespace
