#pragma once
// Runs a call that should fail and hands back the ImageError it threw.
#include <gtest/gtest.h>

#include "engine/image/ImageError.h"

namespace imagefixtures {

template <typename F> engine::image::ImageError ErrorOf(F&& f) {
    try {
        f();
    } catch (const engine::image::ImageError& e) {
        return e;
    }
    ADD_FAILURE() << "no ImageError thrown";
    return engine::image::ImageError(engine::image::ImageError::Reason::InvalidImage, "none thrown");
}

} // namespace imagefixtures
