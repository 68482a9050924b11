#pragma once
// The job's traffic in the world preview: the route's cars on their lanes, switched on as the driving
// scene does once the scene runs, waking round the free camera and cleared away behind it. The
// component sits on the preview's traffic volume (tag "TToggle") and keeps it on the ground under the
// camera. The camera has no heading over the map, so the volume is a square as wide as the truck's is
// long, and tall enough to reach the roads at any height.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Engine;
}
namespace game {
struct WorldLayout;
}

namespace scenes::world {

class WorldPreviewTraffic : public engine::Component {
public:
    engine::Ref<engine::Object> Traffic; // the "GamePlay/Traffic" root
    engine::Ref<engine::Object> Camera;
    std::string FromCountry, ToCountry;

    // The cars are placed once the scene runs: a scene still being built holds back the components'
    // creation, and the cars must all meet the one obstacle registry.
    void OnStart() override;
    void OnAfterMovement() override;
};

} // namespace scenes::world

namespace scenes {

// Loads "GamePlay/Traffic" (registering the world's templates when no drive has yet) for the route
// from `from` to `to`, with the traffic volume under the "PreviewCamera".
void ShowJobTraffic(engine::Engine& engine, const game::WorldLayout& layout, std::string_view from,
                    std::string_view to);

} // namespace scenes
