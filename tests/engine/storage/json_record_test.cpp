// JSON records: fields written in declaration order, nested records, tolerant reading, and text
// that is not a JSON object left unread.
#include "engine/storage/json_record.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace {

// Drives ToJson and FromJsonOverwrite over records declared here through ENG_JSON_RECORD.
// GameStats is the small record, used for exact output, logging and rejected text, while Profile
// nests Options and Skin and adds vectors, a double and a 64-bit integer. FromJsonOverwrite fills
// an existing record, so the values it held beforehand matter: a field that is absent or unusable
// keeps them. Its result only tells whether the text was a JSON object, not whether every field
// was taken.
struct GameStats {
  int Coin = 0;
  std::vector<int> Levels;
  std::string LastLogin;
};
ENG_JSON_RECORD(GameStats, Coin, Levels, LastLogin)

struct Options {
  bool Sound = true;
  float Volume = 0.5f;
  // Compares Volume exactly, so the round trips through Profile allow no rounding.
  bool operator==(const Options&) const = default;
};
ENG_JSON_RECORD(Options, Sound, Volume)

struct Skin {
  std::string Id;
  bool Owned = false;
  bool operator==(const Skin&) const = default;
};
ENG_JSON_RECORD(Skin, Id, Owned)

// Fields out of alphabetical order, so that sorted output would show.
struct Profile {
  // Defaults such as 2, "ann" and {1, 2} differ from zero and empty, so a field that was wrongly
  // reset shows up as a difference from a kept one.
  int Version = 2;
  std::string Name = "ann";
  double Playtime = 0;
  Options Settings;
  std::vector<Skin> Skins;
  std::vector<std::string> Tags;
  std::vector<double> Times;
  bool Tutorial = false;
  std::int64_t Moves = 0;
  std::vector<int> Levels{1, 2};
  bool operator==(const Profile&) const = default;
};
ENG_JSON_RECORD(Profile, Version, Name, Playtime, Settings, Skins, Tags, Times, Tutorial, Moves, Levels)

TEST(JsonRecord, WritesFieldsInDeclarationOrder) {
  GameStats stats;
  EXPECT_EQ(eng::ToJson(stats), R"({"Coin":0,"Levels":[],"LastLogin":""})");
  stats = {12, {3, 1, 2}, "2024-05-01"};
  EXPECT_EQ(eng::ToJson(stats), R"({"Coin":12,"Levels":[3,1,2],"LastLogin":"2024-05-01"})");
}

TEST(JsonRecord, NestedRecordsAndEveryFieldTypeRoundTrip) {
  Profile p;
  p.Version = -7;
  p.Name = "Zoë \"quoted\"";
  p.Playtime = 1234.5;
  p.Settings = {false, 0.25f};
  p.Skins = {{"cat", true}, {"dog", false}};
  p.Tags = {"a", ""};
  p.Times = {0.5, -2};
  p.Tutorial = true;
  // Too large for 32 bits, so a detour through int would change it.
  p.Moves = 9'000'000'000;
  // A fresh Profile holds {1, 2} here, so back only equals p if reading the empty array clears the
  // vector.
  p.Levels = {};
  const std::string text = eng::ToJson(p);
  // A whole number in a double field keeps its decimal point: -2 comes out as -2.0, while the
  // integer fields have none.
  EXPECT_EQ(text,
            R"({"Version":-7,"Name":"Zoë \"quoted\"","Playtime":1234.5,"Settings":{"Sound":false,"Volume":0.25},)"
            R"("Skins":[{"Id":"cat","Owned":true},{"Id":"dog","Owned":false}],"Tags":["a",""],"Times":[0.5,-2.0],)"
            R"("Tutorial":true,"Moves":9000000000,"Levels":[]})");
  Profile back;
  ASSERT_TRUE(eng::FromJsonOverwrite(text, back));
  EXPECT_EQ(back, p);
}

TEST(JsonRecord, FloatsAreWrittenShortAndReadBackExactly) {
  for (float v : {0.1f, 0.8f, 1.0f / 3.0f, 1e-7f, 3.4e38f, -2.5f}) {
    SCOPED_TRACE(v);
    Options o{true, v};
    const std::string text = eng::ToJson(o);
    // Fifteen characters hold the longest float needed: a sign, nine digits, a point and an
    // exponent such as e-07. A float widened to double first would break this, as 0.1f would
    // become 0.10000000149011612, which is 19 characters.
    EXPECT_LE(text.size(), std::strlen(R"({"Sound":true,"Volume":})") + 15) << text;
    Options back;
    ASSERT_TRUE(eng::FromJsonOverwrite(text, back));
    EXPECT_EQ(back.Volume, v) << text;
  }
  EXPECT_EQ(eng::ToJson(Options{true, 0.1f}), R"({"Sound":true,"Volume":0.1})");
}

