#include "kits/vehicle/SkidMarks.h"

#include <algorithm>

namespace kits::vehicle {

int SkidMarks::AddSkidMark(const glm::vec3& position, const glm::vec3& normal, float intensity,
                           int lastIndex) {
    if (maxMarks == 0) return -1;
    Mark mark{position, normal, std::clamp(intensity, 0.0f, 1.0f), lastIndex};
    std::size_t index = next_;
    if (marks_.size() < maxMarks)
        marks_.push_back(mark);
    else
        marks_.at(index) = mark;
    next_ = (next_ + 1) % maxMarks;
    // A mark that just overwrote the start of some track cuts that track there.
    for (Mark& m : marks_)
        if (m.previous == static_cast<int>(index) && &m != &marks_.at(index)) m.previous = -1;
    if (lastIndex == static_cast<int>(index)) marks_.at(index).previous = -1;
    return static_cast<int>(index);
}

std::vector<SkidMarks::Strip> SkidMarks::Strips() const {
    std::vector<Strip> strips;
    for (const Mark& m : marks_) {
        if (m.previous < 0 || static_cast<std::size_t>(m.previous) >= marks_.size()) continue;
        const Mark& p = marks_.at(static_cast<std::size_t>(m.previous));
        strips.push_back({p.position, m.position, m.normal, m.intensity});
    }
    return strips;
}

void SkidMarks::Clear() {
    marks_.clear();
    next_ = 0;
}

} // namespace kits::vehicle
