/*
 * Tracks a sound's playback position on the frame clock and packs its state into a voice for the
 * backend. OnAfterMovement moves the position on and wraps or stops it at the clip's end. Volume,
 * pitch and spatial are checked when read, not when set.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Engine.h"

namespace engine {
namespace {
std::uint64_t g_nextVoiceId = 1;
} // namespace

AudioSource::AudioSource() : voiceId_(g_nextVoiceId++) {}

AudioSource::~AudioSource() {
    // An engine torn down at exit skips OnDisable.
    if (backend_) backend_->detach(*this);
}

void AudioSource::OnEnable() {
    if (AudioBackend* backend = AudioBackend::Of(engine())) backend->attach(*this);
}

void AudioSource::OnDisable() {
    Stop();
    if (backend_) backend_->detach(*this);
}

void AudioSource::SetClip(std::shared_ptr<const audio::Clip> clip) {
    if (clip == clip_) return;
    // Stopping first keeps the old position from carrying over to the new clip.
    Stop();
    clip_ = std::move(clip);
}

// Starts over from 0 even if already playing; without a clip, or while disabled, the source stays
// stopped.
void AudioSource::Play() {
    time_ = 0;
    playing_ = clip_ && IsActiveAndEnabled();
    if (playing_) playFrame_ = engine().clock().FrameCount();
}

void AudioSource::Stop() {
    playing_ = false;
    time_ = 0;
}

void AudioSource::SetTime(double seconds) {
    double length = clip_ ? clip_->Length() : 0.0;
    if (std::isnan(seconds)) return;
    time_ = std::clamp(seconds, 0.0, length);
}

double AudioSource::rate() const {
    double p = pitch > 0 ? std::min(pitch, kMaxPitch) : 0.0f; // NaN stands still too
    // Pitch 1.2 at time scale 0.5 gives a rate of 0.6. The caller passes unscaled time, so the
    // scale is applied only once.
    return followsTimeScale ? p * engine().clock().TimeScale() : p;
}

void AudioSource::OnAfterMovement() {
    // Skips the frame in which Play was called, so the sound is first heard from its beginning.
    if (!playing_ || engine().clock().FrameCount() == playFrame_) return;
    advance(engine().clock().UnscaledDeltaTime());
}

void AudioSource::advance(double seconds) {
    double length = clip_->Length();
    time_ += seconds * rate();
    if (time_ < length) return;
    if (loop && length > 0) {
        // Keeps the overshoot: a 2 second clip reaching 2.3 goes on from 0.3. A clip of zero
        // length stops instead, as there is nothing to wrap to.
        time_ = std::fmod(time_, length);
    } else {
        Stop();
    }
}

float AudioSource::EffectiveGain() const {
    float gain = volume > 0 ? volume : 0.0f; // NaN is silent too
    return group ? gain * group->Gain() : gain;
}

Voice AudioSource::ToVoice() const {
    Voice v;
    v.id = voiceId_;
    v.clip = clip_;
    v.gain = EffectiveGain();
    v.rate = static_cast<float>(rate());
    v.loop = loop;
    v.playing = playing_;
    v.time = time_;
    v.spatial = std::clamp(spatial, 0.0f, 1.0f);
    v.position = object().Position();
    v.minDistance = minDistance;
    v.maxDistance = maxDistance;
    return v;
}

void AudioSource::Describe(nlohmann::json& out) const {
    out["clip"] = clip_ ? nlohmann::json(clip_->Name()) : nlohmann::json();
    out["playing"] = playing_;
    out["time"] = time_;
    out["volume"] = volume;
    out["pitch"] = pitch;
    out["loop"] = loop;
    if (group) out["group"] = group->Name();
}

} // namespace engine
