#pragma once
// Reads a skeleton file (docs/skeleton-format.md). Every mistake is an AnimationFormatError
// naming the file and the element.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/json_cursor.h"
#include "engine/anim/skeleton_data.h"

namespace eng {

struct Sprite;

// Finds a sprite by name; nullptr for an unknown name.
using SpriteLookup = std::function<std::shared_ptr<Sprite>(std::string_view)>;

// NAME is the asset name, FILE the path for messages. With a LOOKUP every attachment's sprite is
// resolved and an unknown sprite is an error; without one attachments keep only sprite names
// (posing works, drawing shows nothing).
std::shared_ptr<SkeletonData> ReadSkeleton(const Json& json, std::string name, std::string file,
                                           const SpriteLookup& lookup);

}  // namespace eng
