#pragma once
// Runs an engine in a desktop window or headless. The window is resizable and letterboxed to the
// design shape; headless runs use SDL's offscreen video driver (OpenGL through EGL) and its dummy
// audio driver, with a fixed 60 Hz step, as fast as the machine allows.
#include <functional>
#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Renderer;

namespace eng {

class Engine;
class RunRecorder;
class RunPlayer;
class ContentWatch;

struct HostOptions {
  bool headless = false;
  double runForSeconds = 0;  // quit after this much game time; 0 runs until closed
  std::string title = "Game";
  int windowWidth = 540;
  int windowHeight = 960;
  int screenWidth = 1080;   // the game area in pixels (the offscreen target when headless)
  int screenHeight = 1920;
  bool audio = true;
  std::string iconFile;  // the window's icon (a picture SDL_image reads, SVG included); none when empty
};

class Host {
 public:
  explicit Host(HostOptions options);
  ~Host();
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  // Starts SDL, the window or offscreen target, the renderer and audio. False on failure (logged).
  bool Open();
  // Runs frames until the engine asks to quit, the window closes or the run time is up.
  // BEFORE_FRAME runs at the start of every frame (the autoplay bot and tests inject input there).
  int Run(Engine& engine, const std::function<void(Engine&)>& beforeFrame = {});

  // Keeps what the coming run does in RECORDER (run_recording.h), or plays PLAYER's recorded run
  // instead of the window's input; the run ends with the recording. Set before Run.
  void Record(RunRecorder* recorder) { recorder_ = recorder; }
  void PlayBack(RunPlayer* player) { player_ = player; }
  // Looks for content changed on disk before every frame (content_watch.h). Set before Run.
  void WatchContent(ContentWatch* watch) { watch_ = watch; }

  SDL_Window* Window() const { return window_; }
  SDL_Renderer* SdlRenderer() const { return renderer_; }
  const HostOptions& Options() const { return options_; }
  bool AudioOpen() const { return audioOpen_; }

 private:
  void ToggleFullscreen();

  HostOptions options_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool sdlStarted_ = false;
  bool audioOpen_ = false;
  bool focused_ = true;
  int windowedWidth_ = 0;  // the window's size before it went full screen
  int windowedHeight_ = 0;
  RunRecorder* recorder_ = nullptr;
  RunPlayer* player_ = nullptr;
  ContentWatch* watch_ = nullptr;
};

}  // namespace eng
