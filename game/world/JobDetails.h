#pragma once
// A job's record as a component: carried by the job's template and read by the driving scene.
#include "engine/core/Component.h"
#include "game/world/JobRecord.h"

namespace game {

class JobDetails : public engine::Component, public JobRecord {
public:
    JobDetails() = default;
    explicit JobDetails(const JobRecord& record) : JobRecord(record) {}

    void Describe(nlohmann::json& out) const override;
};

} // namespace game
