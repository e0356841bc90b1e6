#pragma once
// The fonts text is drawn with: wqy-microhei for every label (Latin and Chinese) and the system
// colour emoji font for emoji. SDL_ttf has no fallback, so the layout picks a face per character.
// The emoji font has one bitmap strike (109 px); its glyphs are scaled to the requested size.
#include <filesystem>
#include <map>
#include <string_view>
#include <utility>

#include "engine/text/text_layout.h"

typedef struct _TTF_Font TTF_Font;
struct SDL_Surface;

namespace eng {

// One font file, opened at each pixel size (and outline width) asked for.
class Font {
 public:
  explicit Font(std::filesystem::path file);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  const std::filesystem::path& File() const { return file_; }
  // nullptr when the file cannot be opened (logged once).
  TTF_Font* At(int size, int outline = 0);

 private:
  std::filesystem::path file_;
  std::map<std::pair<int, int>, TTF_Font*> opened_;
  bool failed_ = false;
};

class Fonts : public TextMeasurer {
 public:
  static constexpr const char* kLabelFontFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
  static constexpr const char* kEmojiFontFile = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
  static constexpr int kEmojiStrike = 109;

  Fonts(std::filesystem::path labelFont, std::filesystem::path emojiFont);
  // The system fonts, opened once per process: they are read-only files shared by every engine.
  static Fonts& Default();

  Font& Label() { return label_; }
  Font& Emoji() { return emoji_; }

  FontFace FaceFor(char32_t cp) override;
  float Width(FontFace face, int size, std::string_view utf8) override;
  FontMetrics Metrics(FontFace face, int size) override;

  // The run drawn in COLOR (straight alpha, ARGB8888), emoji scaled to SIZE. OUTLINE > 0 draws
  // the glyphs stroked that many texels wide, to lie OUTLINE texels up and left of the plain
  // glyphs, beneath them (emoji have none). nullptr when nothing can be drawn; the caller frees it.
  SDL_Surface* RenderRun(FontFace face, int size, std::string_view utf8, Color color, int outline = 0);

 private:
  Font label_;
  Font emoji_;
};

// Opens SDL_ttf if nobody has; false when it cannot start (logged).
bool EnsureTtf();

}  // namespace eng
