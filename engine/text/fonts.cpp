/*
 * Measures and draws runs of text with two font files, opening each lazily at the sizes asked for.
 * FaceFor picks the face for a character, and the caller passes that face to Width and RenderRun.
 * Label text uses a handle of the requested size, while emoji use the single strike and are scaled
 * afterwards, by the same factor in measuring and drawing.
 */
#include "engine/text/fonts.h"

#include <cmath>

#include <SDL_ttf.h>

#include "engine/assets/load_counts.h"
#include "engine/core/log.h"
#include "engine/render/surfaces.h"
#include "engine/text/char_classes.h"

namespace eng {

bool EnsureTtf() {
  // TTF_Init counts its calls, so this check keeps repeated font openings from raising the count.
  if (TTF_WasInit()) return true;
  if (TTF_Init() == 0) return true;
  log::Error("SDL_ttf could not start: {}", TTF_GetError());
  return false;
}

Font::Font(std::filesystem::path file) : file_(std::move(file)) {}

Font::~Font() {
  for (auto& [key, font] : opened_) TTF_CloseFont(font);
}

TTF_Font* Font::At(int size, int outline) {
  // After one failed open this returns nullptr for every size, so the file is not tried again and
  // the error is not logged again.
  if (failed_ || size <= 0) return nullptr;
  auto it = opened_.find({size, outline});
  if (it != opened_.end()) return it->second;
  TTF_Font* font = EnsureTtf() ? TTF_OpenFont(file_.string().c_str(), size) : nullptr;
  ++Loads().fonts;
  if (!font) {
    log::Error("Font {} could not be opened: {}", file_.string(), TTF_GetError());
    failed_ = true;
    return nullptr;
  }
  // The outline is a setting of the handle itself, which is why it is part of the map key: plain
  // and outlined text of one size must not share a handle.
  if (outline > 0) TTF_SetFontOutline(font, outline);
  opened_[{size, outline}] = font;
  return font;
}

Fonts::Fonts(std::filesystem::path labelFont, std::filesystem::path emojiFont)
    : label_(std::move(labelFont)), emoji_(std::move(emojiFont)) {}

Fonts& Fonts::Default() {
  // Never destroyed: fonts closing at exit would race SDL_ttf's own shutdown.
  static Fonts* fonts = new Fonts(kLabelFontFile, kEmojiFontFile);
  return *fonts;
}

FontFace Fonts::FaceFor(char32_t cp) {
  if (!chars::IsEmoji(cp)) return FontFace::Main;
  TTF_Font* emoji = emoji_.At(kEmojiStrike);
  // Without the emoji font, or when it lacks this glyph, the character falls back to the label
  // font.
  return emoji && TTF_GlyphIsProvided32(emoji, cp) ? FontFace::Emoji : FontFace::Main;
}

namespace {

// The emoji strike scaled so a glyph stands as tall as the label font's size.
float EmojiScale(TTF_Font* strike, int size) {
  const int h = TTF_FontHeight(strike);
  // With a strike 128 high, size 32 gives 0.25. A height of zero or less leaves the glyphs
  // unscaled instead of dividing by it.
  return h > 0 ? static_cast<float>(size) / static_cast<float>(h) : 1.0f;
}

}  // namespace

float Fonts::Width(FontFace face, int size, std::string_view utf8) {
  const std::string text(utf8);
  int w = 0, h = 0;
  if (face == FontFace::Emoji) {
    TTF_Font* strike = emoji_.At(kEmojiStrike);
    if (!strike || TTF_SizeUTF8(strike, text.c_str(), &w, &h) != 0) return 0;
    // Left unrounded, unlike the surface in RenderRun: 130 wide at 0.25 measures 32.5 but is drawn
    // 33 texels wide.
    return static_cast<float>(w) * EmojiScale(strike, size);
  }
  TTF_Font* font = label_.At(size);
  if (!font || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
  return static_cast<float>(w);
}

FontMetrics Fonts::Metrics(FontFace, int size) {
  // Emoji sit on the label font's line: mixing them in never changes a line's height.
  TTF_Font* font = label_.At(size);
  if (!font) return {static_cast<float>(size) * 0.8f, static_cast<float>(size) * 0.2f, static_cast<float>(size)};
  // SDL_ttf gives the descent as a negative number below the baseline; it is negated to match the
  // positive one in the fallback above.
  return {static_cast<float>(TTF_FontAscent(font)), static_cast<float>(-TTF_FontDescent(font)),
          static_cast<float>(TTF_FontHeight(font))};
}

SDL_Surface* Fonts::RenderRun(FontFace face, int size, std::string_view utf8, Color color, int outline) {
  const std::string text(utf8);
  if (text.empty()) return nullptr;
  if (face == FontFace::Emoji) {
    if (outline > 0) return nullptr;  // emoji carry their own outline
    TTF_Font* strike = emoji_.At(kEmojiStrike);
    if (!strike) return nullptr;
    SurfacePtr glyphs = ToArgb(SurfacePtr(TTF_RenderUTF8_Blended(strike, text.c_str(), SDL_Color{255, 255, 255, 255})));
    if (!glyphs) return nullptr;
    const float scale = EmojiScale(strike, size);
    // At least one texel each way, so a tiny size cannot round to an empty surface.
    const int w = std::max(1, static_cast<int>(std::lround(glyphs->w * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(glyphs->h * scale)));
    SurfacePtr scaled = Scaled(*glyphs, w, h);
    if (scaled) MultiplyAlpha(*scaled, color.a);
    return scaled.release();
  }
  TTF_Font* font = label_.At(size, outline);
  if (!font) return nullptr;
  // Adding 0.5 makes the truncating cast round to nearest: 0.5 becomes 128, and 1.2 is clamped to
  // 255.
  const auto byte = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  SurfacePtr glyphs = ToArgb(
      SurfacePtr(TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{byte(color.r), byte(color.g), byte(color.b), 255})));
  // The glyphs are rendered opaque and faded here, so the colour's alpha scales their smoothed
  // edges too.
  if (glyphs) MultiplyAlpha(*glyphs, color.a);
  return glyphs.release();
}

}  // namespace eng
