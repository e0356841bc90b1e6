/*
 * Compares snapshots of the content folder: a scan maps each watched file to its write time and
 * size, and a look reports the paths whose stamp is new, different or gone, then keeps the new
 * snapshot as the next baseline. A difference is therefore reported once. Before a frame, a due
 * look passes its result on, which drops parsed templates, reloads sprite manifests if needed and
 * loads the active scene again.
 */
#include "engine/platform/content_watch.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/sprite_manifest.h"
#include "engine/scene/templates.h"

namespace eng {

namespace {

bool Watched(const std::filesystem::path& file) {
  const std::string ext = file.extension().string();
  return ext == ".json" || ext == ".svg" || ext == ".png";
}

// Matches only at the start of the path: "assets/a.png" counts, "scenes/assets/a.png" does not.
bool IsSprite(const std::string& file) { return file.rfind("assets/", 0) == 0; }

}  // namespace

// Scan reads root_, so root_ must stay declared before stamps_, as members initialise in
// declaration order.
ContentWatch::ContentWatch(std::filesystem::path root, double lookSeconds)
    : root_(std::move(root)), lookSeconds_(lookSeconds), stamps_(Scan()), lastLook_(std::chrono::steady_clock::now()) {}

std::map<std::string, ContentWatch::Stamp> ContentWatch::Scan() const {
  std::map<std::string, Stamp> stamps;
  std::error_code ec;
  for (auto it = std::filesystem::recursive_directory_iterator(root_, ec); !ec && it != std::filesystem::end(it);
       it.increment(ec)) {
    if (!it->is_regular_file(ec) || !Watched(it->path())) continue;
    Stamp stamp{it->last_write_time(ec), it->file_size(ec)};
    if (ec) continue;  // gone while we looked: the next look sees it gone
    stamps[it->path().lexically_relative(root_).generic_string()] = stamp;
  }
  return stamps;
}

std::vector<std::string> ContentWatch::Look() {
  lastLook_ = std::chrono::steady_clock::now();
  std::map<std::string, Stamp> now = Scan();
  std::vector<std::string> changed;
  for (const auto& [file, stamp] : now)
    if (auto was = stamps_.find(file); was == stamps_.end() || !(was->second == stamp)) changed.push_back(file);
  for (const auto& [file, stamp] : stamps_)
    if (!now.count(file)) changed.push_back(file);
  std::sort(changed.begin(), changed.end());
  stamps_ = std::move(now);
  return changed;
}

std::vector<std::string> ContentWatch::LookIfDue() {
  // An early call leaves lastLook_ alone, so the wait keeps running; at 0.5 seconds and 60 frames
  // a second, about one frame in thirty scans.
  if (std::chrono::duration<double>(std::chrono::steady_clock::now() - lastLook_).count() < lookSeconds_) return {};
  return Look();
}

void ContentWatch::BeforeFrame(Engine& engine) { ReloadChangedContent(engine, LookIfDue()); }

void ReloadChangedContent(Engine& engine, const std::vector<std::string>& changed) {
  if (changed.empty()) return;
  const std::string scene = engine.ActiveScene().Name();
  log::Info("Content changed ({}{}): loading scene {} again", changed.front(),
            changed.size() > 1 ? fmt::format(" and {} more", changed.size() - 1) : "", scene);
  // Must come before LoadScene, or the scene would be built from the templates parsed earlier.
  engine.GetTemplates().ForgetParsedFiles();
  if (std::any_of(changed.begin(), changed.end(), IsSprite)) LoadSpriteManifest(engine);
  if (!scene.empty()) engine.LoadScene(scene);
}

}  // namespace eng
