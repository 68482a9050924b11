#pragma once
// One AL source: a voice on the sound device. Owns the source name and deletes it (which also stops
// it and lets go of its buffer).
#include <AL/al.h>

namespace engine {

class AlErrorLog;

class AlSource {
public:
    // Name() is 0 when the device has no source left to give (the failure is logged).
    explicit AlSource(AlErrorLog& errors);
    ~AlSource();
    AlSource(const AlSource&) = delete;
    AlSource& operator=(const AlSource&) = delete;

    ALuint Name() const { return name_; }
    ALint State() const;
    double Offset() const; // seconds into the buffer

private:
    ALuint name_ = 0;
};

} // namespace engine
