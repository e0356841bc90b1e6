#pragma once
// For whoever makes levels (--watch-content): the running game watches its content folder, and a
// template, scene or sprite (a picture or a sprite manifest) changed on disk loads the active
// scene again, the stage in the middle of a level, so the level comes back as it is now on disk.
// It polls the files' modification times and sizes, which works the same everywhere; a look at
// the whole folder takes a few milliseconds, so the host looks at most every kLookSeconds.
#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace eng {

class Engine;

class ContentWatch {
 public:
  static constexpr double kLookSeconds = 0.5;

  // Takes its first look at ROOT now. LOOK_SECONDS: real time between two looks of LookIfDue.
  explicit ContentWatch(std::filesystem::path root, double lookSeconds = kLookSeconds);

  // The watched files (paths under the root, with '/') added, changed or removed since the last
  // look, sorted. Watched: templates and scenes (.json) and pictures (.svg, .png).
  std::vector<std::string> Look();
  // Look, when LOOK_SECONDS of real time have passed since the last; otherwise nothing.
  std::vector<std::string> LookIfDue();
  // Looks when due and takes in what changed (ReloadChangedContent). The host calls it before
  // every frame.
  void BeforeFrame(Engine& engine);

 private:
  struct Stamp {
    std::filesystem::file_time_type written;
    std::uintmax_t size = 0;
    bool operator==(const Stamp&) const = default;
  };
  std::map<std::string, Stamp> Scan() const;

  std::filesystem::path root_;
  double lookSeconds_;
  std::map<std::string, Stamp> stamps_;
  std::chrono::steady_clock::time_point lastLook_;
};

// Takes in CHANGED files of ENGINE's content: templates and scenes are read from disk again, the
// sprite manifests too when a picture or a manifest under assets/ changed, and the active scene
// is loaded again at the end of this frame. Nothing when CHANGED is empty.
void ReloadChangedContent(Engine& engine, const std::vector<std::string>& changed);

}  // namespace eng
