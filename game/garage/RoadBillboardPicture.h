#pragma once
// Puts the player's own billboard picture, carried from the menu on the game controller, on every
// roadside billboard of the driving scene: the objects tagged "RoadBillboard", on the renderer of
// their child "Picture". Scenery streams in while driving, so it looks again every second; without a
// carried picture, or with "IsCustomBillboards" not "Yes", the billboards keep their authored picture.
#include <memory>

#include "engine/core/Component.h"
#include "engine/image/Texture.h"

namespace engine {
class Object;
}

namespace game {

class RoadBillboardPicture : public engine::Component {
public:
    static constexpr const char* kTag = "RoadBillboard";
    static constexpr double kLookAgainSeconds = 1;

    void OnStart() override;
    // Dresses the billboards that are active now; returns how many it changed.
    int DressBillboards();

private:
    engine::Routine WatchBillboardsCo();
    std::shared_ptr<engine::Texture> picture_;
};

} // namespace game