TEST(JsonRecord, ReadingIsTolerant) {
  struct Case {
    const char* json;
    std::function<void(Profile&)> expectedChange;  // applied to a default Profile
  };
  const auto unchanged = [](Profile&) {};
  // Numbers must fit the field they go to. 3000000000 is above the int limit of 2147483647, so
  // Version stays 2, while the 64-bit Moves accepts -3000000000. 1e300 is a valid double but no
  // float, so Volume stays 0.5.
  const std::vector<Case> cases{
      {R"({})", unchanged},
      {R"({"Version":9})", [](Profile& p) { p.Version = 9; }},
      {R"({"Unknown":1,"Version":9,"Extra":{"a":[1]}})", [](Profile& p) { p.Version = 9; }},
      // A field of the wrong type keeps its value, and the fields after it are still read.
      {R"({"Version":"9","Name":"bob"})", [](Profile& p) { p.Name = "bob"; }},
      {R"({"Version":9.5})", unchanged},
      {R"({"Version":true})", unchanged},
      {R"({"Version":null})", unchanged},
      {R"({"Version":3000000000})", unchanged},
      {R"({"Version":-3000000000})", unchanged},
      {R"({"Moves":-3000000000})", [](Profile& p) { p.Moves = -3'000'000'000; }},
      {R"({"Name":5})", unchanged},
      {R"({"Tutorial":1})", unchanged},
      {R"({"Playtime":7})", [](Profile& p) { p.Playtime = 7; }},
      {R"({"Settings":{"Volume":1e300}})", unchanged},
      // Vectors are replaced, not appended to, and read whole or not at all.
      {R"({"Levels":[7,8]})", [](Profile& p) { p.Levels = {7, 8}; }},
      {R"({"Levels":[]})", [](Profile& p) { p.Levels = {}; }},
      {R"({"Levels":[7,"8",9]})", unchanged},
      {R"({"Levels":7})", unchanged},
      // Nested records are read field by field.
      {R"({"Settings":{"Volume":0.25}})", [](Profile& p) { p.Settings.Volume = 0.25f; }},
      {R"({"Settings":{"Sound":"no","Volume":0.25}})", [](Profile& p) { p.Settings.Volume = 0.25f; }},
      {R"({"Settings":5})", unchanged},
      {R"({"Skins":[{"Id":"cat"},{"Id":"dog","Owned":true}]})", [](Profile& p) { p.Skins = {{"cat", false}, {"dog", true}}; }},
      {R"({"Skins":[{"Id":"cat"},3]})", unchanged},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    Profile read;
    // Skipped fields do not make the read fail, so each case expects true, even those where
    // nothing changes.
    EXPECT_TRUE(eng::FromJsonOverwrite(c.json, read));
    Profile expected;
    c.expectedChange(expected);
    // Comparing whole records also catches a change to a field that the case does not mention.
    EXPECT_EQ(read, expected) << eng::ToJson(read);
  }
}

TEST(JsonRecord, SkippedFieldIsNamedInTheLog) {
  eng::log::Capture log;
  GameStats stats;
  ASSERT_TRUE(eng::FromJsonOverwrite(R"({"LastLogin":42})", stats));
  EXPECT_TRUE(log.Contains("LastLogin"));
}

TEST(JsonRecord, TextThatIsNotAJsonObjectIsRejectedAndTheRecordKept) {
  // The list mixes broken syntax, such as a cut-off object and a trailing comma, with valid JSON
  // whose top level is something other than an object.
  for (const char* text : {"", "not json", R"({"Coin":)", R"({"Coin":1,})", "[1,2]", "42", R"("text")", "null", "true"}) {
    SCOPED_TRACE(text);
    // The values differ from the defaults, so a record that was cleared before the parse failed
    // would be noticed. {"Coin":1,} would also show a 1 if fields were stored while parsing.
    GameStats stats{5, {1}, "x"};
    EXPECT_FALSE(eng::FromJsonOverwrite(text, stats));
    EXPECT_EQ(stats.Coin, 5);
    EXPECT_EQ(stats.Levels, std::vector<int>{1});
    EXPECT_EQ(stats.LastLogin, "x");
  }
}

TEST(JsonRecord, InvalidUtf8InAStringIsWrittenAsAReplacementCharacter) {
  GameStats stats{1, {}, "ok\xff"};
  std::string text;
  ASSERT_NO_THROW(text = eng::ToJson(stats));
  GameStats back;
  ASSERT_TRUE(eng::FromJsonOverwrite(text, back));
  // These three bytes are U+FFFD in UTF-8. The replacement happens on writing and is final: the
  // original \xff does not come back.
  EXPECT_EQ(back.LastLogin, "ok\xEF\xBF\xBD");
}

}  // namespace
