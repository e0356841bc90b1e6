#pragma once
// A content folder of the fuzz target's own, made once per process under the temp folder, with a
// few real pictures in it or the game's whole content linked in, and one file beside it that
// content paths must never reach (../outside.svg): a target writes each input where the game
// would read it.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace fuzz_support {

class ContentDir {
 public:
  enum Kind {
    kFewPictures,     // a few real pictures and nothing else
    kWithGameContent  // the game's content, linked: only scenes/ and new folders are the target's
  };

  // NAME names the target in the folder's name, with the process id.
  explicit ContentDir(std::string_view name, Kind kind = kFewPictures)
      : root_(std::filesystem::temp_directory_path() /
              ("trickster-fuzz-" + std::string(name) + "-" + std::to_string(getpid()))) {
    std::filesystem::remove_all(root_);
    const std::filesystem::path real = TRICKSTER_CONTENT_DIR;
    std::filesystem::create_directories(Content());
    if (kind == kWithGameContent) {
      for (const auto& entry : std::filesystem::directory_iterator(real))
        if (entry.path().filename() != "scenes") std::filesystem::create_directory_symlink(entry.path(), Content() / entry.path().filename());
      std::filesystem::create_directories(Content() / "scenes");
      for (const auto& entry : std::filesystem::directory_iterator(real / "scenes"))
        std::filesystem::create_symlink(entry.path(), Content() / "scenes" / entry.path().filename());
    } else {
      for (const char* file : {"assets/sprites/coin.svg", "UI/art/toggle_on.svg", "UI/art/avatars/level_09.png"}) {
        std::filesystem::create_directories((Content() / file).parent_path());
        std::filesystem::copy_file(real / file, Content() / file);
      }
    }
    Write(root_ / "outside.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\"/>");
  }
  ~ContentDir() {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  ContentDir(const ContentDir&) = delete;
  ContentDir& operator=(const ContentDir&) = delete;

  std::filesystem::path Content() const { return root_ / "content"; }
  std::filesystem::path Outside() const { return root_ / "outside.svg"; }

  // Writes BYTES as FILE under content/.
  // Never through a link into the game's own content.
  void Put(const std::string& file, std::string_view bytes) const {
    const std::filesystem::path path = Content() / file;
    std::filesystem::create_directories(path.parent_path());
    if (std::filesystem::is_symlink(path) ||
        std::filesystem::canonical(path.parent_path()) != std::filesystem::canonical(Content()) / std::filesystem::path(file).parent_path())
      __builtin_trap();
    Write(path, bytes);
  }

 private:
  static void Write(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }

  std::filesystem::path root_;
};

}  // namespace fuzz_support
