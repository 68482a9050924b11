#pragma once
// The skid marks tyres leave: a ring of mark points, each linked to the one before it on the same
// track, which a renderer draws as strips (one quad per linked pair). The oldest marks make room for
// new ones. A SkidMarkMesh on the same object draws them (one is added
// when the object has none).
#include <cstddef>
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace kits::vehicle {

class SkidMarks : public engine::Component {
public:
    struct Mark {
        glm::vec3 position{0.0f};
        glm::vec3 normal{0.0f, 1.0f, 0.0f};
        float intensity = 0; // 0 … 1, the strip's opacity
        int previous = -1;   // the mark this one continues, or -1 for the start of a track
    };
    struct Strip {
        glm::vec3 from, to, normal;
        float intensity;
        float age; // 0 for the newest mark's strip … 1 for the oldest the ring still holds
    };

    std::size_t maxMarks = 2048;
    float markWidth = 0.35f; // metres

    // Adds a mark continuing `lastIndex` (-1 starts a new track); returns its index for the next call.
    int AddSkidMark(const glm::vec3& position, const glm::vec3& normal, float intensity, int lastIndex);
    const std::vector<Mark>& Marks() const { return marks_; }
    // The linked pairs as strips for drawing.
    std::vector<Strip> Strips() const;
    void Clear();
    // Changes whenever a mark is added or the marks are cleared, so a drawer rebuilds only then.
    std::uint64_t Version() const { return version_; }

    void OnCreate() override;

private:
    std::vector<Mark> marks_;
    std::size_t next_ = 0;
    std::uint64_t version_ = 0;
};

} // namespace kits::vehicle
