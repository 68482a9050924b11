/*
 * Plays clips and timed calls against one time that runs from 0 to the duration. Each frame moves
 * the objects first, then makes the calls that have come due, then handles the end.
 */
#include "engine/anim/Timeline.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"

namespace engine {

void Timeline::AddClip(Object& target, std::shared_ptr<const AnimationClip> clip, double start) {
    tracks_.push_back({Ref<Object>(target), std::move(clip), start});
}

void Timeline::AddCue(double time, std::function<void()> call) {
    // Inserting after equal times keeps cues set for the same moment in the order they were added.
    auto at =
        std::upper_bound(cues_.begin(), cues_.end(), time, [](double t, const Cue& c) { return t < c.time; });
    cues_.insert(at, {time, std::move(call)});
}

void Timeline::Play() {
    time_ = 0;
    nextCue_ = 0;
    playing_ = true;
    sample();
}

void Timeline::sample() {
    for (const Track& track : tracks_)
        if (Object* target = track.target.get()) track.clip->Apply(*target, time_ - track.start);
}

void Timeline::OnFrame() {
    if (!playing_) return;
    time_ = std::min(duration, time_ + engine().clock().DeltaTime());
    sample();
    Ref<Timeline> self(this);
    // A cue may stop the timeline or switch its object off; the rest of the frame then stands.
    while (self && playing_ && nextCue_ < cues_.size() && cues_.at(nextCue_).time <= time_) {
        // The call is copied and the index moved on first, so a cue may add cues or restart the
        // timeline.
        auto call = cues_.at(nextCue_++).call;
        SafeCall(this, "timeline cue", call);
    }
    if (!self || !playing_ || time_ < duration) return;
    // Cleared before the end call, so that call can play the timeline again.
    playing_ = false;
    if (onEnd_) SafeCall(this, "timeline end", onEnd_);
}

void Timeline::Describe(nlohmann::json& out) const {
    out["time"] = time_;
    out["duration"] = duration;
    out["playing"] = playing_;
}

} // namespace engine
