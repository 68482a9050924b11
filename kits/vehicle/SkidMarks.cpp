#include "kits/vehicle/SkidMarks.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "kits/vehicle/SkidMarkMesh.h"

namespace kits::vehicle {

void SkidMarks::OnCreate() {
    if (!GetComponent<SkidMarkMesh>()) object().AddComponent<SkidMarkMesh>();
}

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
    ++version_;
    return static_cast<int>(index);
}

std::vector<SkidMarks::Strip> SkidMarks::Strips() const {
    std::vector<Strip> strips;
    std::size_t count = marks_.size();
    // Before the ring is full the oldest mark is the first; after, the one about to be overwritten.
    std::size_t oldest = count < maxMarks ? 0 : next_;
    float span = count > 1 ? static_cast<float>(count - 1) : 1.0f;
    for (std::size_t i = 0; i < count; ++i) {
        const Mark& m = marks_[i];
        if (m.previous < 0 || static_cast<std::size_t>(m.previous) >= count) continue;
        const Mark& p = marks_[static_cast<std::size_t>(m.previous)];
        std::size_t rank = (i + count - oldest) % count; // 0: the oldest
        strips.push_back(
            {p.position, m.position, m.normal, m.intensity, 1.0f - static_cast<float>(rank) / span});
    }
    return strips;
}

void SkidMarks::Clear() {
    marks_.clear();
    next_ = 0;
    ++version_;
}

} // namespace kits::vehicle
