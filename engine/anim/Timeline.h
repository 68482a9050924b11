#pragma once
// An authored cut-scene: keyframe clips moving objects, and calls at set times (switch a camera, start
// a fade), played from the start each time its object is enabled, in game time. When it reaches its
// end it calls its end call once and stops.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Timeline : public Component {
public:
    double duration = 0;

    void AddClip(Object& target, std::shared_ptr<const AnimationClip> clip, double start = 0);
    void AddCue(double time, std::function<void()> call);
    void SetOnEnd(std::function<void()> call) { onEnd_ = std::move(call); }

    void Play();
    void Stop() { playing_ = false; }
    bool Playing() const { return playing_; }
    double Time() const { return time_; }

    void OnEnable() override { Play(); }
    void OnFrame() override;
    void Describe(nlohmann::json& out) const override;

private:
    struct Track {
        Ref<Object> target;
        std::shared_ptr<const AnimationClip> clip;
        double start;
    };
    struct Cue {
        double time;
        std::function<void()> call;
    };
    void sample();

    std::vector<Track> tracks_;
    std::vector<Cue> cues_;
    std::function<void()> onEnd_;
    double time_ = 0;
    std::size_t nextCue_ = 0;
    bool playing_ = false;
};

} // namespace engine
