/*
 * Puts a job's traffic into the preview in two stages. While the scene is built, a volume is
 * created and the traffic is instantiated switched off; once the scene runs, the component on the
 * volume starts the cars and from then on keeps the volume under the camera.
 */
#include "scenes/world/WorldPreviewTraffic.h"

#include "engine/core/Engine.h"
#include "game/world/streaming/TrafficActivation.h"
#include "game/world/triggers/FollowPlayer.h"
#include "scenes/world/TruckFollowers.h"
#include "scenes/world/WorldLayers.h"
#include "scenes/world/WorldTemplates.h"

namespace scenes::world {

namespace {
// Roads run within a few hundred metres of sea level; the volume stands on y = 0.
constexpr float kReachHeight = 2000;
} // namespace

void WorldPreviewTraffic::OnStart() {
    OnAfterMovement(); // under the camera from the first physics step on
    engine::Object* traffic = Traffic.get();
    if (!traffic) return;
    // The root was instantiated off, so it is switched on before the cars are asked for.
    traffic->SetActive(true);
    if (auto* activation = traffic->GetComponent<game::TrafficActivation>())
        activation->ActivateTraffic(FromCountry, ToCountry);
}

void WorldPreviewTraffic::OnAfterMovement() {
    if (const engine::Object* camera = Camera.get()) {
        glm::vec3 over = camera->Position();
        // The camera's height is dropped: at 22000 up, a volume 2000 tall would miss the roads.
        object().SetPosition({over.x, 0, over.z});
    }
}

} // namespace scenes::world

namespace scenes {

void ShowJobTraffic(engine::Engine& engine, const game::WorldLayout& layout, std::string_view from,
                    std::string_view to) {
    // The check keeps the templates from being registered a second time.
    if (!engine.HasTemplate("GamePlay/Traffic")) RegisterWorldTemplates(engine, layout);
    world::UseWorldLayers(engine);
    float across = world::kTrafficReachAlong;
    engine::Object& reach = world::AddFollowerVolume(engine, game::FollowPlayer::kTag,
                                                     {across, world::kReachHeight, across}, world::kTrafficReachLayer);
    auto& traffic = reach.AddComponent<world::WorldPreviewTraffic>();
    traffic.Traffic = engine.Instantiate("GamePlay/Traffic", nullptr, false);
    // Copied into strings, since the component outlives the views passed in.
    traffic.FromCountry = std::string(from);
    traffic.ToCountry = std::string(to);
    if (engine::Object* camera = engine.Find("PreviewCamera")) traffic.Camera = *camera;
}

} // namespace scenes
