#pragma once
// Rasterised label texts shared by every text block that shows the same text in the same style at
// the same width, on the same renderer. A picture stays after the last block showing it goes, up
// to a budget of texels, so that the labels of a reloaded scene find their pictures made: a stage
// reload rasterises none of the texts its last visit showed.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture_slot.h"

struct SDL_Renderer;

namespace eng {

class RenderContext;

struct TextPicture {
  TextureSlot texture;
  Vec2 padding{};  // texels around the text, for its outline
  int texels = 0;
};

class TextPictures {
 public:
  // Texels kept in pictures no block shows; the least recently made go first beyond it.
  static constexpr long kUnusedBudget = 2 << 20;

  // The picture of KEY (the text, its style and width, as text blocks spell them) for RENDERER,
  // or null when there is none (or its texture went with its renderer).
  static std::shared_ptr<TextPicture> Find(const std::string& key, SDL_Renderer* renderer);
  // Keeps PICTURE as KEY's, then lets go of unused pictures beyond the budget; CTX sends the
  // drawing queued so far before any texture is freed.
  static void Keep(const std::string& key, const std::shared_ptr<TextPicture>& picture, RenderContext& ctx);

  // MAKE runs at the start of the next frame drawn, before anything is drawn: it makes a picture
  // that is about to show (a label's next text) while whatever shows it is not drawn.
  static void MakeBeforeNextFrame(std::function<void(RenderContext&)> make);
  // Runs what was asked for; the renderer calls it at the start of each frame.
  static void MakeRequested(RenderContext& ctx);
};

}  // namespace eng
