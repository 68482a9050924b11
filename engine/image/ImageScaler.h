#pragma once
// Shrinking pictures to fit a bound, keeping their aspect: a gallery photo copied into the data
// directory is scaled down to the picker's maximum size before it is stored.
#include "engine/image/Image.h"

namespace engine::image {

struct FittedSize {
    int width = 0;
    int height = 0;
};

// The largest size within maxWidth x maxHeight with the aspect of width x height (rounded, at least
// 1x1). A size that already fits is returned unchanged: pictures are never enlarged.
FittedSize FitWithin(int width, int height, int maxWidth, int maxHeight);

// Area-averaging (box filter) reduction to exactly width x height, each no larger than the source.
// Colours are averaged weighted by alpha, so transparent pixels do not darken the edges.
// Throws ImageError(InvalidImage) for an inconsistent image or a size that would enlarge it.
Image ScaleDown(const Image& image, int width, int height);

// ScaleDown to FitWithin(maxWidth, maxHeight); a copy of the image when it already fits.
Image ScaleToFit(const Image& image, int maxWidth, int maxHeight);

} // namespace engine::image
