#pragma once
// A small state machine of keyframe clips: named boolean parameters, states that each play clips on
// the object or its children (looping or holding the last key), and transitions taken as soon as
// their conditions hold. Time runs in game time, so pausing stands the animation still. The first
// state added is where the animator starts, and starts again each time it is enabled.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Animator : public Component {
public:
    struct Track {
        std::string target; // a child path of names ("LeftWing", "Body/Head"); empty: the object itself
        std::shared_ptr<const AnimationClip> clip;
    };
    struct State {
        std::string name;
        std::vector<Track> tracks;
        bool loop = true;
    };
    struct Condition {
        std::string parameter;
        bool value = true;
    };
    struct Transition {
        std::string from; // empty: from any state
        std::string to;
        std::vector<Condition> conditions; // all must hold; none: taken at once
    };

    void AddParameter(std::string name, bool value = false);
    void AddState(State state);
    void AddTransition(Transition transition);

    // A parameter the animator does not have is left alone; the result tells whether it had one.
    bool SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    bool HasParameter(std::string_view name) const;

    const std::string& CurrentState() const;
    // Seconds since the current state was entered.
    double StateTime() const { return time_; }

    void OnEnable() override;
    void OnFrame() override;
    void Describe(nlohmann::json& out) const override;

private:
    struct Parameter {
        std::string name;
        bool value = false;
    };
    struct Bound {
        Ref<Object> target;
        std::shared_ptr<const AnimationClip> clip;
    };

    void enter(std::size_t state);
    void takeTransition();
    bool holds(const Transition& transition) const;
    void sample();
    double length() const;

    std::vector<Parameter> parameters_;
    std::vector<State> states_;
    std::vector<Transition> transitions_;
    std::size_t current_ = 0;
    std::vector<Bound> bound_; // the current state's tracks, their targets found once on entry
    double time_ = 0;
};

} // namespace engine
