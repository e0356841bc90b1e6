// Broken templates: each error names the file and the object path, and a failed instantiation
// leaves nothing in the scene and wakes nothing.
#include <gtest/gtest.h>

#include <string>

#include "tests/engine/scene/loader_probes.h"
#include "tests/support/case_name.h"

namespace loader_test {
namespace {

// Instantiates templates that are each broken in one way and checks both the message and the state
// left behind. The parameterised test builds the expected text from where and problem, looks for
// it in what LoadError returns, and then searches the host, the scene roots and the probes for
// remains. The single tests at the end cover what the table does not: the note on where a nested
// file is used, a failure without a parent, and a good load after a bad one. A new kind of error
// needs a JSON file under errors/ and an entry in the table.
struct BrokenTemplate {
  const char* name;     // tests/data/templates/errors/NAME.json
  const char* where;    // "File.json: Object/Path" (files in templates/errors/), or "" for none
  const char* problem;  // what the message says after it
};

// Failure output shows the template's name through this function instead of the raw bytes of the
// struct.
void PrintTo(const BrokenTemplate& c, std::ostream* os) { *os << c.name; }

// LoaderTest is already a GoogleTest fixture, so only the parameter interface is added;
// TestWithParam would bring in the Test base a second time.
class TemplateErrors : public LoaderTest, public ::testing::WithParamInterface<BrokenTemplate> {};

TEST_P(TemplateErrors, NameFileAndObjectAndLeaveNothingBehind) {
  // The name matters: UnresolvedSceneReference looks for "/Host/Nowhere", where the leading slash
  // starts at the scene's roots, so Host must exist for the missing part to be Nowhere.
  eng::GameObject* host = engine->CreateObject("Host");
  // Counted after Host is made, since Host is itself a root.
  const size_t rootsBefore = engine->ActiveScene().Roots().size();

  // If the template loads after all, LoadError records a failure and returns an empty text, so the
  // search below fails as well.
  const std::string message = LoadError("errors/" + std::string(GetParam().name), host);
  const std::string where = GetParam().where;
  // For UnknownObjectKey this gives "templates/errors/UnknownObjectKey.json: Level_1/Star: unknown
  // key "postion"". An empty where leaves the problem alone, as for DoesNotExist, which has no
  // file to name.
  const std::string expected =
      where.empty() ? GetParam().problem : "templates/errors/" + where + ": " + GetParam().problem;
  // A search rather than a comparison, because more may follow the expected text, such as the "(in
  // ...)" note of a nested file.
  EXPECT_NE(message.find(expected), std::string::npos) << message;

  EXPECT_TRUE(host->Children().empty());
  EXPECT_EQ(engine->ActiveScene().Roots().size(), rootsBefore);
  EXPECT_EQ(LoaderProbe::awakened, 0);
  // Finds a probe that was left in the scene without waking, which the wake count would miss.
  EXPECT_TRUE(engine->FindObjectsOfType<LoaderProbe>().empty());
}

// The file in where is the one that holds the mistake, not always the one loaded. BrokenInside
// loads UnknownField inside itself, so the message starts with UnknownField.json and names
// BrokenInside.json only in the note at its end. CycleA loads CycleB, whose child asks for CycleA
// again; the cycle closes there, so CycleB.json is reported with the whole chain. The misspelt
// names in the messages, such as "sped" and "Fingr", must match the JSON files letter for letter.
INSTANTIATE_TEST_SUITE_P(
    Loader, TemplateErrors,
    ::testing::Values(
        BrokenTemplate{"UnknownComponent", "UnknownComponent.json: Level_1/Star", "unknown component type \"Tapp\""},
        BrokenTemplate{"UnknownField", "UnknownField.json: Level_1/Star",
                       "component \"LoaderProbe\": field \"sped\" is unknown"},
        BrokenTemplate{"WrongType", "WrongType.json: Level_1/Star",
                       "component \"LoaderProbe\": field \"speed\": expected a number, found \"fast\""},
        BrokenTemplate{"WrongTypeInList", "WrongTypeInList.json: Level_1/Star",
                       "component \"LoaderProbe\": field \"targets\": item 1: expected an object path"},
        BrokenTemplate{"UnresolvedReference", "UnresolvedReference.json: Level_1/Star",
                       "component \"LoaderProbe\": field \"target\": no object at \"Panel/Missing\""},
        BrokenTemplate{"UnresolvedInList", "UnresolvedInList.json: Level_1/Star",
                       "component \"LoaderProbe\": field \"targets\": no object at \"Nowhere\""},
        // Checked before attaching, so the instance wakes only once every reference is known good.
        BrokenTemplate{"UnresolvedSceneReference", "UnresolvedSceneReference.json: Level_1/Star",
                       "component \"LoaderProbe\": field \"target\": no object at \"/Host/Nowhere\""},
        BrokenTemplate{"ReferenceWithoutComponent", "ReferenceWithoutComponent.json: Level_1/Star",
                       "component \"LoaderProbe\": field \"peer\": "
                       "the object at \"Other\" has no LoaderProbe component"},
        BrokenTemplate{"MissingTemplate", "MissingTemplate.json: Level_1/Nope",
                       "no template file \"templates/errors/Nope.json\""},
        BrokenTemplate{"MissingTemplateRef", "MissingTemplateRef.json: Level_1/Star",
                       "component \"LoaderProbe\": field \"spawn\": template \"templates/nope\" not found"},
        BrokenTemplate{"UnknownObjectKey", "UnknownObjectKey.json: Level_1/Star", "unknown key \"postion\""},
        BrokenTemplate{"BadLayer", "BadLayer.json: Level_1/Star", "\"layer\": expected a whole number from 0 to 31"},
        BrokenTemplate{"UnnamedChild", "UnnamedChild.json: Level_1", "an object has no \"name\""},
        BrokenTemplate{"SlashInName", "SlashInName.json: Level_1", "\"name\": \"A/B\" cannot be used in object paths"},
        BrokenTemplate{"BadColour", "BadColour.json: Level_1/Star",
                       "component \"LoaderProbe\": field \"tint\": colour channels run from 0 to 1"},
        BrokenTemplate{"SetOnPlainObject", "SetOnPlainObject.json: Level_1/Star", "unknown key \"set\""},
        BrokenTemplate{"SetUnknownPath", "SetUnknownPath.json: Level_1/Hand", "set \"Fingr\": no such object"},
        BrokenTemplate{"SetMissingComponent", "SetMissingComponent.json: Level_1/Hand/Finger",
                       "set: the object has no \"LoaderMarker\" component"},
        // An override is reported where it is written, not in the template it changes...
        BrokenTemplate{"SetUnknownField", "SetUnknownField.json: Level_1/Left/Finger/Tip",
                       "component \"LoaderMarker\": field \"idd\" is unknown"},
        // ... and its references start at the root of the file it is written in.
        BrokenTemplate{"SetUnresolvedReference", "SetUnresolvedReference.json: Level_1/Hand",
                       "component \"LoaderProbe\": field \"target\": no object at \"Finger/Tip\""},
        BrokenTemplate{"BrokenInside", "UnknownField.json: Level_1/Star",
                       "component \"LoaderProbe\": field \"sped\" is unknown "
                       "(in templates/errors/BrokenInside.json: Level_1/Room/Inner)"},
        BrokenTemplate{"CycleA", "CycleB.json: CycleB/CycleA",
                       "template cycle: templates/errors/CycleA -> templates/errors/CycleB -> templates/errors/CycleA"},
        BrokenTemplate{"SelfInstance", "SelfInstance.json: SelfInstance",
                       "template cycle: templates/errors/SelfInstance -> templates/errors/SelfInstance"},
        BrokenTemplate{"EscapingInstance", "EscapingInstance.json: Level_1/Plain",
                       "template \"../templates/build/Plain\" must stay inside content/"},
        BrokenTemplate{"BadJson", "BadJson.json", "bad JSON: parse error at line 2"},
        BrokenTemplate{"BadJsonInside", "BadJson.json", "bad JSON: parse error at line 2"},
        // The reader's range error is a content error too, not the game's end.
        BrokenTemplate{"HugeNumber", "HugeNumber.json", "bad JSON: number overflow parsing '1e400'"},
        BrokenTemplate{"NotAnObject", "NotAnObject.json", "expected an object at the top level"},
        BrokenTemplate{"DoesNotExist", "", "no template file \"templates/errors/DoesNotExist.json\""}),
                         testing_support::CaseName());

// The table's BadJsonInside entry checks only the start of this message, which names the broken
// file. This checks the end, which names the object that asked for it.
TEST_F(LoaderTest, AnErrorInANestedFileSaysWhereItIsUsed) {
  const std::string message = LoadError("errors/BadJsonInside");
  EXPECT_NE(message.find("(in templates/errors/BadJsonInside.json: Level_1/BadJson)"), std::string::npos) << message;
}

// With no parent, an instance would become a root of the scene, so remains would show in the root
// count instead of under a host.
TEST_F(LoaderTest, FailedRootInstantiationAddsNoSceneRoot) {
  const size_t before = engine->ActiveScene().Roots().size();
  EXPECT_FALSE(LoadError("errors/UnresolvedReference").empty());
  // The step gives anything left over the chance to join the scene or wake before the counts are
  // compared.
  engine.Step();
  EXPECT_EQ(engine->ActiveScene().Roots().size(), before);
  EXPECT_EQ(LoaderProbe::awakened, 0);
}

// Both loads use the same engine, so state kept from the failed one would disturb the second.
TEST_F(LoaderTest, AFailureDoesNotSpoilTheNextInstantiation) {
  EXPECT_FALSE(LoadError("errors/MissingTemplate").empty());
  eng::GameObject* star = Load("build/Star");
  ASSERT_NE(star, nullptr);
  // Exactly one wake, from Star: a probe left from the failed load would raise the count.
  EXPECT_EQ(LoaderProbe::awakened, 1);
}

}  // namespace
}  // namespace loader_test
