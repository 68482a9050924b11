#include "engine/input/ButtonStates.h"

namespace engine {

void ButtonStates::Set(std::size_t index, bool down, std::uint64_t seenInFrame) {
    State& s = states_.at(index);
    if (s.held == down) return; // a repeat of the same state is no new edge
    s.held = down;
    (down ? s.pressedIn : s.releasedIn) = seenInFrame;
}

bool ButtonStates::AnyPressed(std::uint64_t frame) const {
    for (const State& s : states_)
        if (s.pressedIn == frame) return true;
    return false;
}

void ButtonStates::ReleaseAll(std::uint64_t seenInFrame) {
    for (std::size_t i = 0; i < states_.size(); ++i)
        Set(i, false, seenInFrame);
}

} // namespace engine
