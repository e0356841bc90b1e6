// Template paths: only relative paths inside content/, outside its data folders, name templates.
#include <gtest/gtest.h>

#include <string>

#include "tests/engine/scene/loader_probes.h"

namespace loader_test {
namespace {

struct BadPath {
  std::string path;
  // A fragment that the error message must contain, not the whole message.
  const char* problem;
};

// GoogleTest finds this overload by argument-dependent lookup and shows the path of a failing
// case, where it would otherwise dump the struct's bytes.
void PrintTo(const BadPath& c, std::ostream* os) { *os << '"' << c.path << '"'; }

// LoaderTest already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring a second Test base.
class RejectedPaths : public LoaderTest, public ::testing::WithParamInterface<BadPath> {};

// Several of these name real files, reached by a way out of content/ or into its data folders.
TEST_P(RejectedPaths, NeitherExistNorInstantiate) {
  const std::string& path = GetParam().path;
  EXPECT_FALSE(engine->GetTemplates().Exists(path));
  try {
    engine->Instantiate(path);
    // Reached when Instantiate returns normally. An exception of another type passes the catch
    // below and fails the test as well.
    ADD_FAILURE() << path << " was instantiated";
  } catch (const eng::TemplateError& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find(GetParam().problem), std::string::npos) << message;
    EXPECT_NE(message.find(path), std::string::npos) << message;
  }
  // A refused path must not leave a half-built object at the top of the scene.
  EXPECT_TRUE(engine->ActiveScene().Roots().empty());
}

// The first path leads back to templates/build/Plain, which exists, and is refused all the same:
// the rule applies to the path as written, not to the place it ends at.
INSTANTIATE_TEST_SUITE_P(
    Loader, RejectedPaths,
    ::testing::Values(BadPath{"templates/../templates/build/Plain", "must stay inside content/"},
                      BadPath{"../data/templates/build/Plain", "must stay inside content/"},
                      BadPath{"./templates/build/Plain", "must stay inside content/"},
                      BadPath{std::string(TRICKSTER_TEST_DATA_DIR) + "/templates/build/Plain", "must be relative"},
                      BadPath{"templates\\build\\Plain", "\"/\""},
                      BadPath{"templates//build/Plain", "empty folder name"},
                      BadPath{"templates/build/Plain.json", "without \".json\""},
                      BadPath{"scenes/Empty", "holds no templates"},
                      BadPath{"assets/Anything", "holds no templates"},
                      BadPath{"", "is empty"}));

TEST_F(LoaderTest, ExistsFindsTemplateFilesOnly) {
  auto& templates = engine->GetTemplates();
  EXPECT_TRUE(templates.Exists("templates/build/Plain"));
  EXPECT_TRUE(templates.Exists("templates/nested/Hand"));
  EXPECT_FALSE(templates.Exists("templates/build/Missing"));
  EXPECT_FALSE(templates.Exists("templates/build"));  // a folder
}

TEST_F(LoaderTest, TemplatePathsListsAFolderRecursively) {
  // Whole vectors are compared, so the order counts too: A and B come before the file in sub, and
  // the paths carry no ".json".
  EXPECT_EQ(engine->GetTemplates().TemplatePaths("templates/paths"),
            (std::vector<std::string>{"templates/paths/A", "templates/paths/B", "templates/paths/sub/C"}));
  // A folder outside content/ yields an empty list here, while Instantiate throws for such a path.
  EXPECT_TRUE(engine->GetTemplates().TemplatePaths("../data/templates").empty());
  // Scenes are not templates, even when the listing starts above them.
  for (const std::string& path : engine->GetTemplates().TemplatePaths())
    EXPECT_FALSE(path.starts_with("scenes/")) << path;
}

}  // namespace
}  // namespace loader_test
