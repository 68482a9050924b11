/*
 * Narrows a finished preview to one job by switching road pieces on or off by name and moving the
 * camera over the route. The route, the road root and both countries are looked up before the
 * first change, so a false return leaves the scene as it was.
 */
#include "scenes/world/WorldPreviewJob.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "game/world/RoadNetwork.h"
#include "game/world/WorldLayout.h"

namespace scenes {

namespace {
// The result points into `layout` and is valid only as long as that is.
const game::WorldCountry* countryOf(const game::WorldLayout& layout, std::string_view name) {
    for (const auto& country : layout.countries)
        if (country.name == name) return &country;
    return nullptr;
}
} // namespace

bool ShowJobRoute(engine::Engine& engine, const game::WorldLayout& layout, std::string_view from,
                  std::string_view to) {
    std::vector<std::string> route = game::roads::RouteNames(from, to);
    engine::Object* road = engine.Find("Road");
    const game::WorldCountry* start = countryOf(layout, from);
    const game::WorldCountry* end = countryOf(layout, to);
    if (route.empty() || !road || !start || !end) return false;
    for (std::size_t i = 0; i < road->ChildCount(); ++i) {
        engine::Object& piece = road->Child(i);
        // Sets pieces on as well as off, so a later call for another job brings back roads hidden
        // by an earlier one.
        piece.SetActive(std::find(route.begin(), route.end(), piece.Name()) != route.end());
    }
    if (engine::Object* camera = engine.Find("PreviewCamera")) {
        glm::vec3 middle = (start->centre + end->centre) * 0.5f;
        camera->SetPosition({middle.x, camera->Position().y, middle.z});
    }
    return true;
}

} // namespace scenes
