/*
 * Plays four sound sources from what the vehicle kit reports. OnCreate builds them as children of
 * the truck, OnEngineSound drives the starter and the two engine loops, and OnVehicleFrame drives
 * the skid loop from tyre slip and speed. The loops are started and stopped only when their state
 * changes, while pitch and volume follow each report.
 */
#include "game/drive/TruckSounds.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipBank.h"
#include "engine/core/Engine.h"
#include "kits/vehicle/VehicleController.h"

namespace game {

engine::AudioSource& TruckSounds::source(const char* name, const char* clip, bool loop) {
    engine::Object& o = engine().CreateObject(name, &object());
    auto& s = o.AddComponent<engine::AudioSource>();
    s.SetClip(engine::ClipBank::Shared().Get(clip));
    s.loop = loop;
    s.spatial = 1;
    s.minDistance = 5;
    s.maxDistance = 150;
    s.followsTimeScale = true; // a paused game is a quiet one
    s.group = engine::AudioMixer::Shared().Sfx();
    // Silent until a handler sets a level, so a new source is not heard at full volume.
    s.volume = 0;
    return s;
}

void TruckSounds::OnCreate() {
    starter_ = source("EngineStartSound", "EngineStart", false);
    idle_ = source("EngineIdleSound", "EngineIdle", true);
    drive_ = source("EngineDriveSound", "EngineDrive", true);
    skid_ = source("SkidSound", "Skid", true);
}

float TruckSounds::EnginePitch() const {
    return idle_ ? idle_->pitch : 0;
}

void TruckSounds::OnEngineSound(kits::vehicle::VehicleController&, const kits::vehicle::EngineSound& sound) {
    if (!idle_ || !drive_ || !starter_) return;
    // Only the change from not starting to starting plays the clip; a held starter would otherwise
    // restart it with each report.
    if (sound.starting && !wasStarting_) {
        starter_->volume = 1;
        starter_->Play();
    }
    wasStarting_ = sound.starting;
    bool audible = sound.running && !sound.silent;
    // The floor of 1 avoids dividing by zero. At 1500 of 3000 rpm revs is 0.5 and the pitch 0.8 +
    // 1.1 × 0.5 = 1.35, on both loops.
    float revs = std::clamp(sound.rpm / std::max(sound.maxRpm, 1.0f), 0.0f, 1.0f);
    float pitch = kIdlePitch + (kTopPitch - kIdlePitch) * revs;
    float load = std::clamp(sound.load, 0.0f, 1.0f);
    for (engine::AudioSource* s : {idle_.get(), drive_.get()}) {
        s->pitch = pitch;
        if (audible && !s->IsPlaying()) s->Play();
        if (!audible && s->IsPlaying()) s->Stop();
    }
    // The drive loop takes over from the idle one as the throttle opens and the revs rise.
    float drive = std::clamp(0.6f * load + 0.6f * revs, 0.0f, 1.0f);
    // At full load and half revs drive is 0.9, giving the idle loop 0.08 and the drive loop 0.81;
    // at rest only the idle loop sounds, at 0.8.
    idle_->volume = 0.8f * (1 - drive);
    drive_->volume = 0.9f * drive;
}

void TruckSounds::OnVehicleFrame(kits::vehicle::VehicleController& vehicle) {
    if (!skid_) return;
    float slip = std::max(std::fabs(vehicle.FrontSlip()), std::fabs(vehicle.RearSlip()));
    bool skidding = slip > kSkidSlip && vehicle.Speed() > 5;
    // The volume rises from nothing at the threshold: a slip of 0.6 gives 0.5, and 0.85 or more
    // gives full volume.
    skid_->volume = skidding ? std::clamp((slip - kSkidSlip) * 2, 0.0f, 1.0f) : 0;
    if (skidding && !skid_->IsPlaying()) skid_->Play();
    if (!skidding && skid_->IsPlaying()) skid_->Stop();
}

} // namespace game
