/*
 * Stores the axis values and button changes fed by the platform and answers reads for the current
 * frame. A button change is stamped with the next frame's number while edge reads compare with the
 * current one, so it shows as an edge once the clock has advanced.
 */
#include "engine/input/Controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"

namespace engine {

// rests_ takes its size from axes_, so axes_ must stay declared before it.
Controller::Controller(std::string name, const Clock& clock, int axisCount, int buttonCount)
    : name_(std::move(name)), clock_(clock), axes_(std::size_t(std::max(0, axisCount)), 0.0f),
      rests_(axes_.size(), 0.0f), buttons_(std::size_t(std::max(0, buttonCount))) {}

std::uint64_t Controller::nextFrame() const {
    return clock_.FrameCount() + 1;
}

std::uint64_t Controller::frame() const {
    return clock_.FrameCount();
}

void Controller::SetConnected(bool connected) {
    if (!connected) ReleaseAll();
    connected_ = connected;
}

void Controller::SetAxis(int axis, float value) {
    axes_.at(index(axis)) = std::isfinite(value) ? std::clamp(value, -1.0f, 1.0f) : 0.0f;
}

void Controller::SetAxisRest(int axis, float value) {
    float rest = std::isfinite(value) ? std::clamp(value, -1.0f, 1.0f) : 0.0f;
    rests_.at(index(axis)) = rest;
    axes_.at(index(axis)) = rest;
}

void Controller::SetButton(int button, bool down) {
    buttons_.Set(index(button), down, nextFrame());
}

float Controller::Axis(int axis) const {
    std::size_t i = index(axis);
    // Values fed while disconnected are stored but stay hidden behind the rest value until the
    // controller connects.
    return connected_ ? axes_.at(i) : rests_.at(i);
}

bool Controller::ButtonPressed(int button) const {
    return buttons_.Pressed(index(button), frame());
}

bool Controller::ButtonReleased(int button) const {
    return buttons_.Released(index(button), frame());
}

void Controller::ReleaseAll() {
    axes_ = rests_;
    buttons_.ReleaseAll(nextFrame());
}

} // namespace engine
