// Broken templates: each error names the file and the object path, and a failed instantiation
// leaves nothing in the scene and wakes nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/scene/loader_probes.h"

namespace loader_test {
namespace {

struct BrokenTemplate {
  const char* path;                     // under tests/data/templates/
  std::vector<std::string> fragments;   // each must appear in the message
};

void PrintTo(const BrokenTemplate& c, std::ostream* os) { *os << c.path; }

class TemplateErrors : public LoaderTest, public ::testing::WithParamInterface<BrokenTemplate> {};

TEST_P(TemplateErrors, NameFileAndObjectAndLeaveNothingBehind) {
  eng::GameObject* host = engine->CreateObject("Host");
  const size_t rootsBefore = engine->ActiveScene().Roots().size();

  const std::string message = LoadError(GetParam().path, host);
  for (const std::string& fragment : GetParam().fragments) EXPECT_NE(message.find(fragment), std::string::npos) << message;

  EXPECT_TRUE(host->Children().empty());
  EXPECT_EQ(engine->ActiveScene().Roots().size(), rootsBefore);
  EXPECT_EQ(LoaderProbe::awakened, 0);
  EXPECT_TRUE(engine->FindObjectsOfType<LoaderProbe>().empty());
}

const std::string kLevel = "templates/errors/";

INSTANTIATE_TEST_SUITE_P(
    Loader, TemplateErrors,
    ::testing::Values(
        BrokenTemplate{"errors/UnknownComponent",
                       {kLevel + "UnknownComponent.json: Level_1/Star: unknown component type \"Tapp\""}},
        BrokenTemplate{"errors/UnknownField",
                       {kLevel + "UnknownField.json: Level_1/Star: component \"LoaderProbe\": field \"sped\" is unknown"}},
        BrokenTemplate{"errors/WrongType",
                       {kLevel + "WrongType.json: Level_1/Star: component \"LoaderProbe\": field \"speed\": expected a number"}},
        BrokenTemplate{"errors/WrongTypeInList", {kLevel + "WrongTypeInList.json: Level_1/Star", "field \"targets\": item 1"}},
        BrokenTemplate{"errors/UnresolvedReference",
                       {kLevel + "UnresolvedReference.json: Level_1/Star: component \"LoaderProbe\": field \"target\": "
                                 "no object at \"Panel/Missing\""}},
        BrokenTemplate{"errors/UnresolvedInList", {kLevel + "UnresolvedInList.json: Level_1/Star", "field \"targets\"", "\"Nowhere\""}},
        // Checked before attaching, so the instance wakes only once every reference is known good.
        BrokenTemplate{"errors/UnresolvedSceneReference",
                       {kLevel + "UnresolvedSceneReference.json: Level_1/Star", "no object at \"/Host/Nowhere\""}},
        BrokenTemplate{"errors/ReferenceWithoutComponent",
                       {kLevel + "ReferenceWithoutComponent.json: Level_1/Star", "field \"peer\"", "\"Other\" has no LoaderProbe"}},
        BrokenTemplate{"errors/MissingTemplate",
                       {kLevel + "MissingTemplate.json: Level_1/Nope", "no template file \"templates/errors/Nope.json\""}},
        BrokenTemplate{"errors/MissingTemplateRef",
                       {kLevel + "MissingTemplateRef.json: Level_1/Star", "field \"spawn\"", "\"templates/nope\" not found"}},
        BrokenTemplate{"errors/UnknownObjectKey", {kLevel + "UnknownObjectKey.json: Level_1/Star: unknown key \"postion\""}},
        BrokenTemplate{"errors/BadLayer", {kLevel + "BadLayer.json: Level_1/Star: \"layer\"", "0 to 31"}},
        BrokenTemplate{"errors/UnnamedChild", {kLevel + "UnnamedChild.json: Level_1: an object has no \"name\""}},
        BrokenTemplate{"errors/SlashInName", {kLevel + "SlashInName.json: Level_1: \"name\": \"A/B\""}},
        BrokenTemplate{"errors/BadColour", {kLevel + "BadColour.json: Level_1/Star", "field \"tint\"", "from 0 to 1"}},
        BrokenTemplate{"errors/SetOnPlainObject", {kLevel + "SetOnPlainObject.json: Level_1/Star: unknown key \"set\""}},
        BrokenTemplate{"errors/SetUnknownPath", {kLevel + "SetUnknownPath.json: Level_1/Hand: set \"Fingr\": no such object"}},
        BrokenTemplate{"errors/SetMissingComponent",
                       {kLevel + "SetMissingComponent.json: Level_1/Hand/Finger: set: the object has no \"LoaderMarker\" component"}},
        // An override is reported where it is written, not in the template it changes.
        BrokenTemplate{"errors/SetUnknownField",
                       {kLevel + "SetUnknownField.json: Level_1/Left/Finger/Tip: component \"LoaderMarker\": field \"idd\" is unknown"}},
        // ... and its references start at the root of the file it is written in.
        BrokenTemplate{"errors/SetUnresolvedReference",
                       {kLevel + "SetUnresolvedReference.json: Level_1/Hand", "no object at \"Finger/Tip\""}},
        BrokenTemplate{"errors/BrokenInside",
                       {kLevel + "UnknownField.json: Level_1/Star: component \"LoaderProbe\": field \"sped\" is unknown",
                        "(in " + kLevel + "BrokenInside.json: Level_1/Room/Inner)"}},
        BrokenTemplate{"errors/CycleA",
                       {kLevel + "CycleB.json: CycleB/CycleA",
                        "template cycle: templates/errors/CycleA -> templates/errors/CycleB -> templates/errors/CycleA"}},
        BrokenTemplate{"errors/SelfInstance", {"template cycle: templates/errors/SelfInstance -> templates/errors/SelfInstance"}},
        BrokenTemplate{"errors/EscapingInstance",
                       {kLevel + "EscapingInstance.json: Level_1/Plain", "template \"../templates/build/Plain\"", "inside content/"}},
        BrokenTemplate{"errors/BadJson", {kLevel + "BadJson.json: bad JSON", "line 2"}},
        BrokenTemplate{"errors/BadJsonInside",
                       {kLevel + "BadJson.json: bad JSON", "(in " + kLevel + "BadJsonInside.json: Level_1/BadJson)"}},
        BrokenTemplate{"errors/NotAnObject", {kLevel + "NotAnObject.json: expected an object"}},
        BrokenTemplate{"errors/DoesNotExist", {"no template file \"templates/errors/DoesNotExist.json\""}}));

TEST_F(LoaderTest, FailedRootInstantiationAddsNoSceneRoot) {
  const size_t before = engine->ActiveScene().Roots().size();
  EXPECT_FALSE(LoadError("errors/UnresolvedReference").empty());
  engine.Step();
  EXPECT_EQ(engine->ActiveScene().Roots().size(), before);
  EXPECT_EQ(LoaderProbe::awakened, 0);
}

TEST_F(LoaderTest, AFailureDoesNotSpoilTheNextInstantiation) {
  EXPECT_FALSE(LoadError("errors/MissingTemplate").empty());
  eng::GameObject* star = Load("build/Star");
  ASSERT_NE(star, nullptr);
  EXPECT_EQ(LoaderProbe::awakened, 1);
}

}  // namespace
}  // namespace loader_test
