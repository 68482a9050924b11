#include "engine/audio/openal/OpenAlVoice.h"

#include <algorithm>
#include <cmath>

#include <AL/alext.h>

#include "engine/audio/openal/AlCoordinates.h"
#include "engine/audio/openal/AlErrorLog.h"
#include "engine/audio/openal/ClipBufferCache.h"

namespace engine {
namespace {

// The device refuses negative and non-finite values; the model means silence or stillness by them.
float NonNegative(float value) {
    return std::isfinite(value) && value > 0 ? value : 0.0f;
}

} // namespace

OpenAlVoice::OpenAlVoice(AlErrorLog& errors, bool spatializeStereo)
    : spatializeStereo_(spatializeStereo), source_(errors) {}

void OpenAlVoice::Apply(const Voice& voice, ClipBufferCache& buffers, AlErrorLog& errors) {
    if (!source_.Name()) return; // the device ran out of sources: this one stays silent
    bindClip(voice, buffers, errors);
    applySettings(voice, errors);
    syncPlayback(voice, errors);
}

void OpenAlVoice::bindClip(const Voice& voice, ClipBufferCache& buffers, AlErrorLog& errors) {
    // The same clip: the same address, and (for a clip) still alive, so not a new one in its place.
    if (bound_ && boundAddress_ == voice.clip.get() && (!voice.clip || !clip_.expired())) return;
    ALuint name = source_.Name();
    alSourceStop(name);
    alSourcei(name, AL_BUFFER, 0);
    buffer_ = buffers.BufferOf(voice.clip, errors);
    clip_ = voice.clip;
    boundAddress_ = voice.clip.get();
    bound_ = true;
    started_ = false;
    if (audible()) alSourcei(name, AL_BUFFER, static_cast<ALint>(buffer_->Name()));
    errors.Check("binding a clip to a sound source");
}

void OpenAlVoice::applySettings(const Voice& voice, AlErrorLog& errors) {
    Settings wanted;
    wanted.gain = NonNegative(voice.gain);
    // Pitch 0 is a pause, done by pausing the source: the device keeps the last moving pitch.
    wanted.pitch = voice.rate > 0 && std::isfinite(voice.rate) ? voice.rate : applied_.pitch;
    wanted.loop = voice.loop;
    wanted.placed = voice.spatial >= kPlacedFrom;
    wanted.position = wanted.placed ? al::ToDevice(voice.position) : glm::vec3(0.0f);
    wanted.minDistance = NonNegative(voice.minDistance);
    wanted.maxDistance = std::max(NonNegative(voice.maxDistance), wanted.minDistance);
    if (appliedOnce_ && wanted == applied_) return;

    ALuint name = source_.Name();
    alSourcef(name, AL_GAIN, wanted.gain);
    if (wanted.pitch > 0) alSourcef(name, AL_PITCH, wanted.pitch);
    alSourcei(name, AL_LOOPING, wanted.loop ? AL_TRUE : AL_FALSE);
    // A flat voice sits on the listener, so distance never quietens it.
    alSourcei(name, AL_SOURCE_RELATIVE, wanted.placed ? AL_FALSE : AL_TRUE);
    alSource3f(name, AL_POSITION, wanted.position.x, wanted.position.y, wanted.position.z);
    alSourcef(name, AL_REFERENCE_DISTANCE, wanted.minDistance);
    alSourcef(name, AL_MAX_DISTANCE, wanted.maxDistance);
    if (spatializeStereo_) alSourcei(name, AL_SOURCE_SPATIALIZE_SOFT, wanted.placed ? AL_TRUE : AL_AUTO_SOFT);
    errors.Check("setting a sound source's gain, pitch and place");
    applied_ = wanted;
    appliedOnce_ = true;
}

void OpenAlVoice::syncPlayback(const Voice& voice, AlErrorLog& errors) {
    ALuint name = source_.Name();
    ALint state = source_.State();
    if (!voice.playing || !audible()) {
        if (state == AL_PLAYING || state == AL_PAUSED) alSourceStop(name);
        started_ = false;
    } else if (!(voice.rate > 0)) {
        if (state == AL_PLAYING) alSourcePause(name);
        // A voice that has not started yet starts from the model's time once it moves.
    } else if (state == AL_PLAYING || state == AL_PAUSED) {
        seekIfDrifted(voice);
        if (state == AL_PAUSED) alSourcePlay(name);
    } else if (shouldStart(voice)) {
        alSourcef(name, AL_SEC_OFFSET, deviceOffset(voice.time));
        alSourcePlay(name);
        started_ = true;
    }
    lastTime_ = voice.time;
    errors.Check("playing a sound");
}

// The device is stopped while the model plays on.
bool OpenAlVoice::shouldStart(const Voice& voice) const {
    if (!started_ || voice.loop) return true;
    if (voice.time < lastTime_) return true; // played again from the start, or moved back
    // The device reached the end a little before the model: that is the clip ending, not a drift.
    return buffer_->Length() - voice.time > kDriftSeconds;
}

void OpenAlVoice::seekIfDrifted(const Voice& voice) {
    double length = buffer_->Length();
    double gap = std::abs(source_.Offset() - voice.time);
    // A loop that wrapped on one side only is close across the seam.
    if (voice.loop && length > 0 && gap > length / 2) gap = std::abs(length - gap);
    if (gap > kDriftSeconds) alSourcef(source_.Name(), AL_SEC_OFFSET, deviceOffset(voice.time));
}

// Inside the buffer, as the device requires (the model's time may sit exactly at the end).
float OpenAlVoice::deviceOffset(double time) const {
    double last = std::max(0.0, buffer_->Length() - 0.001);
    return static_cast<float>(std::isfinite(time) ? std::clamp(time, 0.0, last) : 0.0);
}

} // namespace engine
