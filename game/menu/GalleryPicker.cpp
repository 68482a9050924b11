#include "game/menu/GalleryPicker.h"

#include "engine/files/AtomicReplace.h"
#include "engine/image/ImageDecoder.h"
#include "engine/image/ImageScaler.h"
#include "engine/image/PngCodec.h"

namespace game {

void GalleryPicker::Open(Request request, Done done) {
    request_ = std::move(request);
    done_ = std::move(done);
}

void GalleryPicker::Answer(const std::filesystem::path& chosen) {
    if (!done_) throw std::runtime_error("no gallery picker is open");
    engine::image::ImageLimits limits;
    limits.maxInputBytes = kMaxFileBytes;
    engine::image::Image picture = engine::image::DecodeImageFile(chosen, limits);
    picture = engine::image::ScaleToFit(picture, request_.maxSize, request_.maxSize);
    engine::files::AtomicReplace(request_.output, engine::image::EncodePng(picture));
    Done done = std::move(done_);
    done_ = nullptr;
    done(request_.output.string());
}

} // namespace game
