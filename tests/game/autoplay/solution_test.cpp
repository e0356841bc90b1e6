// Solution files: every kind of step, targets, defaults, and the errors an author sees.
#include <gtest/gtest.h>

#include "game/autoplay/solution.h"
#include "tests/game/support/game_test.h"

namespace {

using game::autoplay::ParseSolution;
using game::autoplay::Step;

using SolutionTest = testing_support::GameTest;

TEST_F(SolutionTest, ReadsEveryKindOfStepWithItsDefaults) {
  std::string error;
  // The checks below go by position in this list, counted from 0, so a step added anywhere but at
  // the end shifts them.
  auto solution = ParseSolution(R"({
    // Comments are allowed.
    "timeLimit": 12, "settle": 0.2,
    "steps": [
      { "do": "tap", "at": "Star" },
      { "do": "drag", "from": "Smile", "to": { "object": "Star/Pos", "offset": [0, -1.5] }, "seconds": 0.8 },
      { "do": "moveTo", "at": [1.5, -2], "finger": 1 },
      { "do": "twoFingerHold", "at": ["A", [0, 1]], "seconds": 2 },
      { "do": "pinch", "at": "Photo", "spread": false },
      { "do": "tilt", "direction": "left" },
      { "do": "tilt", "direction": [0.1, 0.2, 0.3], "seconds": 0.5 },
      { "do": "scratch", "at": "Card", "size": [3, 2] },
      { "do": "shake" }, { "do": "hold", "at": "Fire" }, { "do": "wait" }, { "do": "waitFor", "at": "Bill" },
      { "do": "press", "at": "Lid" }, { "do": "release" }, { "do": "doubleTap", "at": "Cat" }
    ] })",
                                error);
  ASSERT_TRUE(solution) << error;
  EXPECT_FLOAT_EQ(solution->timeLimit, 12);
  EXPECT_FLOAT_EQ(solution->settle, 0.2f);
  const std::vector<Step>& s = solution->steps;
  // Stops the test before the indexing below could run past the end.
  ASSERT_EQ(s.size(), 15u);
  EXPECT_EQ(s[0].kind, Step::Kind::Tap);
  EXPECT_EQ(s[0].at[0].object, "Star");
  // A drag's "from" and "to" become at[0] and at[1], the same list that "at" fills for other
  // kinds.
  EXPECT_EQ(s[1].at[1].object, "Star/Pos");
  EXPECT_FLOAT_EQ(s[1].at[1].offset.y, -1.5f);
  EXPECT_FLOAT_EQ(s[1].seconds, 0.8f);
  // An empty object is how a step tells a point from a named target.
  EXPECT_TRUE(s[2].at[0].object.empty());
  EXPECT_FLOAT_EQ(s[2].at[0].point.x, 1.5f);
  EXPECT_EQ(s[2].finger, 1);
  EXPECT_FLOAT_EQ(s[2].seconds, 0.5f) << "moves take half a second unless told";
  EXPECT_EQ(s[3].at[0].object, "A");
  EXPECT_FLOAT_EQ(s[3].at[1].point.y, 1);
  EXPECT_FALSE(s[4].spread);
  // A named direction is turned into a reading in g by the parser, so the gesture gets a vector
  // either way.
  EXPECT_FLOAT_EQ(s[5].tilt.x, -0.8f);
  EXPECT_FLOAT_EQ(s[6].tilt.z, 0.3f);
  // The size is optional and has to be there before it is dereferenced.
  ASSERT_TRUE(s[7].size);
  EXPECT_FLOAT_EQ(s[7].size->x, 3);
  EXPECT_FLOAT_EQ(s[8].seconds, 1) << "a shake lasts a second unless told";
  // The bare wait, which also lasts a second by default.
  EXPECT_FLOAT_EQ(s[10].seconds, 1);
  EXPECT_EQ(s[11].kind, Step::Kind::WaitFor);
}

TEST_F(SolutionTest, ErrorsNameTheStepAndTheProblem) {
  struct Case {
    const char* text;
    const char* error;
  };
  // Messages are compared whole, so a change of wording has to be made here too. Steps count from
  // 1, as an author would: the bad "tapp" is at index 1 and is reported as step 2. Misspelt keys
  // such as "timelimit" and "offsett" are refused, since ignoring them would quietly leave the
  // default in force.
  const Case cases[] = {
      {R"({ "steps": [ { "do": "tap", "at": "A" }, { "do": "tapp", "at": "A" } ] })", "step 2: unknown kind \"tapp\""},
      {R"({ "steps": [ { "do": "tap" } ] })", "step 1: \"tap\" needs \"at\""},
      {R"({ "steps": [ { "do": "wait", "at": "A" } ] })", "step 1: \"wait\" takes no \"at\""},
      {R"({ "steps": [ { "do": "wait", "seconds": -1 } ] })", "step 1: \"seconds\" may not be negative"},
      {R"({ "steps": [ { "do": "tilt" } ] })", "step 1: \"tilt\" needs \"direction\""},
      {R"({ "steps": [ { "do": "tilt", "direction": "down" } ] })", "step 1: \"direction\" is \"left\", \"right\", \"upsideDown\" or [x, y, z] in g, found \"down\""},
      {R"({ "steps": [ { "do": "tap", "at": { "object": "A", "offsett": [0, 1] } } ] })", "step 1: a target has \"object\" and \"offset\", not \"offsett\""},
      {R"({ "steps": [ { "do": "twoFingerHold", "at": "A" } ] })", "step 1: \"twoFingerHold\" needs \"at\": [target, target]"},
      {R"({ "steps": [ { "do": "waitFor", "at": [1, 2] } ] })", "step 1: \"waitFor\" waits for an object"},
      {R"({ "steps": [ { "do": "press", "at": "A", "finger": -1 } ] })", "step 1: \"finger\" is 0, 1, ..."},
      {R"({ "timelimit": 3, "steps": [] })", "unknown key \"timelimit\""},
      {R"({ "step": [] })", "a solution is {\"steps\": [...]}"},
  };
  for (const Case& c : cases) {
    // New for each case, so a message left from the one before cannot pass for this one's.
    std::string error;
    EXPECT_FALSE(ParseSolution(c.text, error)) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
  }
  std::string error;
  EXPECT_FALSE(ParseSolution("{ \"steps\": [ ", error));
  // Only the prefix is fixed; the rest describes the JSON error and may change without failing the
  // test.
  EXPECT_EQ(error.rfind("bad JSON: ", 0), 0u) << error;
}

}  // namespace
