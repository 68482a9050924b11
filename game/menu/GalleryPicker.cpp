/*
 * Turns a request into one PNG file and one callback. Open stores the request and asks the
 * platform for a file, which comes back through offered to Answer. An error in Answer leaves done_
 * set, so another file can be tried; success or Cancel clears it and ends the platform's choice.
 */
#include "game/menu/GalleryPicker.h"

#include "engine/core/Log.h"
#include "engine/files/AtomicReplace.h"
#include "engine/image/ImageDecoder.h"
#include "engine/image/ImageScaler.h"
#include "engine/image/PngCodec.h"
#include "engine/platform/Platform.h"

namespace game {

void GalleryPicker::Open(Request request, Done done) {
    request_ = std::move(request);
    done_ = std::move(done);
    engine::Ref<GalleryPicker> self(this);
    choice_ = engine::platform::Platform::Current().ChoosePicture(
        request_.title, [self](const std::optional<std::string>& file) {
            if (self) self->offered(file);
        });
}

void GalleryPicker::Cancel() {
    done_ = nullptr;
    endChoice();
}

void GalleryPicker::offered(const std::optional<std::string>& file) {
    if (!file) {
        Cancel();
        return;
    }
    try {
        Answer(*file);
    } catch (const std::exception& e) {
        // The gallery stays open for another file.
        engine::log::Error("the gallery cannot use '{}': {}", *file, e.what());
    }
}

void GalleryPicker::endChoice() {
    if (choice_ != 0) engine::platform::Platform::Current().EndPictureChoice(choice_);
    // Zero means no choice is running, so a later call, such as the one from OnDestroy, ends
    // nothing twice.
    choice_ = 0;
}

void GalleryPicker::Answer(const std::filesystem::path& chosen) {
    if (!done_) throw std::runtime_error("no gallery picker is open");
    engine::image::ImageLimits limits;
    limits.maxInputBytes = kMaxFileBytes;
    engine::image::Image picture = engine::image::DecodeImageFile(chosen, limits);
    picture = engine::image::ScaleToFit(picture, request_.maxSize, request_.maxSize);
    // Decoding and scaling come first, so a file that fails there leaves the existing output
    // untouched.
    engine::files::AtomicReplace(request_.output, engine::image::EncodePng(picture));
    // Moved out and cleared before the call, so the callback finds the picker closed and can open
    // a new request that nothing here wipes afterwards.
    Done done = std::move(done_);
    done_ = nullptr;
    endChoice();
    done(request_.output.string());
}

} // namespace game
