#pragma once
// Held flags and per-frame edges of a fixed set of buttons (keys, controller buttons). A change is
// stamped with the frame that will first see it, so a press counts as "pressed" in exactly that frame,
// however many frames pass before the next change.
#include <cstdint>
#include <limits>
#include <vector>

namespace engine {

class ButtonStates {
public:
    explicit ButtonStates(std::size_t count) : states_(count) {}

    // Out-of-range indexes throw std::out_of_range.
    void Set(std::size_t index, bool down, std::uint64_t seenInFrame);
    bool Held(std::size_t index) const { return states_.at(index).held; }
    bool Pressed(std::size_t index, std::uint64_t frame) const {
        return states_.at(index).pressedIn == frame;
    }
    bool Released(std::size_t index, std::uint64_t frame) const {
        return states_.at(index).releasedIn == frame;
    }
    bool AnyPressed(std::uint64_t frame) const;
    void ReleaseAll(std::uint64_t seenInFrame);
    std::size_t Count() const { return states_.size(); }

private:
    static constexpr std::uint64_t kNever = std::numeric_limits<std::uint64_t>::max();
    struct State {
        bool held = false;
        std::uint64_t pressedIn = kNever;
        std::uint64_t releasedIn = kNever;
    };
    std::vector<State> states_;
};

} // namespace engine
