/*
 * Runs a state machine whose states play keyframe clips on an object and its children. Each frame
 * takes at most one transition, then advances the state time, then samples the clips bound on
 * entry. Parameters and states must be added before the transitions that name them, because the
 * names are checked at that point.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"

namespace engine {

namespace {

// CurrentState returns a reference, so the empty name needs storage that outlives the call.
const std::string kNoState;

} // namespace

void Animator::AddParameter(std::string name, bool value) {
    if (HasParameter(name)) throw std::invalid_argument(fmt::format("animator parameter '{}' twice", name));
    parameters_.push_back({std::move(name), value});
}

void Animator::AddState(State state) {
    for (const State& s : states_)
        if (s.name == state.name)
            throw std::invalid_argument(fmt::format("animator state '{}' twice", s.name));
    states_.push_back(std::move(state));
    // An animator enabled before it had states entered nothing in OnEnable, so the first state is
    // entered here.
    if (states_.size() == 1 && IsActiveAndEnabled()) enter(0);
}

void Animator::AddTransition(Transition transition) {
    auto known = [this](const std::string& name) {
        return std::any_of(states_.begin(), states_.end(), [&](const State& s) { return s.name == name; });
    };
    // An empty source means any state and is let through; a destination must exist already.
    if (!known(transition.to) || (!transition.from.empty() && !known(transition.from)))
        throw std::invalid_argument(
            fmt::format("animator transition '{}' -> '{}' names no state", transition.from, transition.to));
    for (const Condition& c : transition.conditions)
        if (!HasParameter(c.parameter))
            throw std::invalid_argument(fmt::format("animator transition on no parameter '{}'", c.parameter));
    transitions_.push_back(std::move(transition));
}

bool Animator::SetBool(std::string_view name, bool value) {
    for (Parameter& p : parameters_)
        if (p.name == name) {
            p.value = value;
            return true;
        }
    return false;
}

// An unknown name reads as false, the same as a parameter that is off.
bool Animator::GetBool(std::string_view name) const {
    for (const Parameter& p : parameters_)
        if (p.name == name) return p.value;
    return false;
}

bool Animator::HasParameter(std::string_view name) const {
    return std::any_of(parameters_.begin(), parameters_.end(),
                       [&](const Parameter& p) { return p.name == name; });
}

const std::string& Animator::CurrentState() const {
    return states_.empty() ? kNoState : states_.at(current_).name;
}

void Animator::OnEnable() {
    if (!states_.empty()) enter(0);
}

// Restarts the time and rebuilds the bindings, even when the state is the current one.
void Animator::enter(std::size_t state) {
    current_ = state;
    time_ = 0;
    bound_.clear();
    for (const Track& track : states_.at(state).tracks) {
        Object* target = track.target.empty() ? &object() : object().FindChild(track.target);
        // A track without a clip, or whose child is not found now, is left out until the state is
        // entered again. The clips in bound_ are therefore never null, which length and sample
        // rely on.
        if (target && track.clip) bound_.push_back({Ref<Object>(*target), track.clip});
    }
    // Shows the pose at time 0 at once instead of waiting for the next frame.
    sample();
}

bool Animator::holds(const Transition& transition) const {
    return std::all_of(transition.conditions.begin(), transition.conditions.end(),
                       [this](const Condition& c) { return GetBool(c.parameter) == c.value; });
}

// The first transition that holds, in the order they were added. One from any state never re-enters
// the state it leads to, or a held condition would restart that state every frame.
void Animator::takeTransition() {
    const std::string& now = states_.at(current_).name;
    for (const Transition& t : transitions_) {
        if (!t.from.empty() && t.from != now) continue;
        if (t.to == now || !holds(t)) continue;
        for (std::size_t i = 0; i < states_.size(); ++i)
            if (states_.at(i).name == t.to) enter(i);
        // Stops after one transition, so going from A through B to C takes two frames even if both
        // conditions hold.
        return;
    }
}

double Animator::length() const {
    double longest = 0;
    for (const Bound& b : bound_)
        longest = std::max(longest, b.clip->Length());
    return longest;
}

void Animator::sample() {
    double clipLength = length();
    double at = time_;
    // All clips share the longest one's length. With looping clips of 2 and 3 seconds, state time
    // 7 samples both at 1, and the shorter holds its last key from 2 to 3. The state time itself
    // is not wrapped.
    if (clipLength > 0)
        at = states_.at(current_).loop ? std::fmod(time_, clipLength) : std::min(time_, clipLength);
    for (const Bound& b : bound_)
        if (Object* target = b.target.get()) b.clip->Apply(*target, at);
}

void Animator::OnFrame() {
    if (states_.empty()) return;
    takeTransition();
    time_ += engine().clock().DeltaTime();
    sample();
}

void Animator::Describe(nlohmann::json& out) const {
    out["state"] = CurrentState();
    out["stateTime"] = time_;
    nlohmann::json parameters = nlohmann::json::object();
    for (const Parameter& p : parameters_)
        parameters[p.name] = p.value;
    out["parameters"] = parameters;
}

} // namespace engine
