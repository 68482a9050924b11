#pragma once
// Reading the picture the gallery picker answered with, for the profile and the billboard alike.
#include <optional>
#include <string>

#include "engine/image/Image.h"
#include "engine/image/ImageLimits.h"

namespace game {

// What is accepted from a gallery file, and from the record's copy of it: the picker's largest edge
// and no more.
engine::image::ImageLimits PickedPictureLimits(int maxSize);

// The picture in the file at `path`, or nothing when there is none to use: a file that cannot be
// read or decoded is logged as "Failed to load texture url:file://PATH (reason)"; an empty picture
// comes back as nothing without a word.
std::optional<engine::image::Image> LoadPickedPicture(const std::string& path, int maxSize);

} // namespace game
