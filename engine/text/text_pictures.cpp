/*
 * Keeps rasterised texts in one process-wide store: a list in the order they were kept and a map
 * from key into that list, which must change together. Lookups hand out shared ownership, so a
 * picture's use count tells whether anyone besides the store holds it. Keeping a picture is also
 * when unheld ones are dropped to meet the budget. Separately, a queue holds callbacks that run
 * once, at the next call to run them.
 */
#include "engine/text/text_pictures.h"

#include <list>
#include <unordered_map>
#include <utility>

#include "engine/render/render_context.h"

namespace eng {

namespace {

struct Store {
  std::list<std::pair<std::string, std::shared_ptr<TextPicture>>> byAge;  // oldest first
  std::unordered_map<std::string, decltype(byAge)::iterator> byKey;
  std::vector<std::function<void(RenderContext&)>> requested;
};

// Never destroyed: at exit the renderers, and so the textures, are gone already.
Store& TheStore() {
  static auto* store = new Store();
  return *store;
}

}  // namespace

std::shared_ptr<TextPicture> TextPictures::Find(const std::string& key, SDL_Renderer* renderer) {
  Store& store = TheStore();
  auto it = store.byKey.find(key);
  if (it == store.byKey.end()) return nullptr;
  std::shared_ptr<TextPicture> picture = it->second->second;
  if (!picture->texture.Get(renderer)) {
    // The list node goes first, because the map entry holds the iterator to it.
    store.byAge.erase(it->second);
    store.byKey.erase(it);
    return nullptr;
  }
  return picture;
}

void TextPictures::Keep(const std::string& key, const std::shared_ptr<TextPicture>& picture, RenderContext& ctx) {
  Store& store = TheStore();
  if (auto it = store.byKey.find(key); it != store.byKey.end()) {
    store.byAge.erase(it->second);
    store.byKey.erase(it);
  }
  store.byAge.emplace_back(key, picture);
  store.byKey[key] = std::prev(store.byAge.end());

  long unused = 0;
  // A count of 1 is the store's own pointer, so pictures still held elsewhere neither count
  // towards the budget nor get dropped.
  for (const auto& [k, p] : store.byAge)
    if (p.use_count() == 1) unused += p->texels;
  bool sent = false;
  for (auto it = store.byAge.begin(); it != store.byAge.end() && unused > kUnusedBudget;) {
    if (it->second.use_count() != 1) {
      ++it;
      continue;
    }
    if (!sent) {
      ctx.Sdl();  // nothing queued may still use a texture about to go
      sent = true;
    }
    unused -= it->second->texels;
    // The map entry goes while the list node still holds its key.
    store.byKey.erase(it->first);
    it = store.byAge.erase(it);
  }
}

void TextPictures::MakeBeforeNextFrame(std::function<void(RenderContext&)> make) {
  TheStore().requested.push_back(std::move(make));
}

void TextPictures::MakeRequested(RenderContext& ctx) {
  // Taken first: what runs may ask for more, for the frame after.
  const auto requested = std::exchange(TheStore().requested, {});
  for (const auto& make : requested) make(ctx);
}

}  // namespace eng
