/*
 * Maps template and scene paths to JSON files under one root folder and hands out their parsed
 * contents from a shared cache. LoadScene, TemplateExists and TemplatePaths check a path before
 * they touch the disk, whereas Load takes its file name as given. LoadScene goes through Load,
 * which alone fills the cache. The mutex guards only that map; the root is set once in the
 * constructor and read without locking.
 */
#include "engine/scene/content_files.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/assets/content_path.h"
#include "engine/scene/templates.h"

namespace eng {

namespace {

constexpr std::string_view kExtension = ".json";

std::string_view FirstFolder(std::string_view path) { return path.substr(0, path.find('/')); }

// A template or scene path is a content path written without its extension.
std::optional<std::string> RelativePathProblem(std::string_view path) {
  if (auto problem = ContentPathProblem(path)) return problem;
  // Callers append the extension themselves, so "Level_1.json" would be looked up as
  // "Level_1.json.json".
  if (path.ends_with(kExtension)) return "is written without \".json\"";
  return std::nullopt;
}

// nlohmann prefixes its messages with an internal id that means nothing to a level author.
std::string WithoutExceptionId(const char* what) {
  std::string_view text(what);
  if (text.starts_with('[')) {
    // "[json.exception.parse_error.101] parse error at ..." becomes "parse error at ..."; text
    // without "] " is kept whole.
    size_t close = text.find("] ");
    if (close != std::string_view::npos) text.remove_prefix(close + 2);
  }
  return std::string(text);
}

}  // namespace

ContentFiles::ContentFiles(std::filesystem::path root) : root_(std::move(root)) {}

std::optional<std::string> ContentFiles::TemplatePathProblem(std::string_view path) {
  if (auto problem = RelativePathProblem(path)) return problem;
  std::string_view folder = FirstFolder(path);
  // The whole first name is compared, so "assets" and "assets/x" are refused but "assets2/x"
  // passes.
  if (folder == "assets" || folder == "scenes")
    return "is under content/" + std::string(folder) + "/, which holds no templates";
  return std::nullopt;
}

std::optional<std::string> ContentFiles::SceneNameProblem(std::string_view name) {
  return RelativePathProblem(name);
}

std::string ContentFiles::SceneFile(std::string_view name) {
  return "scenes/" + std::string(name) + std::string(kExtension);
}

bool ContentFiles::TemplateExists(std::string_view path) const {
  if (TemplatePathProblem(path)) return false;
  std::error_code error;
  return std::filesystem::is_regular_file(root_ / (std::string(path) + std::string(kExtension)), error);
}

std::vector<std::string> ContentFiles::TemplatePaths(std::string_view under) const {
  std::vector<std::string> out;
  if (!under.empty() && RelativePathProblem(under)) return out;
  std::error_code error;
  // A missing folder sets the error, which skips the loop and gives an empty list.
  std::filesystem::recursive_directory_iterator it(root_ / under, error), end;
  for (; !error && it != end; it.increment(error)) {
    if (!it->is_regular_file() || it->path().extension() != kExtension) continue;
    std::string path = it->path().lexically_relative(root_).generic_string();
    path.resize(path.size() - kExtension.size());
    // Drops files under assets/ and scenes/, which the walk from the root also reaches.
    if (!TemplatePathProblem(path)) out.push_back(std::move(path));
  }
  // Directory iteration has no specified order.
  std::sort(out.begin(), out.end());
  return out;
}

void ContentFiles::Forget() {
  std::lock_guard lock(mutex_);
  parsed_.clear();
}

std::shared_ptr<const nlohmann::json> ContentFiles::Load(const std::string& file) {
  {
    std::lock_guard lock(mutex_);
    if (auto it = parsed_.find(file); it != parsed_.end()) return it->second;
  }
  // Read and parse outside the lock: a worker parsing a big scene must not stall the main thread.
  const std::filesystem::path full = root_ / file;
  std::error_code error;
  // A missing file is not remembered, so one created later is found by the next call.
  if (!std::filesystem::is_regular_file(full, error)) return nullptr;
  std::ifstream in(full, std::ios::binary);
  if (!in) throw TemplateError(file + ": cannot be read");
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};

  std::shared_ptr<const nlohmann::json> parsed;
  try {
    parsed = std::make_shared<const nlohmann::json>(
        nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true));
  } catch (const nlohmann::json::exception& e) {
    // Not only syntax: a number too large for a double (1e400) is the reader's out_of_range.
    throw TemplateError(file + ": bad JSON: " + WithoutExceptionId(e.what()));
  }
  std::lock_guard lock(mutex_);
  // Two threads may both have parsed the same file by now. emplace keeps the entry stored first
  // and returns it, so both callers share one object and the later copy is dropped.
  return parsed_.emplace(file, std::move(parsed)).first->second;
}

std::shared_ptr<const nlohmann::json> ContentFiles::LoadScene(std::string_view name) {
  if (auto problem = SceneNameProblem(name)) throw TemplateError("scene \"" + std::string(name) + "\" " + *problem);
  const std::string file = SceneFile(name);
  auto scene = Load(file);
  if (!scene) throw TemplateError("no scene file \"" + file + "\"");
  return scene;
}

}  // namespace eng
