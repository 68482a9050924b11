#pragma once
// One clip's samples on the sound device, shared by every source that plays the clip. The device
// takes 16-bit mono or stereo: float clips are converted, and clips of more channels are mixed down
// to mono.
#include <AL/al.h>

#include "engine/audio/Clip.h"

namespace engine {

class AlErrorLog;

class AlBuffer {
public:
    // Uploads the clip; Name() is 0 when the device could not take it (the failure is logged).
    AlBuffer(const audio::Clip& clip, AlErrorLog& errors);
    ~AlBuffer();
    AlBuffer(const AlBuffer&) = delete;
    AlBuffer& operator=(const AlBuffer&) = delete;

    ALuint Name() const { return name_; }
    double Length() const { return length_; } // seconds

private:
    bool upload(const audio::Clip& clip, AlErrorLog& errors);

    ALuint name_ = 0;
    double length_ = 0;
};

} // namespace engine
