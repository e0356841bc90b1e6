#pragma once
// The base of every game test: it starts from the state of a fresh process and leaves one behind
// (game::ResetProcessState), so no instance, static, region, test mode or stand-in carries over
// from one test to the next. The reset runs in the constructor and the destructor, not in SetUp
// and TearDown, so that stand-ins a fixture holds as members, which register themselves when
// constructed, come after the first reset and are gone before the last.
#include <gtest/gtest.h>

#include "game/core/process_state.h"

namespace testing_support {

class GameTest : public ::testing::Test {
 protected:
  GameTest() { game::ResetProcessState(); }
  ~GameTest() override { game::ResetProcessState(); }
};

template <class Param>
class GameTestWithParam : public GameTest, public ::testing::WithParamInterface<Param> {};

}  // namespace testing_support
