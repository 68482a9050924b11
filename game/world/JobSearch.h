#pragma once
// The short job-search animation of the menu: the pin of the chosen country waits on the map, the
// search area is switched on after two or three seconds, and once it meets the pin the found-job
// button appears.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class JobSearch : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> Countries;
    engine::Ref<engine::Object> JobTaken;
    std::int32_t number = 0;

    void OnEnable() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    void setPin(std::size_t index, bool collider, bool image, bool active);
    void setSearchArea(bool enabled);
};

} // namespace game
