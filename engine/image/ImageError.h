#pragma once
// The one error type of the image code, so callers can tell a picture that is too big (tell the
// player to choose a smaller one) from one that is damaged or not a picture at all.
#include <stdexcept>
#include <string>

namespace engine::image {

class ImageError : public std::runtime_error {
public:
    enum class Reason {
        TooLarge,      // dimensions, pixel count or byte size over the limits
        Corrupt,       // truncated or malformed data
        Unsupported,   // well-formed, but a kind of picture we cannot turn into RGBA
        UnknownFormat, // neither PNG nor JPEG
        InvalidImage,  // an Image handed in for encoding or scaling does not hold together
    };

    ImageError(Reason reason, const std::string& message) : std::runtime_error(message), reason_(reason) {}

    Reason reason() const { return reason_; }

private:
    Reason reason_;
};

} // namespace engine::image
