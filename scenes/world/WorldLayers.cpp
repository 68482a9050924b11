/*
 * Names the driving world's collision layers and sets which pairs of them are tested against each
 * other. The code that builds roads, markers and traffic calls it before using the layers, and
 * repeated calls cost little.
 */
#include "scenes/world/WorldLayers.h"

#include "engine/physics/CollisionLayers.h"
#include "engine/physics/PhysicsWorld.h"

namespace scenes::world {

void UseWorldLayers(engine::Engine& engine) {
    engine::PhysicsWorld* physics = engine::PhysicsWorld::Of(engine);
    // The "WorldVolumes" name doubles as the mark that the setup has already run.
    if (!physics || physics->Layers().IndexOf("WorldVolumes") == kWorldVolumeLayer) return;
    physics->SetLayerName(kGroundLayer, "Ground");
    physics->SetLayerName(kFollowerLayer, "PlayerTrigger");
    physics->SetLayerName(kTrafficReachLayer, "TToggle");
    physics->SetLayerName(kWorldVolumeLayer, "WorldVolumes");
    for (int layer = 0; layer < engine::CollisionLayers::kCount; ++layer)
        physics->SetLayersCollide(kTrafficReachLayer, layer, layer == engine::CollisionLayers::kVehicles);
    physics->SetLayersCollide(kFollowerLayer, kGroundLayer, false);
    physics->SetLayersCollide(kFollowerLayer, engine::CollisionLayers::kVehicles, false);
    physics->SetLayersCollide(kWorldVolumeLayer, engine::CollisionLayers::kVehicles, false);
    physics->SetLayerName(kMarkerLayer, "Markers");
    // The list includes the marker layer itself, so markers ignore one another. The map volumes'
    // list below leaves markers out, which keeps that pair meeting.
    for (int layer : {kGroundLayer, kFollowerLayer, kTrafficReachLayer, kWorldVolumeLayer, kMarkerLayer})
        physics->SetLayersCollide(kMarkerLayer, layer, false);
    physics->SetLayerName(kMapVolumeLayer, "MiniMapVolumes");
    for (int layer : {kGroundLayer, kFollowerLayer, kTrafficReachLayer, kWorldVolumeLayer, kMapVolumeLayer})
        physics->SetLayersCollide(kMapVolumeLayer, layer, false);
}

} // namespace scenes::world
