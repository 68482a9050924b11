/*
 * Puts a clip's samples into a device buffer, making the name first and then uploading; if either
 * step fails the name goes back to 0, which the destructor takes as nothing to delete.
 */
#include "engine/audio/openal/AlBuffer.h"

#include <climits>
#include <cstdint>
#include <vector>

#include <fmt/format.h>

#include "engine/audio/openal/AlErrorLog.h"

namespace engine {
namespace {

// Surround clips have no 16-bit format every device takes; an even mix of the channels is heard.
std::vector<std::int16_t> MixDownToMono(const std::vector<std::int16_t>& samples, int channels) {
    std::vector<std::int16_t> mono(samples.size() / static_cast<std::size_t>(channels));
    for (std::size_t frame = 0; frame < mono.size(); ++frame) {
        long sum = 0;
        for (int c = 0; c < channels; ++c)
            sum += samples.at(frame * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c));
        // The division drops the fraction towards zero: six channels that sum to 100 give 16. A
        // mean of 16-bit values fits in 16 bits again.
        mono.at(frame) = static_cast<std::int16_t>(sum / channels);
    }
    return mono;
}

} // namespace

AlBuffer::AlBuffer(const audio::Clip& clip, AlErrorLog& errors) : length_(clip.Length()) {
    alGenBuffers(1, &name_);
    if (!errors.Check("making a sound buffer")) {
        name_ = 0;
        return;
    }
    if (!upload(clip, errors)) {
        alDeleteBuffers(1, &name_);
        name_ = 0;
    }
}

AlBuffer::~AlBuffer() {
    if (name_) alDeleteBuffers(1, &name_);
}

bool AlBuffer::upload(const audio::Clip& clip, AlErrorLog& errors) {
    std::vector<std::int16_t> samples = clip.ToInt16();
    int channels = clip.Channels();
    if (channels > 2) {
        samples = MixDownToMono(samples, channels);
        channels = 1;
    }
    // The byte count goes to the device as a signed int, so at most 1073741823 samples fit. The
    // mix-down comes first because it shortens the data.
    if (samples.size() > INT_MAX / sizeof(std::int16_t)) {
        errors.Report(fmt::format("uploading clip '{}'", clip.Name()), "the clip is too long for the device");
        return false;
    }
    ALenum format = channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    // The device copies the samples during this call, so the local vector may go when the function
    // returns.
    alBufferData(name_, format, samples.data(), static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)),
                 clip.SampleRate());
    return errors.Check(fmt::format("uploading clip '{}'", clip.Name()));
}

} // namespace engine
