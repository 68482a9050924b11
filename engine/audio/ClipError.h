#pragma once
// Raised when a sound file cannot be turned into a clip; the message names the file and what is wrong.
#include <stdexcept>

namespace engine::audio {

class ClipError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace engine::audio
