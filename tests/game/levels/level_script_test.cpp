// The pieces every level script shares: the required-reference check and its log line, the
// one-time guard, and the single pass of a level.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "game/levels/framework/level_script.h"
#include "tests/game/support/level_play.h"
#include "tests/game/support/game_test.h"

namespace {

using game::level_script::Found;
using testing_support::LevelPlay;
using LevelScriptTest = testing_support::GameTest;

// Each case keeps its call to Found in a lambda, so the check runs inside the loop, once that
// case's log capture exists. An entry with a name is logged when its reference is empty, and an
// entry without one is quiet.
TEST_F(LevelScriptTest, OnlyTheFirstMissingReferenceIsLoggedAndQuietOnesAreNot) {
  LevelPlay s;
  const eng::Ref<eng::GameObject> there(s.Point("There", {0, 0})), missing;
  struct Case {
    const char* what;
    // What Found must return; one empty reference, named or quiet, is enough for false.
    bool found;
    // Text expected in each "not found" line, in order. In the second case Pos and Star are both
    // empty, yet only "Pos not found" is listed, because the check stops at the first.
    std::vector<std::string> lines;
    std::function<bool()> check;
  };
  const Case cases[] = {
      {"all there", true, {}, [&] { return Found({{"Pos", there}, {there}}); }},
      {"the first missing one", false, {"Pos not found"},
       [&] { return Found({{"Smile", there}, {"Pos", missing}, {"Star", missing}}); }},
      {"a quiet one stops the frame without a line", false, {}, [&] { return Found({{"Pos", there}, {missing}, {"Star", missing}}); }},
      {"the logged name is the one given", false, {"Smile tranform not found"}, [&] { return Found({{"Smile tranform", missing}}); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    eng::log::Capture log;
    EXPECT_EQ(c.check(), c.found);
    std::vector<std::string> notFound;
    // Other log output is left out, so the count below covers just the missing-reference lines.
    for (const std::string& line : log.Lines())
      if (line.find("not found") != std::string::npos) notFound.push_back(line);
    // Must be an ASSERT: the next loop indexes notFound by the positions of c.lines and would read
    // past its end if a line were lacking.
    ASSERT_EQ(notFound.size(), c.lines.size());
    for (size_t i = 0; i < c.lines.size(); ++i) EXPECT_NE(notFound[i].find(c.lines[i]), std::string::npos) << notFound[i];
  }
}

// The flag belongs to the caller and is changed through the call, so the same variable has to be
// passed each time for the guard to hold.
TEST_F(LevelScriptTest, FirstTimeIsTrueOnceAndSetsItsFlag) {
  bool done = false;
  EXPECT_TRUE(game::level_script::FirstTime(done));
  EXPECT_TRUE(done);
  EXPECT_FALSE(game::level_script::FirstTime(done));
  EXPECT_TRUE(done);
}

TEST_F(LevelScriptTest, PassOncePassesTheLevelWithItsObjectOnlyOnce) {
  LevelPlay s;
  eng::GameObject* found = s.Box("Found", {1, 1, 0});
  bool won = false;
  game::level_script::PassOnce(won, found, nullptr);
  EXPECT_TRUE(won);
  EXPECT_EQ(s.sfx.Count("found"), 1);
  // Stops the test here if there is no ring, since the next line dereferences it.
  ASSERT_TRUE(s.targets->Circle_1);
  EXPECT_EQ(found->Parent(), s.targets->Circle_1.Get()) << "the ring took the found object";
  // Won is already true from the first call, and that alone has to keep the sound count at 1.
  game::level_script::PassOnce(won, found, nullptr);
  EXPECT_EQ(s.sfx.Count("found"), 1) << "a second call does nothing";
}

}  // namespace
