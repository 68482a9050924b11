#pragma once
// Which pointer of the input model each finger on a touch screen is. A finger going down takes the
// lowest id no other finger holds, so the first finger is pointer 0 like the mouse (and the camera
// drags that read pointer 0 work by touch); while the mouse button is down, 0 is left to the mouse.
#include <cstdint>
#include <map>
#include <optional>
#include <utility>

namespace engine {

class TouchIds {
public:
    using Finger = std::pair<std::int64_t, std::int64_t>; // touch device, finger on it

    // The finger's id; a finger already down keeps the one it has.
    int Down(Finger finger, bool mouseHeld);
    std::optional<int> Find(Finger finger) const;
    // The id the finger had, now free again.
    std::optional<int> Up(Finger finger);
    std::size_t Count() const { return ids_.size(); }
    void Clear() { ids_.clear(); }

private:
    std::map<Finger, int> ids_;
};

} // namespace engine
