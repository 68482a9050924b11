/*
 * Hands out small pointer ids to fingers from one map, which Down fills, Find reads and Up empties
 * entry by entry.
 */
#include "engine/input/TouchIds.h"

#include <set>

namespace engine {

int TouchIds::Down(Finger finger, bool mouseHeld) {
    if (auto known = Find(finger)) return *known;
    std::set<int> taken;
    for (const auto& [f, id] : ids_)
        taken.insert(id);
    int id = mouseHeld ? 1 : 0;
    // With 0 and 2 taken and no mouse held, the new finger gets 1.
    while (taken.count(id))
        ++id;
    ids_[finger] = id;
    return id;
}

std::optional<int> TouchIds::Find(Finger finger) const {
    auto it = ids_.find(finger);
    if (it == ids_.end()) return std::nullopt;
    return it->second;
}

std::optional<int> TouchIds::Up(Finger finger) {
    auto it = ids_.find(finger);
    if (it == ids_.end()) return std::nullopt;
    int id = it->second;
    ids_.erase(it);
    return id;
}

} // namespace engine
